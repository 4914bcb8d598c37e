#pragma once

#include "designer/window/ReportCreator.h"
#include "support/DialogDriver.h"

// Works the designer as a user does. Whatever cannot be done fails the test.

// Presses, moves and releases with events that are sent to the widget. Both points are the widget's.
void dragMouse(QWidget* widget, const QPoint& from, const QPoint& to);
// The same between two points of the page.
void dragOnPage(CReportPE* editor, const QPointF& from, const QPointF& to);
void clickOnPage(CReportPE* editor, const QPointF& point);
// Where a point of the page is on the screen.
QPoint screenPoint(const CReportPE* editor, const QPointF& point);

// These two move the display's own pointer, which Qt's drag and drop needs. The second drags an entry of the palette to
// a point of the page, and holds a key such as "alt" while it drops it.
void dragPointer(const QPoint& from, const QPoint& to);
void dropEntry(CReportCreator* designer, const QString& caption, const QPointF& point, const QString& heldKey = {});
// The same between any two points of the screen. Something must take the drop.
void dragAndDrop(const QPoint& from, const QPoint& to, const QString& heldKey = {});

// Clicks the button with this tool tip, which must be enabled.
void clickTool(QWidget* window, const QString& toolTip);
// Adds a block page of 3 x 2 inches.
void addBlock(QWidget* window, const QString& title);
// The tiles of a list, from top to bottom, as "title subtitle". The selected one ends in a star.
QStringList tileTexts(const CIconList* list);

// The captions of the property grid, and the ways to change a row.
QStringList propertyCaptions(const CReportCreator* designer);
void chooseProperty(CReportCreator* designer, const QString& caption, const QString& entry);
void typeProperty(CReportCreator* designer, const QString& caption, const QString& text);
void pickColorProperty(CReportCreator* designer, const QString& caption, const QColor& color);

// Answers the paper size dialog. An empty text leaves its field as it is.
DialogDriver::Step answerPaperSize(const QString& title, const QString& width = {}, const QString& height = {});

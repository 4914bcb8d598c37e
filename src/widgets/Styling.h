#pragma once

#include "support/Text.h"

#include <QColor>
#include <QFont>
#include <QSize>
#include <QString>
#include <QVariant>

class CAppSettings;
class QLineEdit;
class QObject;
class QScreen;
class QWidget;

// Kit widgets style themselves by adding rules to their own style sheet: of two rules with the same selector the later
// one decides. A "style id" is a selector that is put in front of each rule, so that it holds inside one window only.
void appendStyleSheet(QWidget* widget, const QString& rules);

// Appends rules that change over time, and drops those that were last appended under the same name.
void replaceStyleRules(QWidget* widget, const char* name, const QString& rules);
[[nodiscard]] bool hasStyleRules(const QWidget* widget, const char* name);

// Shows on a box that what it holds is refused: the style sheets colour it, and `reason` becomes its tool tip. An
// empty reason takes the mark away.
void markRefused(QLineEdit* edit, const QString& reason);

// The colour of the scheme in use, lightened to nearly white.
[[nodiscard]] QColor lightSchemeColor(const CAppSettings* settings);
[[nodiscard]] QString lightSchemeRgb(const CAppSettings* settings);

// The text scale in force inside a window. A window, or a part that is drawn at plain size, that names its own scale
// has every widget in it take that one.
void setOwnTextScale(QWidget* widget, double scale);
[[nodiscard]] double textScaleOf(const QWidget* widget, const CAppSettings* settings);
// The screen that the window of `widget` is on, or opens on: where it was placed, or else over its owner, on the
// owner's screen.
[[nodiscard]] QScreen* screenOf(const QWidget* widget);
// The largest window that the screen that `widget` is on or opens on holds, with room left for the desktop's own bars.
[[nodiscard]] QSize roomOnScreen(const QWidget* widget);
[[nodiscard]] inline bool fitsWithin(QSize size, QSize room)
{
    return size.width() <= room.width() && size.height() <= room.height();
}
// What the object had at the plain text size, kept under `name`: `current` the first time that name is asked for, the
// kept value ever after, so that every later scaling starts from the plain value again. Where the scaled value was
// noted with `noteScaledValue` and `current` is no longer it, the object's owner has set a new one, which becomes the
// plain value.
QVariant plainValue(QObject* object, const char* name, const QVariant& current);
void noteScaledValue(QObject* object, const char* name, const QVariant& scaled);
// The font at this scale of its size, in pixels or in points as it gives its size.
[[nodiscard]] QFont scaledFont(QFont font, double scale);
// Gives the widget and everything inside it their fonts at this scale of their plain ones. Each call starts from the
// plain fonts again.
void scaleFonts(QWidget* widget, double scale);
// Gives the font sizes, in pixels or points, that the style sheets of the widget and of everything inside it name, at
// this scale of their plain ones. Each call starts from the plain sheets again; rules added to a scaled sheet since
// are taken as plain.
void scaleStyleSheetFonts(QWidget* widget, double scale);

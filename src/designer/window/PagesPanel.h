#pragma once

#include <QWidget>

class CAppSettings;
class CIconList;
class QPushButton;

// The designer's lists of pages and of block pages, each with its three commands. The owner fills and connects them.
class CReportPEPages : public QWidget
{
    Q_OBJECT

public:
    // A dragged tile floats over `dragCanvas`.
    CReportPEPages(CAppSettings* settings, QWidget* dragCanvas, QWidget* parent);

    CIconList* const pageList;
    QPushButton* const addPageButton;
    QPushButton* const deletePageButton;
    QPushButton* const pagePropButton;
    CIconList* const blockList;
    QPushButton* const addBlockButton;
    QPushButton* const deleteBlockButton;
    QPushButton* const blockPropButton;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QPushButton* addButton(const CAppSettings* settings, int glyph, const char* toolTip);
};

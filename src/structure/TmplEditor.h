#pragma once

#include "database/model/Structure.h"
#include "dialogs/DialogWindow.h"

class AweasomeComboBox;
class AweasomeListWidget;
class CDataFile;
class CTEPage;
class CTEPageItem;
class QActionGroup;
class QListWidgetItem;
class QMenu;
class ScrollArea;

// Lays out the pages and fields of a database. Every command works on a copy of both lists, which only OnOk() merges
// into the database. The caller sets `defaultPages` and `protectedKeys`, calls refreshLists(), runs the window, and
// after `Applied` marks the database modified.
class CTmplEditor : public DialogPanel
{
public:
    enum Result : int { Cancelled = -1, Applied = 0 };

    CTmplEditor(CDataFile* datafile, CAppSettings* settings, QWidget* window);

    // Sets `defaultPages` to the three stock pages, and `protectedKeys` to the fields that this kind of collection
    // cannot do without.
    void useStockPagesAndKeys();
    // Fills both lists and shows the first page.
    void refreshLists();

    int result = Cancelled;
    QVector<sForm> defaultPages; // whose icons the page dialog offers
    QStringList protectedKeys;   // of the fields that cannot be deleted

    // The working copy.
    QVector<sFieldDesc> fields;
    QVector<sForm> pages;

    AweasomeComboBox* pageCombo = nullptr;
    AweasomeListWidget* fieldList = nullptr;
    CTEPage* canvas = nullptr;
    // Of the page on show: each field's title tile, then its value tile. Later tiles lie on top.
    QList<CTEPageItem*> tiles;

public slots:
    void OnCancel();
    void OnOk();
    // A negative index builds the tiles anew even if the page is the same.
    void OnPageChanged(int index);
    void OnFieldChanged();
    void OnFieldDoubleClicked(QListWidgetItem* item);
    void OnAddPage();
    void OnDelPage();
    void OnEditPage();
    void OnAddField();
    void OnEditField();
    void OnCopyField();
    void OnDelField();
    void OnMoveSelectedTopage();
    void OnLoadPagesMenuList();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    CDataFile* const datafile;
};

class CTmplEditorWin : public DialogWindow
{
public:
    CTmplEditorWin(CDataFile* datafile, CAppSettings* settings, QWidget* parent)
        : DialogWindow(parent), mainWidget(new CTmplEditor(datafile, settings, this))
    {
    }

    // Lifts the fixed size and adds a maximise button.
    void makeResizable();

    CTmplEditor* const mainWidget;
};

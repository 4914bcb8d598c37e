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
    Q_OBJECT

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
    void dropEvent(QDropEvent* event) override;

private:
    static constexpr int kMaxPages = 10;
    static constexpr int kNone = -1;

    // The window
    void createSidePanel();
    void createCanvas();
    void createContextMenu();
    template <typename Slot>
    QPushButton* addSideButton(int glyph, const char* text, const QRect& geometry, Slot slot);
    void fillPageSelector(int current);
    void fillFieldList();
    void updateButtons();
    // Shows the working copy anew, with nothing selected.
    void refreshAtPage(int page);

    // The page on show
    void showPage(int page);
    void addTile(const sFieldDesc& field, sFieldDesc::Tile kind);
    void storePageGeometry();

    // The selection
    [[nodiscard]] int currentFieldIndex() const;
    void setCurrentField(int fieldIndex);
    [[nodiscard]] QList<CTEPageItem*> selectedTiles() const;
    [[nodiscard]] QStringList selectedKeys() const;
    // Null selects nothing.
    void selectTile(const CTEPageItem* tile);
    void syncListToTiles();
    void selectByLeftPress(QPoint point, Qt::KeyboardModifiers modifiers);
    [[nodiscard]] CTEPageItem* topTileAt(QPoint point) const;
    // Of a point of the editor; nothing outside the visible part of the canvas.
    [[nodiscard]] std::optional<QPoint> canvasPointAt(QPoint point) const;
    void startTileDrag();

    // The commands
    [[nodiscard]] bool confirm(const QString& question);
    // These two return what the user accepted. `page` is null for a new page.
    [[nodiscard]] std::optional<sForm> runPageDialog(const sForm* page);
    [[nodiscard]] std::optional<sFieldDesc> runFieldDialog(const sFieldDesc& field, bool isNew);
    // Gives the field a free place on the page on show, and appends it if the user accepts its dialog.
    void offerNewField(sFieldDesc field);
    [[nodiscard]] QPoint firstFreePlace() const;

    CDataFile* const datafile;
    int currentPage = kNone;        // whose tiles are on the canvas
    std::optional<QPoint> pressPos; // on the canvas
    QList<CTEPageItem*> dragTiles;  // empty outside a drag

    QPushButton* m_okButton = nullptr;
    QPushButton* m_cancelButton = nullptr;
    QPushButton* m_addPageButton = nullptr;
    QPushButton* m_deletePageButton = nullptr;
    QPushButton* m_addFieldButton = nullptr;
    QPushButton* m_deleteFieldButton = nullptr;
    QPushButton* m_editFieldButton = nullptr;
    QWidget* m_sidePanel = nullptr;
    ScrollArea* m_sideArea = nullptr;
    ScrollArea* m_canvasArea = nullptr;
    QMenu* m_contextMenu = nullptr;
    QMenu* m_moveMenu = nullptr;
    QActionGroup* pageActions = nullptr;
};

class CTmplEditorWin : public DialogWindow
{
    Q_OBJECT

public:
    CTmplEditorWin(CDataFile* datafile, CAppSettings* settings, QWidget* parent)
        : DialogWindow(parent), mainWidget(new CTmplEditor(datafile, settings, this))
    {
    }

    // Lifts the fixed size and adds a maximise button.
    void makeResizable();

    CTmplEditor* const mainWidget;
};

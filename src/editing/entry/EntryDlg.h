#pragma once

#include "database/model/Record.h"
#include "dialogs/DialogWindow.h"

#include <QHash>
#include <QStringList>

#include <memory>
#include <vector>

class AweasomeListWidget;
class CCamWidget;
class CDataFile;
class CImageManager;
class CStorage;
class FieldEditor;
class QStackedWidget;
class ScrollArea;
class WebSearchPage;

// The form in which an item is added or edited. It is built once for a database and then loaded with one item after
// another, which it changes in place. It lives in a CEntryDlgWin, or for the fast edit in the preview pane.
class CEntryDlg : public DialogPanel
{
    Q_OBJECT

public:
    enum ResultCode { NothingWritten = -1, Written = 0, EditTemplate = 10 };
    enum class Mode {
        Edit,     // the editors show the record
        Add,      // they show the database's default values
        MassEdit, // a write-back empties the record's slots, except those whose editors the user changed
    };

    CEntryDlg(QWidget* parent, CStorage* storage, CAppSettings* settings, bool defaultsMode);
    ~CEntryDlg() override;

    // Makes the tabs, pages and editors of the database; none when it has no item page.
    void updateLayout1(CDataFile* database);
    // Loads a record, which must live until `currentItem` is cleared. `id` is its index among the items or, when it is
    // none of them, their number.
    void updateLayout(slinedata* cld, int id, Mode mode = Mode::Edit, bool isFirstTab = true);

    // Writes what the user changed into the record. A value whose editor was left alone stays exactly as it is.
    void OnOk(bool noExit = false);
    // Before the item is left with a live save, which would drop a value that its box refuses: says so, and shows
    // that box.
    [[nodiscard]] bool refusesToLeave();
    // The live save.
    void OnOkNotExit();
    void OnApply();
    // Puts the record back as it was when it was loaded or last applied.
    void OnCancel();
    // Closes without writing or restoring anything.
    void OnExit();
    // Once the window has closed: the editors let go of what they show, and their memory goes back to the system.
    void unloadItem();
    void OnEditTemplate();
    void OnFormulaUpdated();
    // Stores the picture and appends it to the image strip. Says so when it cannot.
    void addPicture(const QImage& image);
    void stopCamera();

    // The fast edit has no buttons.
    void setButtonsVisible(bool visible);
    // The size at which the item pages need no scrolling.
    [[nodiscard]] QSize sizeForForm() const;
    // Shows the form, and grows its window to the standard size for the text scale.
    void fitWindowToScreen();
    // The window at the normal size of its text scale, as far as its screen has room.
    [[nodiscard]] QSize standardSize() const;
    [[nodiscard]] int bottomMargin() const;
    // Null for a field that is on no page.
    [[nodiscard]] QWidget* editorOfField(int fieldIndex) const;

    int resultCode = NothingWritten;
    bool liveSave = true; // an editor that loses the focus writes the form back
    slinedata* currentItem = nullptr;
    int itemIndex = -1;

    ScrollArea* scrollArea = nullptr;
    QStackedWidget* pageStack = nullptr;
    AweasomeListWidget* tabList = nullptr;
    QPushButton* applyButton = nullptr;
    QPushButton* previousButton = nullptr;
    QPushButton* nextButton = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;
    QPushButton* editTemplateButton = nullptr;

    // These are null until the form is built, and the strip also when the database has none.
    WebSearchPage* webPage = nullptr;
    CCamWidget* camera = nullptr;
    CImageManager* imageStrip = nullptr;

signals:
    void moveLeft();
    void moveRight();
    void itemUpdated(slinedata* ld);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintCaptions(QPainter& painter) override;

private:
    // EntryDlg.cpp: the frame around the pages
    void createButtons();
    void createPageArea();
    void setupStyles();
    void placeButtons();
    void placePages();
    void placeImageStrip();
    void OnChangeTab();
    [[nodiscard]] int scaled(int length) const { return int(length * m_scale); }
    [[nodiscard]] int itemPageCount() const;

    // FormBuilding.cpp
    void clearForm();
    void addPage(QWidget* page, const QString& title, const QPixmap& icon);
    void addFixedPages();
    void addField(int fieldIndex);
    void setKeyboardOrder();

    // ItemTransfer.cpp
    void saveItemValues();
    void restoreSavedValues();
    void writeBack();
    // Says so when a box holds what cannot be stored, and shows that box.
    [[nodiscard]] bool refusesToStore();
    void recalculateFormulas();
    void emptyUnchangedSlots();
    [[nodiscard]] bool isItemListed() const;

    CStorage* const m_storage;
    CDataFile* m_data = nullptr;
    const bool m_defaultsMode;
    const double m_scale;

    std::vector<std::unique_ptr<FieldEditor>> m_editors; // in field order
    QWidget* m_firstEditor = nullptr;                    // in the keyboard order of the first page
    QSize m_formSize;                                    // holds the fields of any page
    QWidget* m_stripHome = nullptr;                      // the strip's own page, and its place there
    QRect m_stripPlace;

    slinedata m_snapshot;
    Mode m_mode = Mode::Edit;
    bool m_buttonsVisible = true;
    bool m_controlHeld = false;                // the editors have its address
    QHash<int, QStringList> m_categoriesInUse; // the editors have its address
};

// The window of the entry dialog. One serves all runs on a database, and keeps its size between them.
class CEntryDlgWin : public DialogWindow
{
    Q_OBJECT

public:
    CEntryDlgWin(QWidget* parent, CStorage* storage, CAppSettings* settings, bool defaultValuesMode);
    ~CEntryDlgWin() override;

    void setDoOnOkNoExit(bool on) { content->liveSave = on; }
    // Grows the window until the item pages need no scrolling.
    void fitToContent();
    // Takes the content back if it was lent out, places the window and runs it. The outcome is `content->resultCode`.
    int execOnScreen();
    // Whether the window is maximised, which the next run then keeps.
    bool storeMaximized();

    // However the window is closed, the content lets go of its item and the camera stops.
    void done(int result) override;

    CEntryDlg* const content;

private:
    void placeOnScreen();
    void widenForScrollBar(int screenWidth);

    bool wasMaximized = false;
};

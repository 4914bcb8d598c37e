#pragma once

#include "controller/CollectionAccess.h"
#include "controller/PaneSizes.h"
#include "database/CollectionGuard.h"
#include "database/backups/BackupCopy.h"
#include "database/model/Filter.h"
#include "reports/ReportProgress.h"
#include "views/grid/CategorySelection.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <array>
#include <memory>
#include <optional>

class AddOnUpdate;
class AweasomeAction;
class AweasomePopupMenu;
class AweasomePopupMenuColumnar;
class AweasomePushButton;
class CAppSettings;
class CCategoryList;
class CDataFile;
class CEntryDlgWin;
class CInfoDlgWin;
class CItemPreview;
class CListWidget;
class COpenFileDlgWin;
class CProgressDialog;
class CStatusWidget;
class CStorage;
class CTab;
class CTableWidgetItem;
class EmptySpace;
class QActionGroup;
class QBoxLayout;
class QMenu;
class QSplitter;
class QTimer;
class SecondStartListener;

enum class CsvStar : char16_t;
enum class Service;
struct Command;
struct FileFailure;
struct sCollectionTemplate;
struct sDocument;
struct slinedata;
struct sViewState;
struct UpdateReply;
enum class Viewports;
enum class WizardMode;

// The content of the main window. It owns the settings, the open database and the three panes, and carries every
// command of the user.
//
// Each section below is one topic and one source file. A topic keeps what it alone uses in the private part of its
// section, and connects its controls in a `wire...` function that wireCommands() calls. Commands are plain member
// functions: connections by member pointer need no slots.
class CCollector : public QWidget
{
    Q_OBJECT

    // ---- Collector.cpp: what all topics share. No pointer is null unless its comment says so.
public:
    static constexpr int topBarHeight = 60;

    explicit CCollector(QWidget* mainWindow);
    ~CCollector() override;

    CAppSettings* settings = nullptr;
    CStorage* m_pStorage = nullptr;
    CDataFile* datafile = nullptr; // one object, refilled for every database that is opened
    sDocument* doc = nullptr;      // these two are parts of `datafile`
    sViewState* docView = nullptr;
    sFormulaElement fastSearchParam;
    int gridRowHeight = 64; // before the text scale is applied

    CTab* tab = nullptr;
    QSplitter* mainSplitter = nullptr; // catList, viewSplitter
    QSplitter* viewSplitter = nullptr; // listWidget, itemPreview
    CCategoryList* catList = nullptr;
    CListWidget* listWidget = nullptr;
    CItemPreview* itemPreview = nullptr;
    CStatusWidget* stat = nullptr;
    CProgressDialog* loadingBarData = nullptr; // the progress of downloads

    // Makes the widget the one page of the content area: `mainSplitter` or the database manager.
    void addWidgetRedesignContentLayput(QWidget* page);

private:
    void createServices();
    void createPanes();
    void createPageLayout();
    // The room of the shown top bar right of its controls, where the status lines cover none of them.
    [[nodiscard]] QRect freeTopBarRoom() const;
    // Where notices go that the ribbon has no room for: a corner of the preview where they cover no picture.
    [[nodiscard]] QRect noticeRoomBesidePictures() const;
    void storeWindowState();
    // Translates the text.
    void showError(const char* text);
    // Says in the status line what a command has written, and where: `what` is translated and ends with a colon.
    void tellWritten(const QString& what, const QString& path);

    std::unique_ptr<CStorage> m_ownedStorage;
    std::unique_ptr<CDataFile> m_ownedDataFile;
    QWidget* contentWidget = nullptr;
    QBoxLayout* contentLayout = nullptr;

    // ---- commands/Lifecycle.cpp: start-up, second starts, the window, exit
public:
    // Takes the files of second starts from now on. The controller owns the listener.
    void listenForSecondStarts(SecondStartListener* listener);
    // Once the event loop runs, opens the start file or, without one, the database manager; then the files of the
    // second starts that came while the program was starting, in their order, as `earlyFiles`.
    void start(const QString& startFile = {}, const QStringList& earlyFiles = {});
    // False when the work was to be saved and could not be: the program must then go on.
    bool OnExit();
    void OnMaximize();
    void OnRefreshAll();
    // Shows the database's name, and "*" while it is modified. The title follows by itself: no command needs this.
    void updateKzTitle();

    bool maximized = false; // kept by the main window

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void wireLifecycle();
    void OnBKTimer(const QString& startFile);
    void listenUPDParam(const QStringList& arguments);
    [[nodiscard]] bool acceptsSecondStart() const;
    // Opens the files of second starts that wait, once the start is done and no command runs.
    void openWaitingFilesSoon();
    void openWaitingFiles();

    SecondStartListener* secondStarts = nullptr;
    // Second starts that come before the start is done, or while a command runs, wait for it, in their order.
    struct SecondStarts {
        bool startDone = false;
        QStringList waitingFiles;
    } m_secondStarts;

    // ---- commands/Wiring.cpp: the menus, the lists of the ribbon, the keyboard
public:
    // The entries of `itemMenu`, and item commands that are in no menu.
    struct ItemActions {
        QAction* edit;
        QAction* editSelected;
        QAction* updateSelected;
        QAction* duplicate; // also Ctrl+Alt+N
        QAction* print;
        QAction* saveToHtml;
        QAction* exportSelected;
        QAction* exportVisible;
        QAction* statisticsOfSelected;
        QAction* statisticsOfVisible;
        QAction* remove; // also Delete and Backspace
        QAction* findOnDelcampe;
        std::array<QAction*, 6> findOnEBay; // .com, .co.uk, .fr, .de, .es, .it
        QAction* findOnAmazon;
        QAction* philafind;
        QAction* findOnSW;
        QAction* addByKey;    // Ctrl+N, Alt+A
        QAction* addWebByKey; // Ctrl+Shift+N
    };
    // The entries of the ribbon's Report list.
    struct ReportActions {
        QAction* advanced;
        QAction* checklistWizard;
        QAction* cardsWizard;
        QAction* pdfList;
        QAction* fullReport;
        QAction* htmlReport;
    };

    QMenu* itemMenu = nullptr;
    ItemActions itemActions{};
    ReportActions reportActions{};
    QList<AweasomeAction*> styleActions;  // by colour scheme
    QList<AweasomeAction*> layoutActions; // by CAppSettings::layoutIndex
    AweasomePopupMenuColumnar* fieldListMenu = nullptr;
    AweasomePopupMenu* thumbSelMenu = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void createItemMenu();
    void createRibbonMenus();
    void wireCommands();
    // Connects the rows of a table; see controller/Command.h.
    void bindCommands(std::initializer_list<Command> commands);

    std::unique_ptr<AweasomePopupMenuColumnar> m_ownedFieldListMenu;
    std::unique_ptr<AweasomePopupMenu> m_ownedThumbSelMenu;

    // ---- commands/Bars.cpp: the left bar, the ribbon's pages, the bar of the database manager
public:
    void showMainMenuTopBarTab_home();
    void showMainMenuTopBarTab_file();
    void showMainMenuTopBarTab_some();  // "Tools"
    void showMainMenuTopBarTab_tools(); // "Setting"
    void showMainMenuTopBarTab_help();
    void showDatabaseManagerTopBar();
    // Also closes the manager page. Does nothing while the bar is hidden.
    void hideDatabaseManagerTopBar();

    QWidget* leftBar = nullptr;
    AweasomePushButton* homeTabButton = nullptr;
    AweasomePushButton* fileTabButton = nullptr;
    AweasomePushButton* toolsTabButton = nullptr;
    AweasomePushButton* settingTabButton = nullptr;
    AweasomePushButton* helpTabButton = nullptr;
    AweasomePushButton* leftOpenButton = nullptr;
    AweasomePushButton* leftSaveButton = nullptr;
    AweasomePushButton* addItemButton = nullptr;
    AweasomePushButton* addItemWebButton = nullptr;
    AweasomePushButton* helpButton = nullptr;

    QWidget* dbManagerTopBar = nullptr;
    AweasomePushButton* dbNewButton = nullptr;
    AweasomePushButton* dbAddButton = nullptr;
    AweasomePushButton* dbBackupButton = nullptr;
    AweasomePushButton* dbBackupManagerButton = nullptr;
    AweasomePushButton* dbDropboxButton = nullptr;
    AweasomePushButton* dbDeleteButton = nullptr;

private:
    void initMainMenu_leftBar();
    void initDatabaseManagerTopBar();
    // The bar grows with the ribbon in its place.
    void scaleDatabaseManagerTopBar(double scale);
    void wireBars();
    void placeLeftBarButtons(int height);
    void showRibbonPage(int page);
    void setTabButtonsExceptHomeEnabled(bool value);
    void leftToolbar_tabBtn_setCurrent(AweasomePushButton* button);

    EmptySpace* leftBarSpacer1 = nullptr;
    EmptySpace* leftBarSpacer2 = nullptr;
    AweasomePushButton* currentLeftButton = nullptr;
    int rememberedTab = 0;

    // ---- commands/Styling.cpp: colour schemes, pane layouts, preferences
public:
    // An index outside the list stands for the first scheme.
    void OnApplyStyle(int scheme);
    void OnStyleChange();
    // Ticks the entry and applies it. An index outside the list stands for the default layout.
    void selectPaneLayout(int index);
    void OnLayoutChange();
    void OnPreferences();

private:
    void wireStyling();
    void applyMainWindowStyle();

    // ---- commands/Thumbnails.cpp: the thumbnail cache
public:
    // Makes the thumbnails of all items; with `newUid` also those that are cached already.
    void addThumbToCash(bool newUid);

    // ---- commands/Opening.cpp: the database manager page, loading, filling the views
public:
    // Shows the database manager and returns; the command goes on when the page is left. With `isSkipDlg` it loads the
    // file whose name and folder the caller, under an AutoSavePause, has given to `datafile`.
    void OnOpenDoc(bool isSkipDlg = false);
    // Opens a file named from outside the program, after asking for its password if it has one. False when it was
    // not opened.
    bool openDatabaseFile(const QString& path);
    // Reads the open collection again, after a command changed its file: what the user answered when it was opened
    // holds.
    void rereadDatabase();
    void updateGrid(bool keepSort, bool showProgress = false, const QString& title = {});
    void updateGridRow(int row);
    bool selectFirsItem();

    // Another program has the open collection open, or it cannot be written: this one does not save it.
    bool isReadOnly() const;

    COpenFileDlgWin* dbManagerWin = nullptr; // null until the page is first shown

private:
    void wireOpening();
    void showManagerPage();
    void onManagerPageClosed();
    void leaveManagerPage();
    void closeDatabase();
    // Locks the collection at this path before it is read, or once it was written as a copy; `datafile` is read-only
    // from then on when another program holds it or it cannot be written, so that the dialogs write nothing into its
    // folder. Says why at once, unless the user agreed to its holder just before, and asks what to do when no lock can
    // be made. False when the user would rather not open it so; a copy that is open already stays read-only then.
    bool lockCollection(const QString& path);
    // The lock was found removed or replaced from outside and could not be taken again, so that the collection is
    // read-only here, or one that could not be made was taken back: said once, in the title and the status line, and
    // a loss in a box as well, which closes once the lock is taken back.
    void tellLockChange();
    // A failure is shown, and leaves no database open.
    [[nodiscard]] bool loadDatabase(bool showProgress);
    void showLoadedDatabase();
    void startBrowsing();
    void applyGridRowHeight();
    void storeSortAndCategory();
    void applyStoredSort();

    bool dbPreviewsStale = true;
    bool m_managerPageShown = false;
    CollectionGuard::Reading m_reading = CollectionGuard::Reading::Opening;
    QPointer<CInfoDlgWin> m_lockLossBox; // open while it tells of a lock lost

    // ---- commands/Saving.cpp: saving, copies, auto-save
public:
    bool OnSaveDoc();
    void OnSaveCopy(bool isTemplate = false);
    void OnSaveTemplate();
    // Saves the open database when it is modified and holds items.
    void OnAutoSave();
    // Asks the (untranslated) question when the open database is modified, and saves on Yes. False when that save
    // failed or the question was closed unanswered: the command that asked must then be abandoned.
    [[nodiscard]] bool offerToSave(const QString& question);
    // A command is running, or fast edit is on. Auto-save waits, and so do second starts while a command other than
    // the database manager page runs.
    bool busy() const { return m_autoSave.pauses > 0 || m_autoSave.heldByFastEdit; }

    QTimer* autoSaveTimer = nullptr;

private:
    friend class AutoSavePause;

    // Also creates and starts the auto-save timer.
    void wireSaving();
    // A failure is shown, and leaves the database modified.
    [[nodiscard]] bool saveDatabase(bool templateOnly, bool notSetTableFocus = false);
    [[nodiscard]] bool saveCopyTo(const QString& path, bool isTemplate);
    [[nodiscard]] bool keepsCollectionLocked();
    [[nodiscard]] bool offerToSaveCopy();
    [[nodiscard]] bool mayReplaceOnDisk();
    // Unless the user agrees, no save writes items whose picture files have gone from the folder since it was opened
    // or saved here.
    [[nodiscard]] bool mayLeavePicturesOut();
    // Marks an auto-save as due.
    void OnSaveAfterClosing();
    void resumeAutoSave();
    // These two count; call them through AutoSavePause.
    void stopAutoSaveTimer();
    void startAutoSaveTimer();
    void setFastEditHold(bool held);

    struct {
        int pauses = 0;
        bool heldByFastEdit = false;
    } m_autoSave;
    // The pictures that the collection names and that its folder lacked when it was last opened or saved here.
    QSet<int> m_picturesMissingBefore;

    // ---- commands/Selection.cpp: the current item, and which controls can be used
public:
    void updateControlStatus(bool isSelectedGrid = false, bool notSetTableFocus = false);
    void onSelectItem(int recordIndex);
    // Makes the item current and shows it again when the grid lists it; otherwise the first item listed, or, when
    // nothing is, no item.
    void selectListedItem(int recordIndex);
    // The preview of no item: the welcome page in an empty database, an empty page in any other.
    void showNoItem();
    void OnMoveLeft(bool isReverse = false);
    void OnMoveRight();
    void ignoreDiaeresisChecked(bool on);

private:
    void wireSelection();
    void enableDatabaseControls();
    void OnUpdateCellData();
    void selectAllStart();
    void selectAllEnd();

    // The grid's selection and header are being changed by the program, so their signals are not the user's doing.
    bool m_gridEventsMuted = false;

    // ---- commands/ViewEvents.cpp: clicks in the grid, the cards and the category tree
public:
    void OnGridItemChanged(CTableWidgetItem* item);
    void OnCatItemSelected(int id);

private:
    void wireViewEvents();
    void OnGridListMouseClick(QMouseEvent* event);
    void showItemMenu(const QPoint& globalPoint);
    void OnThumbItemChanged();
    // Both end in the grid's itemDoubleClicked.
    void OnThumbItemDoubleClicked();
    void OnThumbItemDoubleClickedCheck();

    std::optional<CategorySelection> lastCategorySelection; // the one that the grid was last filled for

    // ---- commands/GridHeader.cpp: sorting; the order, width, alignment and visibility of columns
public:
    // Sorts as a click on the header does, with the ribbon's sub-sort.
    void OnGridMouseClicked(int column, Qt::SortOrder sortOrder);
    // Refills the ribbon's two sort lists from the grid's columns.
    void slotSubSortingList();

private:
    void wireGridHeader();
    void OnGridMouseClick(QMouseEvent* event);
    void fillFieldListMenu(int fieldIndex);
    void OnClickColumnAlign(int fieldIndex, qint8 alignment);
    // Hides the column, or shows it again.
    void OnGridRowListChange(int columnIndex);
    void slotSubSorting();
    void sortGrid(int column, Qt::SortOrder order);
    void OnSectionMoved();
    void OnSectionResized(int logicalIndex, int oldSize, int newSize);

    // ---- commands/ViewModes.cpp: list or cards; details, statistics or fast edit
public:
    void OnList();
    void OnRowList();
    void OnDetails();
    void OnStat();
    void OnFastEdit();
    void slotScaledGrid(int value);
    void slotPopupScaleThumbsWrapper();

private:
    void wireViewModes();

    // ---- commands/Cards.cpp: the card view, its zoom and its menu
public:
    // Switches to the cards. Once shown they follow the grid: no command needs to call this after a change.
    void OnThumb();
    void slotScaledThumbs(int percent);
    // Opens the menu of the card templates.
    void OnThumbSelSet();
    // Shows the items with that template, or with CListWidget::kDefaultCard.
    void OnCatChange(int cardIndex);
    // The cards manager.
    void slotOnThumbSet();

private:
    void wireCards();
    AweasomeAction* addCardChoice(AweasomePopupMenu* menu, const QString& name, int cardIndex);

    QActionGroup* cardLayoutGroup = nullptr; // owns the menu's choices; null until it is first opened

    // ---- commands/FastEditing.cpp: the entry form in the preview pane
    // While a command holds an AutoSavePause the form holds no item: it is written back when the first pause begins and
    // loaded again when the last ends, so no command has to think of it.
private:
    // Loads the item of the current row, after writing the previous one back.
    void showInFastEdit();
    void placeFastEditForm();
    // Widens the preview, where the window has the room, so that the form shows whole.
    void makeRoomForFastEdit(CategoryTree tree = CategoryTree::MayFold);
    // After the window or the tree changed size while the form is shown: the list, then the tree, give it its room
    // again.
    void keepFastEditWhole(CategoryTree tree);
    void finishFastEditItem();
    void resumeFastEdit();
    void endFastEdit();
    void onFastEditWritten();

    struct {
        int recordId = -1;
        QStringList treeTexts; // as they were when the item was loaded
    } m_fastEdit;
    std::optional<PaneSizes> m_panesBeforeFastEdit; // given back when fast edit ends

    // ---- commands/Searching.cpp: quick search, filters, tags
public:
    // Sets the conditions at once; the views follow when `searchTimer` runs out.
    void slotOnSearch(const QString& text);
    void runQuickSearch();
    void slotOnSearchSetting();
    void OnSearch();
    void OnFilter();
    // Switches the filter off, or the last one on again.
    void OnFilterTrig();
    void OnTagsTrig();

    QTimer* searchTimer = nullptr;

private:
    void wireSearching();
    // Where every change of which items are listed ends: the views are refilled, and the preview follows the list.
    void refreshFilteredViews();

    // ---- commands/Creating.cpp: new databases
public:
    // Runs the chooser, and then what was chosen.
    void slotCreatDBDialog();
    // Makes and opens a database of a built-in type or, without asking to save the open one, a copy of the template.
    void OnNewDoc(const sCollectionTemplate* fromTemplate = nullptr);
    // The browser of the on-line templates.
    void OnLoadTemplate();

private:
    void wireCreating();
    void onCreateNew();
    // The path of the database written; empty when the user cancelled, or after an error message.
    [[nodiscard]] QString createNewDatabase(const sCollectionTemplate* fromTemplate);
    // Offers to translate the open database's fields. True when it did: the caller then refreshes the views.
    [[nodiscard]] bool localizeNewDatabase();

    // ---- commands/Items.cpp: the entry dialog; adding, editing, duplicating and deleting items
public:
    void OnAddItemNoWeb();
    void OnAddItemWeb();
    void OnEditItem();
    void OnGridItemDoubleClicked(CTableWidgetItem* item);
    // A mass edit, unless exactly one item is selected.
    void OnEditItems();
    void OnCopyItem();
    void OnDelItem();
    // After items have changed: marks the database modified and refills the views, which then have nothing selected.
    void refreshItemViews();

    // Built for the open database at its first use.
    [[nodiscard]] CEntryDlgWin* entryDialog();
    // Has the dialog built anew. Call it BEFORE the fields, the pages or the database change, and after a new look.
    void deleteEdlg();

    CEntryDlgWin* edlg = nullptr; // null until entryDialog() is called

private:
    void wireItems();
    // Outside its window's run the dialog holds an item only for the fast edit. Writes that item back and lets it go.
    void releaseEditedItem();
    // Gives the dialog's result code.
    [[nodiscard]] int runEntryDialog();
    void stepInEntryDialog(bool forward);
    [[nodiscard]] bool confirmDelete();

    // ---- commands/Structure.cpp: database settings, the template, items from pictures
public:
    // With `skipDialog` the stored picture options are put in force, and thumbnails and views brought up to date.
    void OnChangeStructure(bool skipDialog = false);
    // Runs the template editor. Its changes are saved at once.
    void OnEditTemplate();
    // One item per readable picture file, named after it.
    void createItemFromImage(const QStringList& images);

private:
    void wireStructure();
    // Runs the dialog and stores what was chosen. False when it was cancelled.
    [[nodiscard]] bool runDatabaseSettings();
    // The view state names fields by their places, which have moved. The keys are those of the fields that the grid was
    // sorted by and that the quick search looked at.
    void showEditedTemplate(const QString& sortKey, const QString& searchKey);
    void itemViewImageClicked(const QString& host, const QString& address);

    // ---- commands/Tools.cpp: default values, calculating, replacing, the trash
public:
    void OnDataDefValues();
    void OnShowUserFiles();
    void OnFieldCalculator();
    void OnFieldReplace();
    void OnCategoryManager();
    // Narrows the statistics to the selected items, or with `isVis` to those in the grid.
    void OnCalcSelectedItemsStat(bool isVis);
    void OnLayoutSettings();
    void OnImagesTrash();
    // After values of any items have changed: recalculates the formulas and refills the views. The item shown stays.
    void showChangedValues();

private:
    void wireTools();

    // ---- commands/Maintenance.cpp: backups, the password, preview layouts, currency and date
public:
    void autoBackupNow();
    void manualBackupNow();
    void OnBackupManager();
    void OnSetPassword();
    void OnLayoutManager();
    void OnCurSettings();

private:
    void wireMaintenance();
    // Runs `makeBackup` with notices before and after, which name the collection and say where the copy went.
    void reportBackup(const QString& name, const std::function<BackupOutcome()>& makeBackup);

    // ---- commands/Reports.cpp: reports and printing
public:
    // The report chooser, and then what was chosen.
    void OnReport();
    // The report manager.
    void OnTACT();
    // A wizard, and then the report manager with the new report open in the designer.
    void slotOnContentList(WizardMode mode);
    void slotOnCards();
    void genPDFReport();
    // Without `isSelected` the user is asked which items, if some are selected.
    void genHTMLReport(bool isSelected = false);
    void OnSaveHTMLItem();
    // These three print through the browser: the selected items or, the last, those that the user chooses.
    void OnPrintPreview();
    void OnPrintItem() { OnPrintPreview(); }
    void OnGenFullPDFReport();
    void onStopReport() { stopRequested = true; }

private:
    void wireReports();
    void printInBrowser(const QVector<int>& records, Viewports viewports);
    // Runs `write` behind a progress window with a "Cancel" button, and gives its result. A failure is shown, with the
    // file and the cause that `write` fills in.
    bool writeWithProgress(const QString& label,
                           const std::function<bool(const ReportProgress&, FileFailure* failure)>& write);
    // Names, after an output that the user hands on, the pictures that it left out as not the collection's own.
    void tellPicturesLeftOut(const QString& heading, const QList<FileFailure>& pictures);

    bool stopRequested = false;

    // ---- commands/Csv.cpp: export and import
public:
    // All items, in the order of the database.
    void OnExportCSV();
    // The selected items or, with `isVisible`, all in the grid, in its order.
    void OnExportCSVSel(bool isVisible);
    void OnExportCSVVisible() { OnExportCSVSel(true); }
    void OnImportCSV();

private:
    void wireCsv();
    // `title` and `filter` are those of the file dialog.
    void exportRecords(const QVector<int>& records, CsvStar star, const QString& title, const QString& filter);
    void updateIconsOfLastItems(int count);
    // At an open: of the pictures that an import left without their items when the program stopped.
    void tellPicturesLeftByImport();

    // ---- commands/LookUps.cpp: searches on the web, authors
public:
    // These three open a page in the browser for each of the first ten selected items.
    void OnLookEBay(Service site);
    void OnLookDelcampe();
    void OnLookAmazon();
    // These two take the current item.
    void OnLookSW();
    void OnStampIdentification();
    void OnAuthorsMgr();
    void OnBookUpdater();

private:
    void wireLookUps();

    // ---- commands/Updates.cpp: the update check, announcements, parser and layout downloads
public:
    // "Check for updates" and "Update Scripts". Both return at once.
    void onUpdate();
    void onForcedUpdate();
    // Rebuilds the Details menu from the preview templates on disk.
    void OnUpdateTemplatesSet();

    AddOnUpdate* addOnUpdate = nullptr; // null unless one is running

private:
    void wireUpdates();
    // Sends nothing while no update server is configured.
    void checkForUpdatesAtStart();
    void replyFinished(const UpdateReply& reply, bool askedByUser);
    void OnDownloadUpdate();
    // A failure is shown.
    [[nodiscard]] bool startInstaller(const QByteArray& installer);
    void onUpdateAddOns(bool forcedUpdate);
    // Ends the running update, finished or not.
    void slotDownloadDataClose();
    void OnTemplateSelected(const QString& templateName);

    // ---- commands/Cloud.cpp: Dropbox and on-line catalogues
public:
    void OnSendDropBox();
    // True when a database was taken from Dropbox.
    bool onSyncDropBox();
    // No control leads to these two.
    void onSyncColnect();
    void onImportColnect();

private:
    void wireCloud();
    void onSyncDropBoxWraper();

    // ---- commands/Help.cpp: the guide, support, the log upload
public:
    void OnManual();
    void OnSupport();
    void OnRequest(bool isContact = false);
    void OnContact();
    void OnSendLogs(bool bSkipDialog = false);
    void OnAbout();

private:
    void wireHelp();
    // Begins a message in the user's e-mail program.
    void writeToSupport(const QString& subject, const QString& body = {});
};

#include "backup/Copies.h"
#include "controller/AutoSavePause.h"
#include "controller/CategoryList.h"
#include "controller/CollectionAccess.h"
#include "controller/Collector.h"
#include "controller/Command.h"
#include "controller/DatabasePassword.h"
#include "controller/DatabaseSaving.h"
#include "controller/OpenFileDlg.h"
#include "controller/PicturePlaceQuestion.h"
#include "controller/StoredViewState.h"
#include "database/DataFile.h"
#include "database/backups/RestoreJournal.h"
#include "database/images/PictureListing.h"
#include "dialogs/MessageBoxes.h"
#include "dialogs/ProgressDialog.h"
#include "dialogs/StatusWidget.h"
#include "platform/AtomicFile.h"
#include "settings/AppSettings.h"
#include "settings/Translation.h"
#include "support/Files.h"
#include "views/grid/ListWidget.h"
#include "views/preview/ItemPreview.h"
#include "widgets/Tab.h"
#include "widgets/aweasome/AweasomeDropDownComboBox.h"
#include "widgets/aweasome/AweasomeFastSearch.h"

#include <QFileInfo>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QSplitter>
#include <QTimer>
#include <QToolButton>

namespace {

constexpr int kEmptySortComboWidth = 60;

void setDatabasePath(CDataFile* data, const QFileInfo& file)
{
    data->setCFileName(file.fileName());
    data->setCFilePath(file.absolutePath());
}

void makeDailyBackup(CDataFile* data, QWidget* parent)
{
    // What a backup that a stopped program was filling left there, a copy before a restore included.
    removeStoppedBackups(data->settings->backupFolder);
    if (!data->isBackupDue())
        return;
    while (!data->createBackup() &&
           askBackupFolder(translateText("Backup folder"), data->settings, parent) == CInfoDlg::Accepted) {
        if (FileFailure failure; !data->settings->saveSettings(&failure))
            showFileFailure(translateText("The preferences could not be saved. They hold until the program ends."),
                            failure, data->settings, parent);
    }
}

} // namespace

void CCollector::wireOpening()
{
    const auto open = [this] { OnOpenDoc(); };
    bindCommands({{leftOpenButton, open}, {tab->m_pOpenIconButton, open}});
}

void CCollector::OnOpenDoc(bool isSkipDlg)
{
    const AutoSavePause pause(*this);
    qDebug().noquote() << "OnOpenDoc datafile->getCFileName(): " + datafile->getCFileName() +
                              " ;  datafile->getCFilePath(): " + datafile->getCFilePath();
    if (!isSkipDlg) {
        if (!m_managerPageShown && offerToSave("Would you like to save changes?"))
            showManagerPage();
        return;
    }

    leaveManagerPage();
    stat->addMessage(translateText("Loading database..."));
    if (loadDatabase(true)) {
        showLoadedDatabase();
        stat->updateMessage(translateText("Loading database...") + translateText("done"));
        if (isReadOnly())
            stat->addMessage(translateText("Read-only:") + ' ' +
                             readOnlyReason(datafile->guard, datafile->databasePath()));
        qDebug("Database shown, %d items", doc->recordCount());
        makeDailyBackup(datafile, this);
    }
    startBrowsing();
}

bool CCollector::openDatabaseFile(const QString& path)
{
    const AutoSavePause pause(*this);
    const QFileInfo file(path);
    const bool isReload = !datafile->isNoDocument() && isSameFile(path, datafile->databasePath());
    if (sDBFileInfo head;
        !isReload && CDataFile::readFileHeader(path, &head) && !askDatabasePassword(head, datafile, this))
        return false;
    if (!askToOpenInUse(path, datafile, this) || !askPicturePlaceFirst(path, datafile, this))
        return false;

    setDatabasePath(datafile, file);
    OnOpenDoc(true);
    return !datafile->isNoDocument();
}

void CCollector::rereadDatabase()
{
    const QScopedValueRollback again(m_reading, CollectionGuard::Reading::Again);
    OnOpenDoc(true);
}

void CCollector::showManagerPage()
{
    if (settings->firstRun)
        OnPreferences();

    if (!dbManagerWin) {
        dbManagerWin = new COpenFileDlgWin(datafile, settings, this);
        // Queued, so that no database is loaded from within the page's own event handlers.
        connect(dbManagerWin, &QDialog::finished, this, &CCollector::onManagerPageClosed, Qt::QueuedConnection);
        // A second start may end the page, but not while one of its windows is open over it.
        connect(dbManagerWin->mainWidget, &COpenFileDlg::modalRunStarted, this, &CCollector::stopAutoSaveTimer);
        connect(dbManagerWin->mainWidget, &COpenFileDlg::modalRunFinished, this, &CCollector::startAutoSaveTimer);
        connect(dbManagerWin->mainWidget, &COpenFileDlg::statusMessage, stat, &CStatusWidget::addMessage);
    }
    COpenFileDlg* page = dbManagerWin->mainWidget;
    if (std::exchange(dbPreviewsStale, false))
        page->preloadDBPreviews();
    page->dialogResult = COpenFileDlg::NothingChosen;

    // The open command lasts until the page is left.
    m_managerPageShown = true;
    stopAutoSaveTimer();
    addWidgetRedesignContentLayput(dbManagerWin);
    page->repaintColicon();
    showDatabaseManagerTopBar();
}

void CCollector::onManagerPageClosed()
{
    if (!m_managerPageShown)
        return;

    const AutoSavePause pause(*this);
    const COpenFileDlg* page = dbManagerWin->mainWidget;
    if (page->dialogResult == COpenFileDlg::OpenSelected) {
        setDatabasePath(datafile, page->selectedPath);
        OnOpenDoc(true);
        return;
    }
    leaveManagerPage();
    lastCategorySelection.reset();
    startBrowsing();
    if (page->dialogResult == COpenFileDlg::CreateNew)
        slotCreatDBDialog();
}

void CCollector::leaveManagerPage()
{
    hideDatabaseManagerTopBar();
    addWidgetRedesignContentLayput(mainSplitter);
    if (std::exchange(m_managerPageShown, false)) {
        settings->firstRun = false;
        startAutoSaveTimer();
    }
}

// Loading processes events, so no view may still show, or point at, an item of the database that is replaced.
void CCollector::closeDatabase()
{
    OnDetails();
    deleteEdlg();
    itemPreview->showItem(datafile, nullptr);
    datafile->clear();
    datafile->rebuildIconFieldList();
    docView->quickSearch = {};
    docView->currentItem = -1;

    searchTimer->stop();
    tab->m_pFastSearch->lineEdit->clear();
    tab->m_pFastSearch->OnTextEdited({});
    tab->clearSortCombos();
    for (AweasomeDropDownComboBox* combo : {tab->m_pSortCombo, tab->m_pSubSortCombo}) {
        combo->setTitle(QString());
        combo->setFixedWidth(kEmptySortComboWidth);
    }

    updateGrid(false);
    sortGrid(-1, Qt::AscendingOrder);
    catList->OnItemChanged(nullptr);
    catList->expandState.clear();
    catList->setDataFile(datafile);
    docView->modified = false;
}

bool CCollector::isReadOnly() const
{
    return datafile->guard.isReadOnly();
}

bool CCollector::lockCollection(const QString& path)
{
    CollectionGuard& guard = datafile->guard;
    guard.open(path, m_reading);
    if (guard.isToldAlready())
        return true;
    switch (guard.lockState()) {
    case CollectionLock::State::Held:
        return true;
    case CollectionLock::State::HeldElsewhere: // asked before by askToOpenInUse, unless the holder came since
        return guard.isReadOnlyAgreed() ||
               askToOpenHeldBy(guard.holder().value_or(CollectionLock::Holder{}), path, settings, this);
    case CollectionLock::State::Unwritable:
        showInfoMessage(translateText("Warning"),
                        readOnlyReason(guard, path) + "\r\n" + translateText("Read-only, nothing can be saved to it."),
                        settings, this);
        return true;
    case CollectionLock::State::NotMade:
        break;
    }
    const QString text =
        translateText("No lock can be made for %1 (%2), so other programs cannot be kept from writing to it.")
            .arg(QFileInfo(path).fileName(), guard.lockCause()) +
        "\r\n" + translateText("Open it read-only, or open it all the same?");
    const int answer =
        askThreeWays(translateText("Warning"), text, {"Open read-only", "Open anyway", "Cancel"}, settings, this);
    // Not written to unasked: a Cancel that cannot close it, as after "Save as", leaves it read-only.
    guard.chooseReadOnly(answer != CInfoDlg::Middle);
    return answer == CInfoDlg::Accepted || answer == CInfoDlg::Middle;
}

void CCollector::tellLockChange()
{
    // The guard's, since the model has no name while a collection is being read, and a message of that may be up.
    const QString path = datafile->guard.databasePath();
    const QString name = QFileInfo(path).fileName();
    updateKzTitle();
    if (!isReadOnly()) {
        if (m_lockLossBox) // what it says holds no more
            m_lockLossBox->mainWidget->OnOk();
        stat->addMessage(translateText("The lock of %1 is this program's again.").arg(name));
        return;
    }
    const QString reason = readOnlyReason(datafile->guard, path);
    stat->addMessage(translateText("Read-only:") + ' ' + reason);
    const AutoSavePause pause(*this); // a second start's file waits for the box, as for any window
    CInfoDlgWin box(settings, this);
    prepareInfoMessage(box, translateText("Warning"),
                       translateText("The lock of %1 was removed from outside.").arg(name) + "\r\n" + reason + "\r\n" +
                           translateText("Nothing more is written to it here.") + "\r\n" +
                           translateText("Use \"Save as\" to work on a copy of your own."));
    m_lockLossBox = &box;
    box.run();
}

bool CCollector::loadDatabase(bool showProgress)
{
    // The listing of the picture folder that the open shares is let go with it: it may be large.
    const auto letListingGo = qScopeGuard(&PictureListing::forget);
    // One file, one collection: its lock, pictures, versions and backups go by its real name, whatever the link.
    const QString path = realFilePath(datafile->databasePath());
    closeDatabase();
    // Before the file is read, so that nothing that another program saves meanwhile is missed, and before an
    // interrupted restore is settled, which may have left the file missing. A file that is not there otherwise is not
    // locked: reading it fails, and says so.
    const bool restoreStands = QFileInfo(restoreJournalPath(path)).isFile();
    if ((QFileInfo::exists(path) || restoreStands) && !lockCollection(path)) {
        datafile->guard.close();
        return false;
    }
    // Before anything is written into the picture folder, a restore's included.
    if (m_reading == CollectionGuard::Reading::Opening && !datafile->guard.isReadOnly() &&
        !askPicturePlace(path, datafile->guard, settings, this)) {
        datafile->guard.close();
        return false;
    }
    // Only the program that may write the collection finishes what an interrupted restore left; the file it leaves
    // is the one read next.
    if (!datafile->guard.isReadOnly()) {
        settleInterruptedRestore(path, settings, this);
        datafile->guard.saved(path);
    }
    removeLeftoversOfOpen(datafile->guard, path);
    removeLeftoversInsideOpen(datafile->guard, path);

    std::optional<CProgressDialog> progress;
    if (showProgress) {
        progress.emplace(translateText("Loading database..."), translateText("Cancel"), 0, 100, this);
        progress->applyStandardLook(settings, CProgressDialog::Cancel::Hidden);
        progress->showAndPaint();
    }
    FileFailure unopened;
    const bool loaded = datafile->loadFile(path, progress ? &*progress : nullptr, &unopened) == CDataFile::LOAD_OK;
    progress.reset();

    if (!loaded || datafile->isNoDocument()) {
        closeDatabase();
        // Whoever opened it has just given its password. Its lock is kept for the restore of a version, and for the
        // reading of what it restored.
        if (findVersions(path, settings).isEmpty()) {
            QString text = translateText("Can't open file!");
            if (!unopened.cause.isEmpty())
                text += "\r\n" + QDir::toNativeSeparators(unopened.path) + "\r\n" + unopened.cause;
            showInfoMessage(translateText("Error"), text, settings, this);
        } else if (restoreVersionOver(path, translateText("Database is broken. Choose version to restore:"), true,
                                      datafile, this)) {
            setDatabasePath(datafile, QFileInfo(path)); // a version that reads whole
            return loadDatabase(showProgress);
        }
        datafile->guard.close();
        return false;
    }
    m_picturesMissingBefore = datafile->missingPictures();
    if (!datafile->guard.isReadOnly())
        tellPicturesLeftByImport();

    settings->addKnownDatabase(path, true);
    doc->dbSettings[DbSetting::kIgnoreDiaeresisAtLoad] = doc->dbSettings.value(DbSetting::kIgnoreDiaeresis);
    const int rowHeight = storedRowHeight(*doc);
    listWidget->rowHeightSlider->setValue(rowHeight);
    gridRowHeight = rowHeight; // may be lower than the slider goes
    docView->modified = false;

    addItemButton->show();
    addItemWebButton->show();
    updateControlStatus();
    return true;
}

// Brings the database on screen as it was when it was saved, but for the search text.
void CCollector::showLoadedDatabase()
{
    doc->dbSettings[DbSetting::kSearchedString].clear();
    datafile->ensureDefaultLayout();
    datafile->reloadLayouts();
    restoreFilters(*datafile);
    restoreQuickSearch(*doc, fastSearchParam);
    OnApplyStyle(doc->dbSettings.value(DbSetting::kColorScheme).toInt());

    catList->setDataFile(datafile, doc->categoryFieldIndex);
    const bool showsCards = doc->dbSettings.value(DbSetting::kViewer) == "Thumb";
    OnList();
    updateGrid(false);
    applyStoredSort();
    slotSubSortingList();
    if (showsCards)
        OnThumb();

    if (const QList<int> sizes = storedPaneSizes(*doc, settings->textScale); !sizes.isEmpty()) {
        selectPaneLayout(settings->layoutIndex);
        mainSplitter->setSizes(sizes.mid(0, 2));
        viewSplitter->setSizes(sizes.mid(2));
    }

    itemPreview->slotStatsRefresh();
    if (const QString page = doc->dbSettings.value(DbSetting::kPreviewPage); page == "Stat")
        OnStat();
    else if (page.isEmpty() || page == "Details")
        OnDetails();

    if (datafile->needsUpgrade())
        OnChangeStructure(true);
    docView->modified = false;
}

void CCollector::startBrowsing()
{
    docView->currentItem = -1;
    datafile->assignStaticIds();
    setFocus();
    updateControlStatus();
    if (!selectFirsItem()) {
        listWidget->dataGrid->setCurrentCell(-1, -1);
        showNoItem();
    }
}

void CCollector::updateGrid(bool keepSort, bool showProgress, const QString& title)
{
    std::optional<CProgressDialog> progress;
    if (showProgress) {
        progress.emplace(title, translateText("Cancel"), 0, 100, this);
        progress->applyStandardLook(settings, CProgressDialog::Cancel::Hidden);
        progress->showAndPaint();
    }

    const QScopedValueRollback quiet(m_gridEventsMuted, true);
    if (keepSort)
        storeSortAndCategory();
    listWidget->dataGrid->setDataFile(datafile);
    listWidget->dataGrid->updateGridView();
    applyGridRowHeight();
    if (keepSort)
        applyStoredSort();
}

void CCollector::updateGridRow(int row)
{
    listWidget->dataGrid->updateTableRow(row);
}

void CCollector::applyGridRowHeight()
{
    constexpr int kPictureCellWidth = 80;
    constexpr int kPictureMargin = 2;
    const int rowHeight = int(gridRowHeight * settings->textScale);
    listWidget->dataGrid->setIconSize(
        {kPictureCellWidth * doc->imagesForPreview - kPictureMargin, rowHeight - kPictureMargin});
    listWidget->dataGrid->setRowHeight(rowHeight);
}

void CCollector::storeSortAndCategory()
{
    const QHeaderView* header = listWidget->dataGrid->header;
    doc->categoryFieldIndex = qMax(catList->selectedCategoryPosition, 0);
    doc->gridSort = qMax(header->sortIndicatorSection(), 0) & sDocument::kSortColumnMask;
    if (header->sortIndicatorOrder() == Qt::DescendingOrder)
        doc->gridSort |= sDocument::kSortDescending;
}

void CCollector::applyStoredSort()
{
    if (const int columns = listWidget->dataGrid->columnCount(); columns > 0) {
        // Sorting is stable, so the sub-sort goes first.
        if (const SubSort subSort = storedSubSort(*datafile); subSort.column >= 0)
            sortGrid(subSort.column, subSort.order);
        sortGrid(qMin(doc->gridSort & sDocument::kSortColumnMask, columns - 1),
                 doc->gridSort & sDocument::kSortDescending ? Qt::DescendingOrder : Qt::AscendingOrder);
    }
}

bool CCollector::selectFirsItem()
{
    const int first = listWidget->dataGrid->recordIndexAt(0);
    onSelectItem(first);
    return first >= 0;
}

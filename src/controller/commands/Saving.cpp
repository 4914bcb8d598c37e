#include "controller/AutoSavePause.h"
#include "controller/Collector.h"
#include "controller/Command.h"
#include "controller/DatabaseSaving.h"
#include "controller/StoredViewState.h"
#include "database/DataFile.h"
#include "database/FolderProgress.h"
#include "database/images/Storage.h"
#include "dialogs/FileDialogs.h"
#include "dialogs/MessageBoxes.h"
#include "dialogs/StatusWidget.h"
#include "settings/AppSettings.h"
#include "settings/Translation.h"
#include "support/FileSizes.h"
#include "support/Files.h"
#include "views/preview/ItemPreview.h"
#include "widgets/Tab.h"
#include "widgets/aweasome/AweasomeAction.h"
#include "widgets/aweasome/AweasomePushButton.h"

#include <QRandomGenerator>
#include <QSplitter>
#include <QTimer>
#include <QToolButton>

namespace {

// Which database a data file is, and where it lives.
struct SavedLocation {
    explicit SavedLocation(const CDataFile& data)
        : fileName(data.getCFileName()),
          folder(data.getCFilePath()),
          cfuid(data.doc.cfuid),
          docName(data.doc.docName),
          baseName(data.doc.fileName),
          docFolder(data.viewState.docFolder),
          imageFolder(data.m_pStorage->imageFolder()),
          thumbFolder(data.m_pStorage->thumbFolder())
    {
    }

    void putBack(CDataFile& data) const
    {
        data.setCFileName(fileName);
        data.setCFilePath(folder);
        data.doc.cfuid = cfuid;
        data.doc.docName = docName;
        data.doc.fileName = baseName;
        data.viewState.docFolder = docFolder;
        data.m_pStorage->setImageFolder(imageFolder);
        data.m_pStorage->setThumbFolder(thumbFolder);
    }

    QString fileName, folder, cfuid, docName, baseName, docFolder, imageFolder, thumbFolder;
};

QString askPathOfCopy(bool isTemplate, QWidget* parent)
{
    const QString startFolder = QDir::cleanPath(CAppSettings::getDocsFolder());
    QDir().mkpath(startFolder);
    // The dialog cannot tell what would be overwritten, because the copy goes into a folder of its own.
    const QString answer = askNewFileName(parent, translateText(isTemplate ? "Save Template" : "Save as"), startFolder,
                                          translateText("CuratorixSuite Files") + " (*.kz)");
    qDebug().noquote() << "sfileName  " + answer;
    return pathOfCopy(answer);
}

void reportFailedSave(CCollector* collector, const FileFailure& failure = {})
{
    showFileFailure(translateText("Can't save DB!"), failure, collector->settings, collector);
}

void reportLostVersion(CCollector* collector, const FileFailure& failure)
{
    showFileFailure(translateText("The database was saved, but its earlier version could not be kept."), failure,
                    collector->settings, collector);
}

} // namespace

void CCollector::wireSaving()
{
    bindCommands({
        {leftSaveButton, &CCollector::OnSaveDoc},
        {tab->m_pSaveIconButton, &CCollector::OnSaveDoc},
        {tab->m_pSaveCopyAction, [this] { OnSaveCopy(); }},
        {tab->m_pSaveTemplateAction, &CCollector::OnSaveTemplate},
    });

    autoSaveTimer = new QTimer(this);
    connect(autoSaveTimer, &QTimer::timeout, this, [this] {
        OnSaveAfterClosing();
        resumeAutoSave();
    });
    resumeAutoSave();
}

bool CCollector::saveDatabase(bool templateOnly, bool notSetTableFocus)
{
    const AutoSavePause pause(*this);
    // Fast edit widens the preview for a while only.
    const PaneSizes panes = m_panesBeforeFastEdit.value_or(PaneSizes{mainSplitter->sizes(), viewSplitter->sizes()});
    storePaneSizes(*doc, panes.main + panes.views, settings->textScale);
    doc->dbSettings[DbSetting::kColorScheme] = QString::number(settings->appstyle->currentScheme);
    doc->viewZoom = quint8(gridRowHeight);
    storeSortAndCategory();

    if (!mayReplaceOnDisk())
        return false;
    const SaveOutcome outcome = writeDatabase(*datafile, templateOnly);
    if (!outcome) {
        reportFailedSave(this, *outcome.failure);
        return false;
    }
    m_collectionGuard.saved(datafile->databasePath());
    if (outcome.lostVersion)
        reportLostVersion(this, *outcome.lostVersion);
    if (!templateOnly)
        docView->modified = false;
    updateControlStatus(false, notSetTableFocus);
    return true;
}

bool CCollector::OnSaveDoc()
{
    qDebug("void CCollector::OnSaveDoc()");
    if (datafile->isNoDocument())
        return false;

    stat->addMessage(translateText("Saving database..."));
    stat->repaint(); // saving processes no events
    if (!saveDatabase(false))
        return false;
    stat->updateMessage(translateText("Saving database...") + translateText("done"));
    return true;
}

bool CCollector::offerToSave(const QString& question)
{
    if (datafile->isNoDocument() || !docView->modified)
        return true;

    const AutoSavePause pause(*this);
    return offerToSaveFirst(
        question, [this] { return OnSaveDoc(); }, settings, this);
}

void CCollector::OnSaveTemplate()
{
    OnSaveCopy(true);
}

void CCollector::OnSaveCopy(bool isTemplate)
{
    const AutoSavePause pause(*this);
    const QString path = askPathOfCopy(isTemplate, window()); // out of reach of our style sheet
    if (path.isEmpty())
        return;

    const QString folder = QFileInfo(path).path();
    if (QFileInfo::exists(folder)) {
        showInfoMessage(translateText("Error"),
                        translateText("Files or folders for new collection already exists!") + "\r\n" +
                            translateText("Use another file name!"),
                        settings, this);
        return;
    }

    stat->addMessage(translateText("Saving database..."));
    if (!QDir().mkdir(folder)) {
        reportFailedSave(this, {folder, {}});
        return;
    }
    if (!saveCopyTo(path, isTemplate)) {
        removeFolderRecursively(folder);
        return;
    }
    tellWritten(translateText(isTemplate ? "Template written:" : "Saved as:"), path);
    if (!isTemplate) {
        settings->addKnownDatabase(path, true);
        itemPreview->refresh(); // its pictures are those of the copy now
    }
}

// Afterwards the copy is the open database, unless it is a template or could not be written.
bool CCollector::saveCopyTo(const QString& path, bool isTemplate)
{
    if (!isTemplate && !copyFolderWithProgress(m_pStorage->imageFolder(), imagesFolderOf(path), settings, this)) {
        reportFailedSave(this, {imagesFolderOf(path), {}});
        return false;
    }

    const SavedLocation savedLocation(*datafile);
    const QFileInfo file(path);
    datafile->setCFileName(file.fileName());
    datafile->setCFilePath(file.path());
    doc->cfuid = QString::number(QRandomGenerator::global()->generate(), 16);
    doc->docName += ' ' + translateText(isTemplate ? "Template" : "New");

    const bool saved = saveDatabase(isTemplate);
    if (isTemplate || !saved)
        savedLocation.putBack(*datafile);
    else
        openedAt(path); // the copy is the open collection now
    return saved;
}

bool CCollector::refusesReadOnly(const QString& path, const QString& failure)
{
    const std::optional<CollectionLock::Holder> holder = m_collectionGuard.holder();
    if (!holder || !m_collectionGuard.forbids(path))
        return false;
    showInfoMessage(translateText("Error"), readOnlyText(path, *holder, failure), settings, this);
    return true;
}

// Neither over a collection that another program has open, nor unasked over what was saved since it was read.
bool CCollector::mayReplaceOnDisk()
{
    const QString path = datafile->databasePath();
    if (refusesReadOnly(path, translateText("Can't save DB!")))
        return false;
    const QString question =
        translateText("%1 has changed on disk since it was opened or saved here.").arg(QFileInfo(path).fileName()) +
        "\r\n" + translateText("Would you like to replace it?");
    return !m_collectionGuard.changedOnDisk(path) ||
           askYesNoQuestion(translateText("Warning"), question, settings, this) == CInfoDlg::Accepted;
}

void CCollector::OnSaveAfterClosing()
{
    datafile->autoSavePending = true;
}

void CCollector::OnAutoSave()
{
    datafile->autoSavePending = false;
    // Only changes are written: each save of an unchanged collection would push one more copy of the same version
    // through the version slots, and a distinct older one out of them. An empty collection is saved by hand only.
    if (datafile->isNoDocument() || !docView->modified || datafile->isEmpty())
        return;
    if (isReadOnly()) { // Save says why, in full
        stat->addMessage(translateText("Read-only:") + ' ' + describeHolder(*m_collectionGuard.holder()));
        return;
    }
    stat->addMessage(translateText("Auto saving..."));
    // The focus stays: the user may be typing, and in the grid a Backspace deletes the item.
    if (saveDatabase(false, true))
        stat->updateMessage(translateText("Auto saving...") + "done");
}

void CCollector::stopAutoSaveTimer()
{
    if (++m_autoSave.pauses == 1)
        finishFastEditItem();
}

void CCollector::startAutoSaveTimer()
{
    --m_autoSave.pauses;
    resumeFastEdit();
    resumeAutoSave();
}

void CCollector::setFastEditHold(bool held)
{
    m_autoSave.heldByFastEdit = held;
    resumeAutoSave();
}

// Unless the controller is busy: catches up on a save that fell due, and makes the timer follow the preferences.
void CCollector::resumeAutoSave()
{
    if (busy())
        return;

    const std::chrono::minutes interval(settings->autoSaveMinutes);
    if (interval.count() <= 0)
        autoSaveTimer->stop();
    else if (datafile->autoSavePending || !autoSaveTimer->isActive() || autoSaveTimer->intervalAsDuration() != interval)
        autoSaveTimer->start(interval);

    if (datafile->autoSavePending)
        OnAutoSave();
}

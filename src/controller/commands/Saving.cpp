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

void reportLostVersion(CCollector* collector, const SaveOutcome& outcome)
{
    const char* text = outcome.replacedKept
                           ? "The database was saved and its earlier version kept, but an older version could not "
                             "be kept."
                           : "The database was saved, but its earlier version could not be kept.";
    showFileFailure(translateText(text), *outcome.lostVersion, collector->settings, collector);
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

    if (!keepsCollectionLocked())
        return false;
    if (!mayReplaceOnDisk())
        return false;
    if (!templateOnly && !mayLeavePicturesOut())
        return false;
    const SaveOutcome outcome = writeDatabase(*datafile, templateOnly);
    if (!outcome) {
        reportFailedSave(this, *outcome.failure);
        return false;
    }
    datafile->guard.saved(datafile->databasePath());
    if (!templateOnly)
        docView->modified = false;
    updateControlStatus(false, notSetTableFocus);
    // It was saved, which the title shows while this is said.
    if (outcome.lostVersion)
        reportLostVersion(this, outcome);
    return true;
}

bool CCollector::OnSaveDoc()
{
    qDebug("void CCollector::OnSaveDoc()");
    if (datafile->isNoDocument())
        return false;

    const QString started = translateText("Saving database...");
    stat->addMessage(started);
    stat->repaint(); // saving processes no events
    const bool saved = saveDatabase(false);
    // The question or the message that a refusal showed has said why.
    stat->finishMessage(started, saved ? started + translateText("done") : translateText("Database not saved"));
    return saved;
}

bool CCollector::offerToSave(const QString& question)
{
    if (datafile->isNoDocument() || !docView->modified)
        return true;

    const AutoSavePause pause(*this);
    if (isReadOnly())
        return offerToSaveCopy();
    return offerToSaveFirst(
        question, [this] { return OnSaveDoc(); }, settings, this);
}

// A read-only collection cannot be saved: its changes can go to a copy of one's own, or be left.
bool CCollector::offerToSaveCopy()
{
    const QString text =
        readOnlyReason(datafile->guard, datafile->databasePath()) + "\r\n" +
        translateText("Your changes cannot be saved to it, only to a copy of your own, with \"Save as\".");
    switch (askThreeWays(translateText("Warning"), text, {"Save as", "Don't save", "Cancel"}, settings, this)) {
    case CInfoDlg::Accepted:
        OnSaveCopy();
        return !docView->modified; // the copy, saved, is the open collection now
    case CInfoDlg::Middle:
        return true;
    default:
        return false;
    }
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
    // What a "Save as" that was stopped left there is the program's own, not the user's.
    if (holdsEntry(folder) && isStoppedCopy(path) && !removeFolderRecursively(folder))
        qWarning("%s could not be removed", qUtf8Printable(folder));
    if (holdsEntry(folder)) {
        showInfoMessage(translateText("Error"),
                        translateText("Files or folders for new collection already exists!") + "\r\n" +
                            translateText("Use another file name!"),
                        settings, this);
        return;
    }

    const QString started = translateText("Saving database...");
    stat->addMessage(started);
    std::optional<TemporaryFile> claim;
    const CopyStart start = startCopy(path, isTemplate ? QString() : m_pStorage->imageFolder(), claim, settings, this);
    if (start != CopyStart::Started)
        reportFailedSave(this, {start == CopyStart::FolderNotMade ? folder : imagesFolderOf(path), {}});
    if (start != CopyStart::Started || !saveCopyTo(path, isTemplate)) {
        if (start != CopyStart::FolderNotMade)
            removeFolderRecursively(folder);
        stat->finishMessage(started, translateText(isTemplate ? "Template not saved" : "Copy not saved"));
        return;
    }
    stat->finishMessage(started, translateText(isTemplate ? "Template written:" : "Saved as:") + ' ' +
                                     QDir::toNativeSeparators(path));
    if (!isTemplate) {
        settings->addKnownDatabase(path, true);
        itemPreview->refresh(); // its pictures are those of the copy now
    }
}

// Afterwards the copy is the open database, unless it is a template or could not be written.
bool CCollector::saveCopyTo(const QString& path, bool isTemplate)
{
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
        lockCollection(path); // the copy is the open collection now, and read-only after a Cancel there
    return saved;
}

// The lock must still be this program's, and it is taken again when it was removed from outside. A collection that
// another program took meanwhile is not saved over; where no lock can be made any more, the user decides.
bool CCollector::keepsCollectionLocked()
{
    const QString path = datafile->databasePath();
    if (!datafile->guard.keepsLock(path)) {
        const QString question =
            translateText("The lock of %1 was removed or replaced, and no new one can be made (%2): other programs "
                          "cannot be kept from writing to it.")
                .arg(QFileInfo(path).fileName(), datafile->guard.lockCause()) +
            "\r\n" + translateText("Would you like to save it all the same?");
        return askYesNoQuestion(translateText("Warning"), question, settings, this) == CInfoDlg::Accepted;
    }
    return !refusesReadOnly(*datafile, this, translateText("Can't save DB!"));
}

// Not unasked over what was saved since it was read.
bool CCollector::mayReplaceOnDisk()
{
    const QString path = datafile->databasePath();
    const QString question =
        translateText("%1 has changed on disk since it was opened or saved here.").arg(QFileInfo(path).fileName()) +
        "\r\n" + translateText("Would you like to replace it?");
    return !datafile->guard.changedOnDisk(path) ||
           askYesNoQuestion(translateText("Warning"), question, settings, this) == CInfoDlg::Accepted;
}

bool CCollector::mayLeavePicturesOut()
{
    QSet<int> missing = datafile->missingPictures();
    if (const int gone = int((missing - m_picturesMissingBefore).size()); gone > 0) {
        const QString name = datafile->getCFileName();
        const QString folder = QDir::toNativeSeparators(QDir::cleanPath(m_pStorage->imageFolder()));
        const QString loss =
            gone == 1
                ? translateText("A picture that an item of %1 names has gone from its folder since the collection "
                                "was opened or last saved here:")
                      .arg(name)
                : translateText("%1 pictures that items of %2 name have gone from their folder since the "
                                "collection was opened or last saved here:")
                      .arg(QString::number(gone), name);
        const QString question =
            loss + "\r\n" + folder + "\r\n" + translateText("Saving now keeps the items without them. Save anyway?");
        if (askWithButtons(translateText("Warning"), question, translateText("Save anyway"), settings, this) !=
            CInfoDlg::Accepted)
            return false;
    }
    m_picturesMissingBefore = std::move(missing);
    return true;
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
        stat->addMessage(translateText("Read-only:") + ' ' + readOnlyReason(datafile->guard, datafile->databasePath()));
        return;
    }
    const QString started = translateText("Auto saving...");
    stat->addMessage(started);
    // The focus stays: the user may be typing, and in the grid a Backspace deletes the item.
    const bool saved = saveDatabase(false, true);
    stat->finishMessage(started, saved ? started + "done" : translateText("Database not saved"));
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
    openWaitingFilesSoon();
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

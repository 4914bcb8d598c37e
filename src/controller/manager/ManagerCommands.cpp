#include "controller/OpenFileDlg.h"

#include "backup/BackupManagerDlg.h"
#include "backup/Copies.h"
#include "controller/CollectionAccess.h"
#include "controller/DatabasePassword.h"
#include "controller/PicturePlaceQuestion.h"
#include "controller/manager/DatabaseCardList.h"
#include "database/DataFile.h"
#include "dialogs/FileDialogs.h"
#include "dialogs/MessageBoxes.h"
#include "settings/AppSettings.h"
#include "settings/Translation.h"
#include "support/DatabaseNames.h"
#include "support/Files.h"

// Boxes and choosers are children of the window: under the page they would take on its style sheet.

namespace {

// For the scope of a command that may open a window over the page.
class PageWindowRun
{
public:
    explicit PageWindowRun(COpenFileDlg* page) : m_page(page) { emit m_page->modalRunStarted(); }
    ~PageWindowRun() { emit m_page->modalRunFinished(); }
    Q_DISABLE_COPY_MOVE(PageWindowRun)

private:
    COpenFileDlg* const m_page;
};

} // namespace

void COpenFileDlg::finish(Result result, const QString& path)
{
    dialogResult = result;
    selectedPath = path;
    closeWindow();
}

void COpenFileDlg::OnNew()
{
    finish(CreateNew);
}

void COpenFileDlg::OnOpen()
{
    const PageWindowRun run(this);
    const std::optional<sDBPreview> listed = currentPreview();
    if (!listed)
        return;

    // The file may have got a password, or come to harm, since its card was made.
    sDBFileInfo head;
    if (CDataFile::readFileHeader(listed->fileName, &head))
        openIfAllowed(head);
    else
        restoreAndOpen(listed->fileName, translateText("Database is broken. Choose version to restore:"));
}

void COpenFileDlg::OnRestoreBut()
{
    const PageWindowRun run(this);
    if (const std::optional<sDBPreview> listed = currentPreview())
        restoreAndOpen(listed->fileName, {});
}

void COpenFileDlg::restoreAndOpen(const QString& path, const QString& message)
{
    const bool mayOpen = restoreVersionOver(path, message, false, datafile, window());
    const sDBPreview restored = readDatabasePreview(path, fallbackIconPath());
    if (const int row = rowOf(path); row >= 0) {
        previews[row] = restored;
        showCards(row);
    }
    if (mayOpen && !restored.broken && askPicturePlaceFirst(path, datafile, window()))
        finish(OpenSelected, path);
}

void COpenFileDlg::openIfAllowed(const sDBFileInfo& head)
{
    if (askDatabasePassword(head, datafile, window()) && askToOpenInUse(head.fileName, datafile, window()) &&
        askPicturePlaceFirst(head.fileName, datafile, window()))
        finish(OpenSelected, head.fileName);
}

void COpenFileDlg::OnDelete()
{
    const PageWindowRun run(this);
    const std::optional<sDBPreview> listed = currentPreview();
    const QString question = translateText("Do You want to delete?") + "\r\n" + translateText("Are You sure?");
    if (!listed ||
        askYesNoQuestion(translateText("Question"), question, settings, window(), nullptr, true) != CInfoDlg::Accepted)
        return;

    settings->removeKnownDatabase(listed->fileName);
    if (const int row = rowOf(listed->fileName); row >= 0) {
        previews.removeAt(row);
        showCards(row);
    }
}

void COpenFileDlg::OnMoved(int from, int to)
{
    QStringList& known = settings->knownDatabases;
    const int first = known.indexOf(previews[from].fileName);
    const int second = known.indexOf(previews[to].fileName);
    if (first >= 0 && second >= 0)
        known.swapItemsAt(first, second);
    previews.swapItemsAt(from, to);
    showCards(to);
}

void COpenFileDlg::OnBrowse()
{
    const PageWindowRun run(this);
    const QStringList paths =
        askOpenFileNames(window(), translateText("Add DataBase"), CAppSettings::getDocsFolder(),
                         translateText("CuratorixSuite Files") + '(' + databaseFilePatterns() + ')');
    if (paths.isEmpty())
        return;
    for (const QString& path : paths)
        settings->addKnownDatabase(path, true);
    rebuildDatabaseList();
}

void COpenFileDlg::OnBckManager()
{
    const PageWindowRun run(this);
    CBackupManagerDlgWin manager(datafile, settings, window());
    manager.mainWidget->mayRestoreOver = [this](const QString& target, std::unique_ptr<CollectionLock>& held) {
        return ::mayRestoreOver(target, false, datafile, window(), held);
    };
    manager.mainWidget->scanBackupFolder();
    manager.exec();
    rebuildDatabaseList();
    if (const QString& target = manager.mainWidget->restoredTo; !target.isEmpty())
        emit statusMessage(restoredText(target));
    // What is in memory would be saved over the restored file, and its pictures are gone.
    if (manager.mainWidget->restored)
        finish(OpenSelected, datafile->databasePath());
}

void COpenFileDlg::manualBackupNow()
{
    const PageWindowRun run(this);
    const std::optional<sDBPreview> listed = currentPreview();
    if (!listed)
        return;
    // The card chosen may not be the open collection's.
    const QString name = collectionNameOf(listed->fileName);
    const QString folder = askFolder(window(), backupTitle(name), settings->backupFolder);
    if (folder.isEmpty())
        return;
    const BackupOutcome outcome = datafile->createBackupOfFile(listed->fileName, folder);
    showBackupProblem(outcome, settings, window());
    if (outcome) {
        // A backup copies the file: changes to the open collection that were not saved are not in it.
        const bool unsaved = datafile->viewState.modified && !datafile->isNoDocument() &&
                             isSameFile(listed->fileName, datafile->databasePath());
        emit statusMessage(
            backupWrittenText(name, outcome.writtenTo, outcome.copy == BackupCopy::WithoutPictures) +
            (unsaved ? ' ' + translateText("The backup holds the collection as it was last saved.") : QString()));
    }
}

#include "controller/CollectionAccess.h"

#include "backup/Copies.h"
#include "backup/RestoreManagerDlg.h"
#include "controller/DatabasePassword.h"
#include "database/DataFile.h"
#include "dialogs/MessageBoxes.h"
#include "settings/Translation.h"
#include "support/Files.h"

#include <QDir>
#include <QFileInfo>

namespace {

bool isSamePath(const QString& first, const QString& second)
{
    return realFilePath(first) == realFilePath(second);
}

// Held by another program; a lock that this one holds does not count.
std::optional<CollectionLock::Holder> otherHolderOf(const QString& databasePath)
{
    std::optional<CollectionLock::Holder> holder = CollectionLock::holderOf(databasePath);
    if (holder && holder->isThisProgram())
        holder.reset();
    return holder;
}

QString nameOf(const QString& databasePath)
{
    return QFileInfo(databasePath).fileName();
}

bool isOpenIn(const CDataFile& datafile, const QString& databasePath)
{
    return !datafile.isNoDocument() && isSamePath(databasePath, datafile.databasePath());
}

// Says so when another program has the collection open. The lock of one that is not open here is taken, and kept in
// `held` unless another program has it.
bool refusesRestoreInUse(const QString& databasePath, const CDataFile& datafile, QWidget* parent,
                         std::unique_ptr<CollectionLock>& held)
{
    // Held already: for the restore, or by the collection that this program has open or could not read.
    if ((held && held->isHeld()) || datafile.guard.holdsLockOf(databasePath))
        return false;
    std::optional<CollectionLock::Holder> holder;
    if (isOpenIn(datafile, databasePath)) { // and read-only here
        holder = otherHolderOf(databasePath);
    } else {
        held = std::make_unique<CollectionLock>(databasePath);
        holder = held->holder();
    }
    if (!holder)
        return false; // held, or a lock that cannot be made, where the restore fails or works as without one
    held.reset();
    CAppSettings* settings = datafile.settings;
    showInfoMessage(translateText("Error"),
                    translateText("Can't restore the database!") + "\r\n" +
                        translateText("%1 is %2.").arg(nameOf(databasePath), describeHolder(*holder)),
                    settings, parent);
    return true;
}

} // namespace

bool askToOpenHeldBy(const CollectionLock::Holder& holder, const QString& databasePath, CAppSettings* settings,
                     QWidget* parent)
{
    const QString text = translateText("%1 is %2.").arg(nameOf(databasePath), describeHolder(holder)) + "\r\n" +
                         translateText("Read-only, nothing can be saved to it.");
    return askWithButtons(translateText("Warning"), text, translateText("Open read-only"), settings, parent) ==
           CInfoDlg::Accepted;
}

bool askToOpenInUse(const QString& databasePath, CDataFile* datafile, QWidget* parent)
{
    const std::optional<CollectionLock::Holder> holder = otherHolderOf(databasePath);
    if (!holder)
        return true;
    if (!askToOpenHeldBy(*holder, databasePath, datafile->settings, parent))
        return false;
    datafile->guard.agreeToReadOnly(databasePath);
    return true;
}

bool mayRestoreOver(const QString& databasePath, bool passwordGiven, CDataFile* datafile, QWidget* parent,
                    std::unique_ptr<CollectionLock>& held)
{
    if (refusesRestoreInUse(databasePath, *datafile, parent, held))
        return false;
    sDBFileInfo replaced;
    return passwordGiven || isOpenIn(*datafile, databasePath) || !CDataFile::readFileHeader(databasePath, &replaced) ||
           askDatabasePassword(replaced, datafile, parent);
}

bool restoreVersionOver(const QString& databasePath, const QString& message, bool passwordGiven, CDataFile* datafile,
                        QWidget* parent)
{
    std::unique_ptr<CollectionLock> held;
    if (!mayRestoreOver(databasePath, passwordGiven, datafile, parent, held))
        return false;
    sDBFileInfo replaced;
    const bool readable = CDataFile::readFileHeader(databasePath, &replaced);
    // Asked again at the choice, for a collection whose lock is not held here.
    const auto mayReplace = [&] { return !refusesRestoreInUse(databasePath, *datafile, parent, held); };
    if (CRestoreManagerDlg::execRestoreDialog(datafile->settings, databasePath, message, parent, mayReplace,
                                              restoreWarning(databasePath, datafile)) != CRestoreManagerDlg::Restored)
        return false;

    sDBFileInfo restored;
    if (!CDataFile::readFileHeader(databasePath, &restored))
        return false;
    const bool sameGuard =
        readable && restored.accessMode == replaced.accessMode && restored.password == replaced.password;
    return sameGuard || askDatabasePassword(restored, datafile, parent);
}

void settleInterruptedRestore(const QString& databasePath, CAppSettings* settings, QWidget* parent)
{
    const std::optional<InterruptedRestore> restore = replayRestoreJournal(databasePath, keepVersionReplacedByRestore);
    if (!restore)
        return;

    const QString name = nameOf(databasePath);
    QString text = translateText("%1 was being restored from a copy when the program stopped.").arg(name) + "\r\n";
    switch (restore->end) {
    case InterruptedRestore::Finished:
        text +=
            translateText(restore->broughtPictures
                              ? "The restore has been finished: the collection and its pictures are those of the copy."
                              : "The restore has been finished: the database is that of the copy.") +
            "\r\n" + restoredCollectionSummary(databasePath);
        if (!restore->replacedKeptIn.isEmpty())
            text += "\r\n" + replacedBackedUpText(restore->replacedKeptIn);
        break;
    case InterruptedRestore::Undone:
        text += translateText(restore->broughtPictures
                                  ? "The restore has been undone: the collection and its pictures are as they were "
                                    "before it."
                                  : "The restore has been undone: the database is as it was before it.");
        if (!restore->failure.path.isEmpty()) // it was to be finished
            text += "\r\n" + restoreFailureText(restore->failure);
        if (!restore->replacedKeptIn.isEmpty())
            text += "\r\n" + translateText("The backup of the collection made before the restore stays in %1.")
                                 .arg(QDir::toNativeSeparators(restore->replacedKeptIn));
        break;
    case InterruptedRestore::Stuck:
        text += translateText("It could be neither finished nor undone. What it brought and what it replaced are kept "
                              "in %1.")
                    .arg(QDir::toNativeSeparators(restore->keptIn)) +
                "\r\n" + restoreFailureText(restore->failure);
        break;
    case InterruptedRestore::Untrusted:
        text = translateText("An interrupted restore of %1 could not be trusted, so nothing was moved:").arg(name) +
               "\r\n" + restoreFailureText(restore->failure) + "\r\n" +
               (restore->keptIn.isEmpty()
                    ? translateText("Its journal could not be put aside, so this is told again at the next open.")
                    : translateText("Its journal was put aside as %1.").arg(QDir::toNativeSeparators(restore->keptIn)));
        if (!restore->leftAsTheyAre.isEmpty()) {
            return (void)showListMessage(
                translateText("Warning"),
                fileList(text + "\r\n" + translateText("What it may have brought or replaced is left as it is in:"),
                         restore->leftAsTheyAre),
                settings, parent);
        }
        break;
    }
    const bool settled = restore->end == InterruptedRestore::Finished || restore->end == InterruptedRestore::Undone;
    showInfoMessage(translateText(settled ? "Message" : "Warning"), text, settings, parent);
}

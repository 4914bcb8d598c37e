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

// Says so when another program has the collection open.
bool refusesRestoreInUse(const QString& databasePath, CAppSettings* settings, QWidget* parent)
{
    const std::optional<CollectionLock::Holder> holder = otherHolderOf(databasePath);
    if (!holder)
        return false;
    showInfoMessage(translateText("Error"),
                    translateText("Can't restore the database!") + "\r\n" +
                        translateText("%1 is %2.").arg(nameOf(databasePath), describeHolder(*holder)),
                    settings, parent);
    return true;
}

} // namespace

bool askToOpenInUse(const QString& databasePath, CAppSettings* settings, QWidget* parent)
{
    const std::optional<CollectionLock::Holder> holder = otherHolderOf(databasePath);
    if (!holder)
        return true;
    const QString text = translateText("%1 is %2.").arg(nameOf(databasePath), describeHolder(*holder)) + "\r\n" +
                         translateText("Read-only, nothing can be saved to it.");
    return askWithButtons(translateText("Warning"), text, translateText("Open read-only"), settings, parent) ==
           CInfoDlg::Accepted;
}

bool mayRestoreOver(const QString& databasePath, bool passwordGiven, CDataFile* datafile, QWidget* parent)
{
    if (refusesRestoreInUse(databasePath, datafile->settings, parent))
        return false;
    const bool isOpenHere = !datafile->isNoDocument() && isSamePath(databasePath, datafile->databasePath());
    sDBFileInfo replaced;
    return passwordGiven || isOpenHere || !CDataFile::readFileHeader(databasePath, &replaced) ||
           askDatabasePassword(replaced, datafile, parent);
}

bool restoreVersionOver(const QString& databasePath, const QString& message, bool passwordGiven, CDataFile* datafile,
                        QWidget* parent)
{
    if (!mayRestoreOver(databasePath, passwordGiven, datafile, parent))
        return false;
    sDBFileInfo replaced;
    const bool readable = CDataFile::readFileHeader(databasePath, &replaced);
    const auto mayReplace = [&] { return !refusesRestoreInUse(databasePath, datafile->settings, parent); };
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

void completeInterruptedRestore(const QString& databasePath, CAppSettings* settings, QWidget* parent)
{
    // By InterruptedRestore::End.
    static constexpr const char* kEnds[] = {
        "The restore has been finished: the collection and its pictures are those of the copy.",
        "The restore has been undone: the collection and its pictures are as they were before it.",
        "It could be neither finished nor undone. What it brought and what it replaced are kept in %1.",
    };
    // Asking for the holder costs the lock a moment, so only where a journal lies.
    if (!QFileInfo::exists(restoreJournalPath(databasePath)) || otherHolderOf(databasePath))
        return;
    const std::optional<InterruptedRestore> restore = completeInterruptedRestoreOf(databasePath);
    if (!restore)
        return;

    const bool stuck = restore->end == InterruptedRestore::Stuck;
    QString end = translateText(kEnds[restore->end]);
    if (stuck)
        end = end.arg(QDir::toNativeSeparators(restore->keptIn));
    const QString text =
        translateText("%1 was being restored from a copy when the program stopped.").arg(nameOf(databasePath)) +
        "\r\n" + end;
    showInfoMessage(translateText(stuck ? "Warning" : "Message"), text, settings, parent);
}

#include "controller/CollectionAccess.h"

#include "backup/RestoreManagerDlg.h"
#include "controller/DatabasePassword.h"
#include "database/DataFile.h"
#include "dialogs/MessageBoxes.h"
#include "settings/Translation.h"
#include "support/Files.h"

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
    if (const std::optional<CollectionLock::Holder> holder = otherHolderOf(databasePath)) {
        showInfoMessage(translateText("Error"),
                        translateText("Can't restore the database!") + "\r\n" +
                            translateText("%1 is %2.").arg(nameOf(databasePath), describeHolder(*holder)),
                        datafile->settings, parent);
        return false;
    }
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
    if (CRestoreManagerDlg::execRestoreDialog(datafile->settings, databasePath, message, parent) !=
        CRestoreManagerDlg::Restored)
        return false;

    sDBFileInfo restored;
    if (!CDataFile::readFileHeader(databasePath, &restored))
        return false;
    const bool sameGuard =
        readable && restored.accessMode == replaced.accessMode && restored.password == replaced.password;
    return sameGuard || askDatabasePassword(restored, datafile, parent);
}

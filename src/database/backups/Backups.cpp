#include "database/DataFile.h"

#include "database/backups/BackupCopy.h"

#include "database/FolderProgress.h"
#include "dialogs/MessageBoxes.h"
#include "platform/AtomicFile.h"
#include "settings/AppSettings.h"
#include "settings/Translation.h"
#include "support/FileSizes.h"
#include "support/Files.h"

#include <QDir>
#include <QRegularExpression>

// A backup is a folder "<name>.kz<number>" that holds the database as "<name>.kz" and its pictures in "<name>".

namespace {

const QLatin1String kExtension(".kz");

QString slotPath(const QString& folder, const QString& name, int number)
{
    return folder + name + kExtension + QString::number(number);
}

QString withFinalSlash(const QString& folder)
{
    return folder.endsWith('/') || folder.endsWith('\\') ? folder : folder + '/';
}

QString normalized(QString path)
{
    return path.replace('\\', '/').replace("//", "/");
}

bool refuse(const char* message, CAppSettings* settings)
{
    showInfoMessage(translateText("Error"), translateText(message), settings, nullptr);
    return false;
}

bool refuseFolder(CAppSettings* settings)
{
    return refuse("Wrong backup folder!", settings);
}

bool reportFailure(const FileFailure& failure, CAppSettings* settings)
{
    showFileFailure(translateText("Can't create Backup!"), failure, settings, nullptr);
    return false;
}

// A copy must not lie among the pictures that it copies, nor take the place of a folder that the database is in.
bool isWrongPlace(const QString& backup, const QString& database)
{
    const QString images = imagesFolderOf(database);
    return backup.startsWith(normalized(images + '/'), Qt::CaseInsensitive) ||
           folderRelation(backup, images) != FolderRelation::Separate;
}

// Each of these fills `failure` when it fails, while what it wrote is still there to tell the cause.
bool copyPictures(const QString& database, const QString& backup, const QString& name, CAppSettings* settings,
                  FileFailure* failure)
{
    const QString pictures = imagesFolderOf(database);
    const QString copy = backup + '/' + name;
    if (copyFolderWithProgress(pictures, copy, settings))
        return true;
    *failure = failureAt(copy, folderSize(pictures).bytes);
    return false;
}

bool copyDatabase(const QString& database, const QString& backup, const QString& name, FileFailure* failure)
{
    if (QDir().mkpath(backup))
        return copyToOwnedFile(database, backup + '/' + name + kExtension, failure);
    *failure = failureAt(backup);
    return false;
}

// Makes `fresh` the first of the slots; the others move up and the last is dropped.
bool rotate(const QString& fresh, const QStringList& slotPaths, FileFailure* failure)
{
    removeFolderWithProgress(slotPaths.last());
    for (int i = slotPaths.size() - 2; i >= 0; --i)
        QDir().rename(slotPaths[i], slotPaths[i + 1]);
    if (QDir().rename(fresh, slotPaths.first()))
        return true;
    *failure = failureAt(slotPaths.first());
    return false;
}

} // namespace

bool CDataFile::isBackupDue()
{
    if (settings->backupCount <= 0 || isNoDocument() || isEmpty())
        return false;
    settings->backupFolder = withFinalSlash(settings->backupFolder);

    const QRegularExpression slotName(
        QRegularExpression::anchoredPattern(QRegularExpression::escape(doc.fileName + kExtension) + "[0-9]+"));
    const QFileInfoList entries = folderEntries(normalized(settings->backupFolder));
    // Not only the latest counts: one copy dated in the future would make every opening rotate.
    return std::none_of(entries.begin(), entries.end(), [&slotName](const QFileInfo& entry) {
        return entry.fileName().contains(slotName) && entry.isDir() && !entry.isSymLink() &&
               entry.lastModified().date() == QDate::currentDate();
    });
}

bool CDataFile::createBackup(QString* writtenTo)
{
    if (isNoDocument())
        return false;

    const QString database = databasePath();
    const QString name = doc.fileName;
    const QString folder = normalized(withFinalSlash(settings->backupFolder));
    QStringList slotPaths;
    for (int number = 0; number < std::max(settings->backupCount, 1); ++number)
        slotPaths.append(slotPath(folder, name, number));
    if (std::any_of(slotPaths.cbegin(), slotPaths.cend(),
                    [&database](const QString& slot) { return isWrongPlace(slot, database); }))
        return refuseFolder(settings);

    // No older copy is touched before the new one is complete.
    const QString fresh = folder + '.' + name + ".incomplete";
    FileFailure failure{fresh, {}, 0};
    if (removeFolderRecursively(fresh) && copyPictures(database, fresh, name, settings, &failure) &&
        copyDatabase(database, fresh, name, &failure) && rotate(fresh, slotPaths, &failure)) {
        if (writtenTo)
            *writtenTo = slotPaths.first();
        return true;
    }
    removeFolderRecursively(fresh);
    // The user knows the copy by the name it would have had.
    if (failure.path.startsWith(fresh))
        failure.path.replace(0, fresh.size(), slotPaths.first());
    return reportFailure(failure, settings);
}

bool CDataFile::createBackupIn(const QString& folder, QString* writtenTo, bool* withoutPictures)
{
    return !isNoDocument() && createBackupOfFile(databasePath(), folder, writtenTo, withoutPictures);
}

bool CDataFile::createBackupOfFile(const QString& file, const QString& folder, QString* writtenTo,
                                   bool* withoutPictures)
{
    QString backup;
    FileFailure failure;
    const BackupCopy copy = writeBackupCopy(file, folder, settings, &backup, &failure);
    switch (copy) {
    case BackupCopy::WrongPlace:
        return refuseFolder(settings);
    case BackupCopy::Failed:
        return reportFailure(failure, settings);
    case BackupCopy::WithoutPictures:
        // The copy of the items stays, as it is worth keeping: the user must know where, and that it lacks them.
        showFileFailure(
            translateText("The items were backed up to %1, but without their pictures.")
                .arg(QDir::toNativeSeparators(backup + '/' + QFileInfo(backup).completeBaseName() + kExtension)),
            failure, settings, nullptr);
        break;
    case BackupCopy::Whole:
        break;
    }
    if (writtenTo)
        *writtenTo = backup;
    if (withoutPictures)
        *withoutPictures = copy == BackupCopy::WithoutPictures;
    return true;
}

BackupCopy writeBackupCopy(const QString& file, const QString& folder, CAppSettings* settings, QString* writtenTo,
                           FileFailure* failure)
{
    constexpr int kHex = 16;
    const QString name = QFileInfo(file).baseName() + '_' + QString::number(QDateTime::currentSecsSinceEpoch(), kHex);
    // A copy made within the same second has the same name: it is not written into, nor is a link there, which is
    // replaced as the program's own name.
    QString backup;
    for (int number = 0; backup.isEmpty(); ++number) {
        const QString candidate = normalized(slotPath(folder + '/', name, number));
        if (isWrongPlace(candidate, file))
            return BackupCopy::WrongPlace;
        if (QFileInfo(candidate).isSymLink() && !QFile::remove(candidate)) {
            *failure = failureAt(candidate);
            return BackupCopy::Failed;
        }
        if (!QFileInfo::exists(candidate))
            backup = candidate;
    }
    *writtenTo = backup;

    // The items are worth keeping even when their pictures cannot be copied; pictures without the items are not.
    FileFailure picturesFailure;
    const bool picturesCopied = copyPictures(file, backup, name, settings, &picturesFailure);
    if (!picturesCopied)
        removeFolderRecursively(backup + '/' + name); // restoring a part of them would delete the rest
    if (!copyDatabase(file, backup, name, failure)) {
        removeFolderRecursively(backup);
        return BackupCopy::Failed;
    }
    if (picturesCopied)
        return BackupCopy::Whole;
    *failure = picturesFailure;
    return BackupCopy::WithoutPictures;
}

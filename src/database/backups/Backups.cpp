#include "database/DataFile.h"

#include "database/backups/BackupCopy.h"

#include "database/FolderProgress.h"
#include "dialogs/MessageBoxes.h"
#include "platform/AtomicFile.h"
#include "platform/TemporaryFolder.h"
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
    return copyToOwnedFile(database, backup + '/' + name + kExtension, failure);
}

// The mark that a backup was made before a restore, in its folder: the first line, then the moment at which the
// database of the backup restored then was written, in UTC.
const QLatin1String kBeforeRestoreNote("made-before-restore.txt");
const QLatin1String kBeforeRestoreMark("CuratorixSuite backup made before a restore");
constexpr qint64 kMostNoteBytes = 4096;

// The third line names what was restored; a note without it was made before the restore of a backup.
const QLatin1String kRestoredVersion("version");

bool writeBeforeRestoreNote(const QString& backup, const QDateTime& restored, RestoredCopy copy, FileFailure* failure)
{
    const QString kind = copy == RestoredCopy::Version ? QString(kRestoredVersion) : QStringLiteral("backup");
    const QByteArray note =
        QString(kBeforeRestoreMark + '\n' + restored.toUTC().toString(Qt::ISODate) + '\n' + kind + '\n').toUtf8();
    return writeOwnedFile(backup + '/' + kBeforeRestoreNote, note, failure);
}

// The user knows a copy by the name it was to have, not by the one it was filled under.
void nameAsPlaced(FileFailure* failure, const QString& filled, const QString& placed)
{
    if (failure->path.startsWith(filled))
        failure->path.replace(0, filled.size(), placed);
}

// Makes the filled folder the first of the slots; the others move up and the last is dropped.
bool rotate(TemporaryFolder& fresh, const QStringList& slotPaths, FileFailure* failure)
{
    removeFolderWithProgress(slotPaths.last());
    for (int i = slotPaths.size() - 2; i >= 0; --i)
        QDir().rename(slotPaths[i], slotPaths[i + 1]);
    return fresh.place(slotPaths.first(), failure);
}

// A backup that the program made by itself, and may drop: `age` orders them.
struct OwnBackup {
    QString folder;
    QDateTime age;
};

QList<OwnBackup> ownBackupsOf(const QString& folder, const QString& name)
{
    const QRegularExpression daily(
        QRegularExpression::anchoredPattern(QRegularExpression::escape(name + kExtension) + "[0-9]+"));
    const QRegularExpression stamped(
        QRegularExpression::anchoredPattern(QRegularExpression::escape(name) + "_[0-9a-f]+\\.kz[0-9]+"));
    QList<OwnBackup> backups;
    for (const QFileInfo& entry : folderEntries(folder)) {
        if (!entry.isDir() || entry.isSymLink())
            continue;
        const bool isDaily =
            daily.match(entry.fileName()).hasMatch() && QFileInfo(entry.filePath() + '/' + name + kExtension).isFile();
        if (isDaily || (stamped.match(entry.fileName()).hasMatch() && restoreThatBackupPreceded(entry.filePath())))
            backups.append({entry.filePath(), entry.lastModified()});
    }
    return backups;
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
    const int count = std::max(settings->backupCount, 1);
    QStringList slotPaths;
    for (int number = 0; number < count; ++number)
        slotPaths.append(slotPath(folder, name, number));
    if (std::any_of(slotPaths.cbegin(), slotPaths.cend(),
                    [&database](const QString& slot) { return isWrongPlace(slot, database); }))
        return refuseFolder(settings);

    // No older copy is touched before the new one is complete.
    FileFailure failure{folder, {}, 0};
    if (!QDir().mkpath(folder))
        return reportFailure(failureAt(folder), settings);
    removeStoppedBackups(folder);
    TemporaryFolder fresh(folder, FolderUse::Backup);
    if (!fresh.isMade())
        return reportFailure({folder, qt_error_string(fresh.error()), fresh.error()}, settings);
    const QString filled = fresh.path();
    if (copyPictures(database, filled, name, settings, &failure) && copyDatabase(database, filled, name, &failure) &&
        rotate(fresh, slotPaths, &failure)) {
        pruneBackups(folder, name, count, slotPaths.first());
        if (writtenTo)
            *writtenTo = slotPaths.first();
        return true;
    }
    nameAsPlaced(&failure, filled, slotPaths.first());
    return reportFailure(failure, settings);
}

BackupOutcome CDataFile::createBackupIn(const QString& folder, QString* writtenTo)
{
    if (isNoDocument())
        return {};
    return createBackupOfFile(databasePath(), folder, writtenTo);
}

BackupOutcome CDataFile::createBackupOfFile(const QString& file, const QString& folder, QString* writtenTo)
{
    const BackupOutcome outcome = writeBackupCopy(file, folder, settings);
    if (outcome && writtenTo)
        *writtenTo = outcome.writtenTo;
    return outcome;
}

void showBackupProblem(const BackupOutcome& outcome, CAppSettings* settings, QWidget* parent)
{
    switch (outcome.copy) {
    case BackupCopy::WrongPlace:
        showInfoMessage(translateText("Error"), translateText("Wrong backup folder!"), settings, parent);
        break;
    case BackupCopy::Failed:
        showFileFailure(translateText("Can't create Backup!"), outcome.failure, settings, parent);
        break;
    case BackupCopy::WithoutPictures:
        // The copy of the items stays, as it is worth keeping: the user must know where, and that it lacks them.
        showFileFailure(
            translateText("The items were backed up to %1, but without their pictures.")
                .arg(QDir::toNativeSeparators(outcome.writtenTo + '/' +
                                              QFileInfo(outcome.writtenTo).completeBaseName() + kExtension)),
            outcome.failure, settings, parent);
        break;
    case BackupCopy::Whole:
        break;
    }
}

BackupOutcome writeBackupCopy(const QString& file, const QString& folder, CAppSettings* settings,
                              const QDateTime& beforeRestoreOf, RestoredCopy restored)
{
    constexpr int kHex = 16;
    const QString name = QFileInfo(file).baseName() + '_' + QString::number(QDateTime::currentSecsSinceEpoch(), kHex);
    const bool wholeOnly = beforeRestoreOf.isValid();
    BackupOutcome outcome;
    // A copy made within the same second has the same name: nothing that lies at a name, a link of the user's among
    // them, is written into or removed; the copy takes the next number.
    const auto freeName = [&](int* number) -> std::optional<QString> {
        for (;; ++*number) {
            const QString candidate = normalized(slotPath(folder + '/', name, *number));
            if (isWrongPlace(candidate, file))
                return std::nullopt;
            if (!holdsEntry(candidate))
                return candidate;
        }
    };
    int number = 0;
    std::optional<QString> backup = freeName(&number);
    if (!backup) {
        outcome.copy = BackupCopy::WrongPlace;
        return outcome;
    }
    if (backup->isEmpty())
        return outcome;
    if (!QDir().mkpath(normalized(folder))) {
        outcome.failure = failureAt(*backup);
        return outcome;
    }
    removeStoppedBackups(normalized(folder));
    TemporaryFolder fresh(normalized(folder), FolderUse::Backup);
    if (!fresh.isMade()) {
        outcome.failure = {*backup, qt_error_string(fresh.error()), fresh.error()};
        return outcome;
    }
    const QString filled = fresh.path();

    // The items are worth keeping even when their pictures cannot be copied; pictures without the items are not.
    FileFailure picturesFailure;
    const bool picturesCopied = copyPictures(file, filled, name, settings, &picturesFailure);
    nameAsPlaced(&picturesFailure, filled, *backup);
    if (!picturesCopied && wholeOnly) {
        outcome.copy = BackupCopy::WithoutPictures;
        outcome.failure = picturesFailure;
        return outcome;
    }
    // Restoring a part of them would delete the rest: a copy whose part cannot be taken away is no copy.
    const bool partGone = picturesCopied || removeFolderRecursively(filled + '/' + name);
    if (!partGone)
        outcome.failure = picturesFailure;
    bool placed = partGone && copyDatabase(file, filled, name, &outcome.failure) &&
                  (!wholeOnly || writeBeforeRestoreNote(filled, beforeRestoreOf, restored, &outcome.failure));
    // Another copy may have taken the name meanwhile.
    QString target = *backup;
    while (placed && !fresh.place(target, &outcome.failure)) {
        ++number;
        const bool taken = outcome.failure.error == EEXIST || outcome.failure.error == ENOTEMPTY;
        backup = taken ? freeName(&number) : std::nullopt;
        placed = backup && !backup->isEmpty();
        if (placed)
            target = *backup;
    }
    if (!placed) {
        nameAsPlaced(&outcome.failure, filled, target);
        outcome.copy = BackupCopy::Failed;
        return outcome;
    }
    outcome.writtenTo = target;
    if (picturesCopied) {
        outcome.copy = BackupCopy::Whole;
        outcome.failure = {};
    } else {
        outcome.copy = BackupCopy::WithoutPictures;
        outcome.failure = picturesFailure;
    }
    return outcome;
}

void removeStoppedBackups(const QString& folder)
{
    removeLeftoverFolders(folder, FolderUse::Backup);
}

std::optional<BeforeRestore> restoreThatBackupPreceded(const QString& backupFolder)
{
    QFile note;
    if (!openOwnedFile(backupFolder + '/' + kBeforeRestoreNote, note))
        return std::nullopt;
    const QStringList lines = QString::fromUtf8(note.read(kMostNoteBytes)).split('\n');
    if (lines.size() < 2 || lines.first() != kBeforeRestoreMark)
        return std::nullopt;
    const QDateTime restored = QDateTime::fromString(lines[1], Qt::ISODate);
    return BeforeRestore{restored.isValid() ? restored.toLocalTime() : QDateTime(),
                         lines.size() > 2 && lines[2] == kRestoredVersion ? RestoredCopy::Version
                                                                          : RestoredCopy::Backup};
}

QString beforeRestoreText(const QString& backupFile)
{
    const std::optional<BeforeRestore> before = restoreThatBackupPreceded(QFileInfo(backupFile).absolutePath());
    if (!before)
        return {};
    if (!before->restored.isValid())
        return translateText("Made before a restore");
    return translateText(before->copy == RestoredCopy::Version ? "Made before the restore of the version of %1"
                                                               : "Made before the restore of the backup of %1")
        .arg(before->restored.toString("yyyy-MM-dd  hh:mm:ss"));
}

void pruneBackups(const QString& folder, const QString& name, int count, const QString& kept)
{
    // With backups off the program makes none by itself, and so removes none that it made before.
    if (count <= 0)
        return;
    QList<OwnBackup> backups = ownBackupsOf(folder, name);
    std::stable_sort(backups.begin(), backups.end(),
                     [](const OwnBackup& a, const OwnBackup& b) { return a.age > b.age; });
    int left = count - 1; // beside the one kept
    for (const OwnBackup& backup : qAsConst(backups)) {
        if (QFileInfo(backup.folder) == QFileInfo(kept))
            continue;
        if (left > 0)
            --left;
        else if (!removeFolderWithProgress(backup.folder))
            qWarning("The old backup %s could not be removed", qUtf8Printable(backup.folder));
    }
}

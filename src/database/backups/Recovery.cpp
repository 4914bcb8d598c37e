#include "database/DataFile.h"

#include "database/backups/BackupCopy.h"
#include "database/backups/RestoreJournal.h"
#include "database/images/PicturePlace.h"
#include "dialogs/FileDialogs.h"
#include "dialogs/MessageBoxes.h"
#include "platform/AtomicFile.h"
#include "settings/AppSettings.h"
#include "settings/Translation.h"
#include "support/FileSizes.h"
#include "support/Files.h"

#include <QDataStream>
#include <QDateTime>
#include <QDebug>
#include <QDir>

#include <optional>

namespace {

constexpr int kMaxNameNumber = 1000000;

// The identifier in the file's head; empty when that cannot be read.
QString identifierOf(const QString& file)
{
    sDBFileInfo info;
    return CDataFile::readFileHeader(file, &info) ? info.cfuid : QString();
}

QStringList databasesWithIdentifier(const QStringList& known, const QString& identifier)
{
    QStringList matches;
    for (const QString& path : known) {
        const auto isThisFile = [&path](const QString& match) { return isSameFile(match, path); };
        if (identifierOf(path) == identifier && std::none_of(matches.cbegin(), matches.cend(), isThisFile))
            matches.append(path);
    }
    return matches;
}

// The name of the database that a backup holds. A time-stamped copy adds "_" and the moment it was made, in
// lower-case hexadecimal seconds; only such a moment comes off, so that an "_" of the name itself stays.
QString databaseNameOf(const QString& backupFile)
{
    constexpr qint64 kEarliestStamp = 1000000000; // September 2001
    constexpr qint64 kClockSlack = 24 * 60 * 60;
    constexpr int kHex = 16;

    const QString name = QFileInfo(backupFile).baseName();
    const int cut = name.lastIndexOf('_');
    const QString stamp = name.mid(cut + 1);
    const bool isHex = !stamp.isEmpty() && std::all_of(stamp.begin(), stamp.end(), [](QChar c) {
        return QLatin1String("0123456789abcdef").contains(c);
    });
    const qint64 seconds = isHex ? stamp.toLongLong(nullptr, kHex) : 0;
    const bool isStamp =
        cut > 0 && seconds >= kEarliestStamp && seconds <= QDateTime::currentSecsSinceEpoch() + kClockSlack;
    return isStamp ? name.left(cut) : name;
}

// A database path in the folder that is not taken; empty when there is none.
QString freeDatabasePath(const QString& folder, const QString& name)
{
    for (int number = 0; number < kMaxNameNumber && !name.isEmpty(); ++number) {
        const QString base = QDir(folder).filePath(number == 0 ? name : name + QString::number(number));
        // Nor a name whose pictures another database there would take as its own.
        if (!holdsEntry(base) && !holdsEntry(base + ".kz") && databasesSharingPictures(base + ".kz").isEmpty())
            return base + ".kz";
    }
    return {};
}

// Whether the backup brings pictures that would replace those of the database.
bool bringsPictures(const QString& backupFile, const QString& target)
{
    return QFileInfo::exists(imagesFolderOf(backupFile)) &&
           folderRelation(imagesFolderOf(backupFile), imagesFolderOf(target)) != FolderRelation::Same;
}

// Why the backup may not replace the database and its pictures: none when it may. Asked before anything is written,
// so that a refused restore leaves no copy of the collection behind either.
std::optional<FileFailure> replacingRefusal(const QString& backupFile, const QString& target, CAppSettings* settings)
{
    const QString backupImages = imagesFolderOf(backupFile);
    const QString images = imagesFolderOf(target);
    if (!bringsPictures(backupFile, target))
        return std::nullopt; // a backup that has no pictures of its own leaves those of the database
    if (folderRelation(backupImages, images) == FolderRelation::Nested)
        return FileFailure{backupImages,
                           QStringLiteral("The pictures of the backup lie inside those of the database.")};
    // A picture folder that lies outside the collection is not its to replace, unless the user said so at its opening.
    if (const PicturesOutside outside = picturesOutside(target);
        (!outside.folderPlace.isEmpty() || !outside.sharingDatabases.isEmpty()) &&
        (!settings || rememberedPictureAnswer(target, outside, *settings) != PictureAnswer::Own))
        return FileFailure{images, translateText("Nothing was restored, since %1: the restore would replace those "
                                                 "pictures.")
                                       .arg(readOnlyCause(outside))};
    return std::nullopt;
}

// Replaces the database and its pictures together, or neither. `leftMidway` is set when it could do neither.
bool replaceDatabase(const QString& backupFile, const QString& target, const QString& keptIn, CAppSettings* settings,
                     FileFailure* failure, bool* leftMidway)
{
    qDebug().noquote() << imagesFolderOf(backupFile) + " ### " + imagesFolderOf(target);
    const QString pictures = bringsPictures(backupFile, target) ? imagesFolderOf(backupFile) : QString();
    return restoreCollection(target, {backupFile, pictures, false, keptIn}, settings, {}, failure, leftMidway);
}

} // namespace

bool backUpReplaced(const QString& target, const QString& restoredFrom, RestoredCopy restored, CAppSettings* settings,
                    QString* keptIn, FileFailure* failure)
{
    const BackupOutcome outcome =
        writeBackupCopy(target, settings->backupFolder, settings, QFileInfo(restoredFrom).lastModified(), restored);
    FileFailure notKept = outcome.failure;
    switch (outcome.copy) {
    case BackupCopy::Whole:
        *keptIn = outcome.writtenTo;
        return true;
    case BackupCopy::WithoutPictures:
        break;
    case BackupCopy::WrongPlace:
        notKept = {settings->backupFolder,
                   QStringLiteral("The backup folder lies among the pictures of the collection.")};
        break;
    case BackupCopy::Failed:
        break;
    }
    keptIn->clear();
    if (failure)
        *failure = {{},
                    translateText("The collection that the restore would replace could not be backed up first, and "
                                  "nothing was replaced.") +
                        '\n' + fileFailureText(notKept)};
    return false;
}

bool replaceBackedUp(const QString& target, const QString& restoredFrom, RestoredCopy restored, CAppSettings* settings,
                     const std::function<bool(const QString& keptIn, bool* leftMidway)>& replace, QString* keptIn,
                     FileFailure* failure)
{
    QString backup;
    if (QFileInfo::exists(target) && !backUpReplaced(target, restoredFrom, restored, settings, &backup, failure))
        return false;
    // A restore that stopped midway has not left all of the collection as it was: the copy made first stays, and is
    // told. One that replaced nothing needs no copy, which would only fill the disk at each try.
    if (bool leftMidway = false; !replace(backup, &leftMidway)) {
        if (leftMidway && keptIn)
            *keptIn = backup;
        else if (!leftMidway && !backup.isEmpty() && !removeFolderRecursively(backup))
            qWarning("%s could not be removed", qUtf8Printable(backup));
        return false;
    }
    if (keptIn)
        *keptIn = backup;
    // It counts among the backups that the program makes by itself, of which the oldest go.
    if (!backup.isEmpty())
        pruneBackups(QFileInfo(backup).absolutePath(), QFileInfo(target).baseName(), settings->backupCount, backup);
    return true;
}

bool CDataFile::readsWhole(const QString& path, CAppSettings* settings)
{
    QFile file;
    QDataStream in(&file);
    return openToRead(path, file) && CDataFile(nullptr, settings).load(in, {}, {}) == LOAD_OK;
}

CDataFile::RESTORE_RESULT CDataFile::restoreBackupTo(const QString& backupFile, QString* restoredPath,
                                                     const RestoreCheck& mayReplace, FileFailure* failure,
                                                     QString* replacedKeptIn)
{
    const auto fail = [failure](const QString& path, const char* cause) {
        if (failure)
            *failure = {path, QString::fromLatin1(cause)};
        return RESTORE_FAILED;
    };
    const QString identifier = identifierOf(backupFile);
    if (identifier.isEmpty() || !readsWhole(backupFile, settings))
        return fail(backupFile, "The backup cannot be read whole.");

    const QStringList matches = databasesWithIdentifier(settings->knownDatabases, identifier);
    const auto isOpen = [this](const QString& path) { return !isNoDocument() && isSameFile(path, databasePath()); };
    QString target;
    if (matches.isEmpty()) {
        const QString folder =
            askFolder(nullptr, translateText("Select path to recovery of %1").arg(databaseNameOf(backupFile)), {});
        if (folder.isEmpty())
            return RESTORE_CANCELLED;
        target = freeDatabasePath(folder, databaseNameOf(backupFile));
    } else if (std::any_of(matches.begin(), matches.end(), isOpen))
        target = databasePath();
    else if (matches.size() == 1)
        target = matches.first();
    else
        return RESTORE_AMBIGUOUS;

    // Without a base name the images folder would be the folder that the database is in.
    if (QFileInfo(target).baseName().isEmpty())
        return fail(target, "The database has no name for its pictures folder.");
    if (isSameFile(target, backupFile))
        return fail(target, "The backup is the database itself.");
    // Held to the end, so that no program opens the collection while it is replaced.
    std::unique_ptr<CollectionLock> held;
    if (mayReplace && !mayReplace(target, held))
        return RESTORE_CANCELLED;
    if (const std::optional<FileFailure> refusal = replacingRefusal(backupFile, target, settings)) {
        if (failure)
            *failure = *refusal;
        return RESTORE_FAILED;
    }
    const auto replace = [&](const QString& keptIn, bool* leftMidway) {
        return replaceDatabase(backupFile, target, keptIn, settings, failure, leftMidway);
    };
    if (!replaceBackedUp(target, backupFile, RestoredCopy::Backup, settings, replace, replacedKeptIn, failure))
        return RESTORE_FAILED;

    if (matches.isEmpty())
        settings->addKnownDatabase(target, false);
    if (restoredPath)
        *restoredPath = target;
    return RESTORE_OK;
}

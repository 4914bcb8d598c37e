#pragma once

#include "database/backups/BackupCopy.h"
#include "database/backups/RestoreJournal.h"
#include "database/file/DBFileInfo.h"

#include <QList>

class CAppSettings;
class CDataFile;

// The copies that a database can be restored from. Both lists hold readable copies only, the newest first.

// How the user knows a collection: by its name, or by its file's name where the file's head does not read.
[[nodiscard]] QString collectionNameOf(const QString& databasePath);

// The words of the backup commands, each naming the collection it acts on: the title of the folder choice, and what
// was written.
[[nodiscard]] QString backupTitle(const QString& collectionName);
// A copy whose pictures could not be copied holds the items alone.
[[nodiscard]] QString backupWrittenText(const QString& collectionName, const QString& backupPath,
                                        bool withoutPictures = false);
[[nodiscard]] QString restoredText(const QString& databasePath);

// What restoring over `target` replaces, as a warning: the open database, another one by its name, or nothing.
[[nodiscard]] QString restoreWarning(const QString& target, const CDataFile* open);

// The versions of a database are "<file>.000" to "<file>.013".
constexpr int kVersionCount = 14;
[[nodiscard]] QString versionCopyPath(const QString& databasePath, int slot);

// The database files in the backups directly under `folder`.
[[nodiscard]] QList<sDBFileInfo> findBackups(const QString& folder, CAppSettings* settings);

// The earlier versions that saving keeps beside a database.
[[nodiscard]] QList<sDBFileInfo> findVersions(const QString& databasePath, CAppSettings* settings);

// What a version restore did with the database that it replaced.
struct ReplacedDatabase {
    QString backedUpTo;    // the folder of its backup; empty when there was no database to replace
    bool readable = false; // it read whole, so that the Backup Manager offers its backup
};

// Puts a version in the place of the database, in one step, and only if all of it reads. The collection that it
// replaces is backed up first as a backup restore backs it up, or nothing is replaced: the version ".000" that a sound
// database also becomes lasts only to the next save. A restore that fails leaves the database and every version where
// they were, and says why.
[[nodiscard]] bool restoreVersion(const QString& versionPath, const QString& databasePath, CAppSettings* settings,
                                  FileFailure* failure = nullptr, ReplacedDatabase* replaced = nullptr);

// Keeps the database that a restore replaced among the versions, as a save keeps the one it replaces: what restores,
// and the replay of their journals, hand on as their KeepVersion. Why it is not the version ".000", if so.
[[nodiscard]] std::optional<FileFailure>
keepVersionReplacedByRestore(const QString& replaced, const QString& databasePath, qint64 referenceTime);

// Why a restore failed or was refused, for the user: the path, and what the system or the restore found there.
[[nodiscard]] QString restoreFailureText(const FileFailure& failure);

// What a restore left at this path, for the user: "It holds 2 items and has no password."
[[nodiscard]] QString restoredCollectionSummary(const QString& databasePath);

// What a finished restore tells the user: where the copy was put, what the collection is now, its password with it,
// and the backup's folder where what it replaced is kept, to be taken back. A version may replace a database that does
// not read, whose backup the Backup Manager does not offer.
[[nodiscard]] QString replacedBackedUpText(const QString& backupFolder);
[[nodiscard]] QString restoreFinishedText(RestoredCopy copy, const QString& databasePath, const QString& replacedKeptIn,
                                          bool replacedReads = true);

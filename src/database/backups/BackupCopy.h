#pragma once

#include "platform/AtomicFile.h"

#include <QDateTime>
#include <QString>

#include <functional>
#include <optional>

class CAppSettings;
class QWidget;

// What became of a time-stamped backup copy. Written to no file.
enum class BackupCopy {
    Whole,
    WithoutPictures, // the items are there, their pictures could not be copied: see the failure
    WrongPlace,      // the folder lies among the pictures that it would copy; nothing was written
    Failed,          // nothing is left of it: see the failure
};

// What a restore puts in the place of a collection: a backup, or one of its versions. Written to the note of a backup
// made before a restore: never rename the words that stand for them there.
enum class RestoredCopy { Backup, Version };

// What a backup command made, for the command to tell.
struct BackupOutcome {
    BackupCopy copy = BackupCopy::Failed;
    QString writtenTo;   // the copy's folder, when there is one
    FileFailure failure; // Failed and WithoutPictures: why
    // A copy is there, with its pictures or without.
    explicit operator bool() const { return copy == BackupCopy::Whole || copy == BackupCopy::WithoutPictures; }
};

// Shows what went wrong with a backup, if anything: where a copy without its pictures is, or why none was made.
void showBackupProblem(const BackupOutcome& outcome, CAppSettings* settings, QWidget* parent);

// Writes a time-stamped copy of the database `file` and its pictures into a folder of its own in `folder`, under a
// name that no other copy there has, and shows no message. The copy is filled under a name of the program's own making
// and takes its name only when it is whole, so that a program that stops leaves only what the next backup removes.
// A copy made before the restore of the backup whose database was written at `beforeRestoreOf` says so, and is made
// whole or not at all: its pictures are what the restore replaces.
[[nodiscard]] BackupOutcome writeBackupCopy(const QString& file, const QString& folder, CAppSettings* settings,
                                            const QDateTime& beforeRestoreOf = {},
                                            RestoredCopy restored = RestoredCopy::Backup);

// Removes what backups that a stopped program was filling left in `folder`, and nothing else.
void removeStoppedBackups(const QString& folder);

// When the backup in this folder was made before a restore, when the database of the backup restored then was
// written. A backup's folder may come from anywhere: this is a text to show, not a name to act on.
struct BeforeRestore {
    QDateTime restored; // invalid where the note does not say
    RestoredCopy copy = RestoredCopy::Backup;
};
[[nodiscard]] std::optional<BeforeRestore> restoreThatBackupPreceded(const QString& backupFolder);

// "Made before the restore of the backup of 2026-12-29 10:00:00" for such a backup, given its database file; empty for
// any other.
[[nodiscard]] QString beforeRestoreText(const QString& backupFile);

// Keeps at most `count` of the backups of the database named `name` that the program makes by itself in `folder`: its
// daily copies and its copies made before restores, the newest kept, `kept` always. A time-stamped copy that the user
// asked for is never removed, and a count of 0, backups off, removes none.
void pruneBackups(const QString& folder, const QString& name, int count, const QString& kept);

// A restore replaces a collection whole: it is backed up first, with its pictures, where the backups of the settings
// are, so that the user can take it back as any backup; that backup says that it was made before the restore of
// `restoredFrom`. `keptIn` receives its folder. Where no whole copy can be made, `failure` says why, and the restore
// must replace nothing.
[[nodiscard]] bool backUpReplaced(const QString& target, const QString& restoredFrom, RestoredCopy restored,
                                  CAppSettings* settings, QString* keptIn, FileFailure* failure);

// The one way a restore replaces the collection at `target` by what `restoredFrom` holds: backs it up first, then
// `replace`s it, handing on the backup's folder. Where nothing was replaced the backup goes; where the restore stopped
// midway it stays, and `keptIn` names it; where the restore is done it counts among the backups that the preferences
// keep, and `keptIn` names it. False, with `failure`, when nothing could be backed up or the restore failed.
[[nodiscard]] bool replaceBackedUp(const QString& target, const QString& restoredFrom, RestoredCopy restored,
                                   CAppSettings* settings,
                                   const std::function<bool(const QString& keptIn, bool* leftMidway)>& replace,
                                   QString* keptIn, FileFailure* failure);

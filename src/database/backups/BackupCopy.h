#pragma once

#include "platform/AtomicFile.h"

#include <QString>

class CAppSettings;

// What became of a time-stamped backup copy. Written to no file.
enum class BackupCopy {
    Whole,
    WithoutPictures, // the items are there, their pictures could not be copied: see the failure
    WrongPlace,      // the folder lies among the pictures that it would copy; nothing was written
    Failed,          // nothing is left of it: see the failure
};

// Writes a time-stamped copy of the database `file` and its pictures into a folder of its own in `folder`, under a
// name that no other copy there has, and shows no message. `writtenTo` receives that folder.
[[nodiscard]] BackupCopy writeBackupCopy(const QString& file, const QString& folder, CAppSettings* settings,
                                         QString* writtenTo, FileFailure* failure);

// A restore replaces a collection whole: it is backed up first, with its pictures, where the backups of the settings
// are, so that the user can take it back as any backup. `keptIn` receives that backup's folder. Where no whole copy can
// be made, `failure` says why, and the restore must replace nothing.
[[nodiscard]] bool backUpReplaced(const QString& target, CAppSettings* settings, QString* keptIn, FileFailure* failure);

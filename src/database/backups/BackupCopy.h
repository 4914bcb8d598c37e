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

#pragma once

#include <QString>

#include <functional>
#include <optional>

class CAppSettings;

// A restore puts a copy in the place of a collection: its database file and, from a backup, its pictures folder. No
// single step can replace both, so the journal "<database>.restoring" beside the file, made to last before the first
// change, names what is under way. Whatever stops the program, the collection is then the old one or the restored
// one, database and pictures together: the next open finishes the restore, or undoes it.
//
// What is restored waits whole in a folder ".restoring-XXXXXX" beside the database first. Until all of it is there
// the restore is undone; from then on it is finished, each step a rename.

struct RestoreCopy {
    QString database;
    QString pictures; // empty: the collection keeps its own
    // The database that is replaced goes into the version copies, as with a save, so that the restore can be taken
    // back.
    bool keepsReplacedVersion = false;
};

// Puts the whole file `fresh` in the place of the database, keeping the replaced one among its versions. Ages count
// from `referenceTime`, the moment the replaced database was written.
using PutInPlace = std::function<bool(const QString& fresh, const QString& databasePath, qint64 referenceTime)>;

// Puts the copy in the database's place, or changes nothing. `putInPlace` is needed only for a copy that keeps the
// replaced version. Progress windows show with settings.
[[nodiscard]] bool restoreCollection(const QString& databasePath, const RestoreCopy& copy, CAppSettings* settings,
                                     const PutInPlace& putInPlace = {});

struct InterruptedRestore {
    // Written to no file.
    enum End { Finished, Undone, Stuck };
    End end = Stuck;
    QString keptIn; // when Stuck: the folder that still holds what the restore brought or replaced
};

// Finishes or undoes the restore of the collection at this path that was under way when a program stopped. Nothing
// when there was none.
[[nodiscard]] std::optional<InterruptedRestore> completeInterruptedRestore(const QString& databasePath,
                                                                           const PutInPlace& putInPlace = {});

[[nodiscard]] QString restoreJournalPath(const QString& databasePath);

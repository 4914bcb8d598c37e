#pragma once

#include "platform/AtomicFile.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class CAppSettings;

// A restore puts a copy in the place of a collection: its database file and, from a backup, its pictures folder. No
// single step can replace both, so the journal "<database>.restoring" beside the file, made to last before the first
// change, names what is under way. Whatever stops the program, the collection is then the old one or the restored
// one, database and pictures together: the next open finishes the restore, or undoes it.
//
// What is restored waits whole in a folder of the program's own making beside the database first, held while the
// restore runs (a TemporaryFolder). Until all of it is there
// the restore is undone; from then on it is finished, each step a rename.
//
// The journal and its folder may also come with a collection received from someone else. So what a journal names is
// taken only when it is what a restore of this collection leaves: a folder of that name beside the database, holding
// plain files and folders only, never a link, which would lead the renames out of the collection.

struct RestoreCopy {
    QString database;
    QString pictures; // empty: the collection keeps its own
    // The database that is replaced goes into the version copies, as with a save, so that the restore can be taken
    // back.
    bool keepsReplacedVersion = false;
    // Where the collection that is replaced was backed up first, to be told once the restore is finished.
    QString replacedKeptIn{};
};

// Keeps the file `replaced`, which held the database until the restore put a copy in its place, among the database's
// versions. Ages count from `referenceTime`, the moment the replaced database was written. Why it could not be kept,
// if so: the restore is then undone, since the replaced database would be nowhere else.
using KeepVersion = std::function<std::optional<FileFailure>(const QString& replaced, const QString& databasePath,
                                                             qint64 referenceTime)>;

// Puts the copy in the database's place, or changes nothing and says why. `keepVersion` is needed only for a copy
// that keeps the replaced version. Progress windows show with settings. An earlier restore of the collection that
// stopped is settled first, as an open would; one that cannot be settled or trusted is left as it is, with its folder,
// and nothing is restored until it is gone. `leftMidway` is set when a failure could neither finish nor undo the
// restore: the collection is then not as it was, and its folder keeps what it brought and what it replaced.
[[nodiscard]] bool restoreCollection(const QString& databasePath, const RestoreCopy& copy, CAppSettings* settings,
                                     const KeepVersion& keepVersion = {}, FileFailure* failure = nullptr,
                                     bool* leftMidway = nullptr);

struct InterruptedRestore {
    // Written to no file.
    enum End {
        Finished,
        Undone,    // see failure for why it was not finished, when it was to be
        Stuck,     // neither: see keptIn and failure
        Untrusted, // the journal is not what a restore of this collection leaves: nothing was moved
    };
    End end = Stuck;
    bool broughtPictures = false; // the copy came with pictures of its own, as a backup does
    // Finished or Undone: where the collection was backed up first, when that folder is still there. A journal may
    // come from anywhere: this is a name to show, not to act on.
    QString replacedKeptIn{};
    // Stuck: the folder that still holds what the restore brought or replaced. Untrusted: where the journal was put
    // aside, empty when it could not be.
    QString keptIn;
    // Untrusted: the folders of restores beside the collection that the journal may name, left as they are.
    QStringList leftAsTheyAre;
    FileFailure failure; // Stuck and Undone: the step that failed; Untrusted: what is wrong with the journal
};

// Finishes or undoes the restore of the collection at this path that was under way when a program stopped, then
// removes what dead restores left beside it. Nothing is told when there was none. A journal that cannot be trusted is
// put aside, so that it is not tried again, and keeps the folder that it names.
[[nodiscard]] std::optional<InterruptedRestore> replayRestoreJournal(const QString& databasePath,
                                                                     const KeepVersion& keepVersion = {});

[[nodiscard]] QString restoreJournalPath(const QString& databasePath);
// Where a journal that cannot be trusted is put aside, unless an earlier one lies there already.
[[nodiscard]] QString untrustedJournalPath(const QString& databasePath);

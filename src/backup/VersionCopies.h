#pragma once

#include "platform/AtomicFile.h"

#include <QString>

#include <optional>

// Up to fourteen earlier versions lie beside a database, as "<file>.000" to "<file>.013". The first is the version that
// the last save replaced. A version moves one slot on once it is that slot's minimum age older than the version being
// replaced, and waits for that in the work copy "<slot>.tmpkz".

// What became of a save. It failed when `failure` is set; a version that could not be kept does not fail it.
struct SaveOutcome {
    std::optional<FileFailure> failure;     // the database was not replaced
    std::optional<FileFailure> lostVersion; // the first version copy that could not be made
    bool replacedKept = false;              // the version that the save replaced is the first version now

    explicit operator bool() const { return !failure; }
};

// Keeps the present version in the slots, then puts the finished file `temporaryPath` in the database's place in one
// step. Ages count from `referenceTime`, in milliseconds since 1970.
[[nodiscard]] SaveOutcome rotateVersionCopies(const QString& databasePath, const QString& temporaryPath,
                                              qint64 referenceTime);

// Keeps the version in the file `replaced`, which the database held until a restore put another in its place, in the
// slots as a save keeps the one it replaces. Why it could not be kept as ".000", if so: no slot has changed then. An
// older version that could not move on is only logged.
[[nodiscard]] std::optional<FileFailure> keepReplacedVersion(const QString& databasePath, const QString& replaced,
                                                             qint64 referenceTime);

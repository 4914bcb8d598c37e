#pragma once

#include <QString>

// Up to fourteen earlier versions lie beside a database, as "<file>.000" to "<file>.013". The first is the version that
// the last save replaced. A version moves one slot on once it is that slot's minimum age older than the version being
// replaced, and waits for that in the work copy "<slot>.tmpkz".

// Keeps the present version in the slots, then puts the finished file `temporaryPath` in the database's place in one
// step. Ages count from `referenceTime`, in milliseconds since 1970. False when the database was not replaced; a
// version that cannot be copied does not stand in the way of the save.
[[nodiscard]] bool rotateVersionCopies(const QString& databasePath, const QString& temporaryPath, qint64 referenceTime);

#pragma once

#include "backup/VersionCopies.h"

#include <QString>

class CDataFile;

// Writes the database under its own name: to "<file>.tmp" first, which is checked and then takes the file's place, the
// replaced version going to the version copies. At every instant the path holds a whole file, the old or the new; after
// a failure it is the old. A template is the structure without the items.
[[nodiscard]] SaveOutcome writeDatabase(CDataFile& data, bool templateOnly);

// The file that a save writes first.
[[nodiscard]] QString temporaryPathOf(const QString& databasePath);

// Removes what writes that stopped midway, in this program or another, left beside the database under the program's
// own names, as "<file>.000.Ab12Cd" or "<file>.tmp". Only for a collection whose lock this program holds, so that no
// other program is writing them.
void removeLeftovers(const QString& databasePath);

// Where a copy goes for which the user chose `chosenPath`: "a/my.coins" gives "a/my_coins.kz/my_coins.kz". Empty when
// that has no name.
[[nodiscard]] QString pathOfCopy(const QString& chosenPath);

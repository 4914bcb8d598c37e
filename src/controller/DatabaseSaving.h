#pragma once

#include "backup/VersionCopies.h"

#include <QString>

class CDataFile;

// Writes the database under its own name: to "<file>.tmp" first, which is checked and then takes the file's place, the
// replaced version going to the version copies. At every instant the path holds a whole file, the old or the new; after
// a failure it is the old. A template is the structure without the items.
[[nodiscard]] SaveOutcome writeDatabase(CDataFile& data, bool templateOnly);

// Where a copy goes for which the user chose `chosenPath`: "a/my.coins" gives "a/my_coins.kz/my_coins.kz". Empty when
// that has no name.
[[nodiscard]] QString pathOfCopy(const QString& chosenPath);

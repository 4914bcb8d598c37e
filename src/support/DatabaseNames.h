#pragma once

#include <QString>

// The endings of the names that the program opens as databases, in the case that it writes them. Every road into a
// database asks this table: the start file, the folder scan, the file chooser and the rule of what takes a picture
// folder. A start file, as the desktop hands over for the file types the program registers, is one of the first two.
struct DatabaseSuffix {
    const char* suffix;
    bool startsTheProgram;
};
inline constexpr DatabaseSuffix kDatabaseSuffixes[] = {{".kz", true}, {".skz", true}, {".bkz", false}};

enum class DatabaseRoad { Any, StartFile };

[[nodiscard]] bool isDatabaseFileName(const QString& name, DatabaseRoad road = DatabaseRoad::Any);

// The same as the patterns of a file chooser, as "*.kz *.skz *.bkz".
[[nodiscard]] QString databaseFilePatterns();

#pragma once

#include "backup/VersionCopies.h"

#include <QString>

#include <optional>

class CAppSettings;
class CDataFile;
class CollectionGuard;
class QWidget;

// Writes the database under its own name: to a temporary file beside it first, which is checked and then takes the
// file's place, the replaced version going to the version copies. At every instant the path holds a whole file, the old
// or the new; after a failure it is the old. A template is the structure without the items.
[[nodiscard]] SaveOutcome writeDatabase(CDataFile& data, bool templateOnly);

// Removes what writes that stopped midway, in this program or another, left beside the database for its own names:
// the temporary files of the database, its versions, its lock and its restore journal that no writer holds. A file of
// the user's is never removed, whatever its name.
void removeLeftovers(const QString& databasePath);

// The same for the collection at this path when it is the open one, its lock is this program's and it may be written
// here: nothing is swept in a collection opened read-only.
void removeLeftoversOfOpen(const CollectionGuard& guard, const QString& databasePath);

// The folders inside a collection's own where the program writes files of many names through temporary files: its
// pictures and report layouts, and the files of its Text fields.
[[nodiscard]] QStringList foldersOfManyNames(const QString& databasePath);
// At an open of the collection at this path, under the same rule as removeLeftoversOfOpen: removes from those folders
// the temporary files that no writer holds, whatever they were to become. Nothing else there is touched.
void removeLeftoversInsideOpen(const CollectionGuard& guard, const QString& databasePath);

// Whether the folder of a copy at `copyPath` holds only what a "Save as" to that path left when it was stopped: the
// file that claimed the folder for it, which nobody holds now, other temporary files of its database, and the pictures
// that it was copying. Such a folder is the program's own leftover, and no obstacle to the next "Save as".
[[nodiscard]] bool isStoppedCopy(const QString& copyPath);
// The name that a "Save as" claims the folder of its copy by, which no save writes.
[[nodiscard]] QString copyClaimOf(const QString& copyPath);

// The start of a "Save as" to `copyPath`: makes the fresh folder of the copy and claims it, by a file that `claim`
// holds until the copy is whole, then copies the pictures of `pictureFolder` into it unless that is empty, as for a
// template. The progress window shows given `settings`.
enum class CopyStart { Started, FolderNotMade, PicturesNotCopied };
[[nodiscard]] CopyStart startCopy(const QString& copyPath, const QString& pictureFolder,
                                  std::optional<TemporaryFile>& claim, CAppSettings* settings = nullptr,
                                  QWidget* parent = nullptr);

// Where a copy goes for which the user chose `chosenPath`: "a/my.coins" gives "a/my_coins.kz/my_coins.kz". Empty when
// that has no name.
[[nodiscard]] QString pathOfCopy(const QString& chosenPath);

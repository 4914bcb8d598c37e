#pragma once

#include <QString>

// The user's local application-data folder, without a trailing slash. The settings file lies directly in it.
[[nodiscard]] QString getLocalDataPath();

// The program's own folder below it, for the log, crash dumps and thumbnail caches. Ends with a slash; may not exist.
[[nodiscard]] QString getUserDataFolder();

// A folder for temporary files that only this user can enter, the same for the whole run. No trailing slash.
[[nodiscard]] QString getTempFolder();

// Deletes the files that earlier runs left in the temporary folder.
void clearTempFolder();

#pragma once

#include <QString>

// From now on a crash writes a ".dmp" file with the signal and the call stack into `dumpFolder` and appends the log
// buffer to `logFilePath`. The newest dump of earlier runs is sent to `reportUrl` in the background, unless that is
// empty, and the older ones are deleted.
void installCrashHandler(const QString& dumpFolder, int buildNumber, const QString& reportUrl,
                         const QString& logFilePath);

// Also breaks off an upload that is still running.
void removeCrashHandler();

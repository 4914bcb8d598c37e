#pragma once

#include <QStringList>

#include <atomic>

class QNetworkReply;

// Renames the file to hold the build number and the time, posts it to the report server, and deletes it once the
// request has ended, however it ended. The reply deletes itself after finished(). Returns null when nothing is being
// sent: no address, no readable file, or a call from another thread, which is passed on to the GUI thread.
QNetworkReply* sendFileToServer(const QString& path, const QString& reportUrl, int buildNumber);

// Deletes all crash dumps in the folder but the newest one that is small enough to send, and returns that one.
QStringList collectDumpFiles(const QString& folder);

// Sends what collectDumpFiles leaves, and deletes it when the server accepted it. Blocks until then or until `stop`
// is set, so it belongs on a worker thread.
void SendDumpToServer(const QString& dumpFolder, const QString& reportUrl, int buildNumber,
                      const std::atomic_bool& stop);

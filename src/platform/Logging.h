#pragma once

#include <QString>

// Messages go to standard output and to a buffer in memory. The buffer reaches the log file when the message
// "Save LOGS to file" is logged, on a fatal message and on a crash.

// For qInstallMessageHandler. Any thread may log.
void logMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message);

// Logs the message that writes the buffer to the log file.
void saveLogsToFile();

[[nodiscard]] QString logFilePath();
[[nodiscard]] QString previousLogFilePath();

// Moves the log of the last run, if there is one, to previousLogFilePath().
void rotateLogFile();

// Cuts a text file to its last lines.
void trimLogFile(const QString& path, int maxLines);

// Writes the buffer to an open file descriptor without locking or allocating: for a signal handler only.
void writeLogBufferAfterCrash(int descriptor);

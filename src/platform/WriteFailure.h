#pragma once

#include <QString>

// Why a file could not be written, told from the state of its folder after the write failed: the writer does not
// pass the system's error on.
// A read-only file system is told apart from missing permission: no right that the user could be given helps there.
enum class WriteFailure { NoSpace, ReadOnlyDisk, NoPermission, Other };

// `bytes` is what the write needed, at least.
[[nodiscard]] WriteFailure causeOfWriteFailure(const QString& path, qint64 bytes);

// The same from the system's error number, where the writer passed it on.
[[nodiscard]] WriteFailure causeOfError(int error);

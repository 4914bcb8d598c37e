#include "platform/WriteFailure.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

#include <cerrno>

WriteFailure causeOfWriteFailure(const QString& path, qint64 bytes)
{
    // The nearest folder that exists is where the file, or the folders that it needed, would have been made.
    QFileInfo folder(QFileInfo(path).absolutePath());
    while (!folder.exists() && !folder.isRoot())
        folder.setFile(folder.absolutePath());

    const QStorageInfo disk(folder.absoluteFilePath());
    if (disk.isValid() && disk.isReadOnly())
        return WriteFailure::ReadOnlyDisk;
    if (disk.isValid() && disk.bytesAvailable() < qMax<qint64>(bytes, 1))
        return WriteFailure::NoSpace;
    const QFileInfo file(path);
    if (!folder.isWritable() || (file.exists() && !file.isWritable()))
        return WriteFailure::NoPermission;
    return WriteFailure::Other;
}

WriteFailure causeOfError(int error)
{
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        return WriteFailure::NoSpace;
    case EROFS:
        return WriteFailure::ReadOnlyDisk;
    case EACCES:
    case EPERM:
        return WriteFailure::NoPermission;
    default:
        return WriteFailure::Other;
    }
}

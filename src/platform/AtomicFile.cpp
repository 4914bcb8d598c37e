#include "platform/AtomicFile.h"

#include "platform/WriteFailure.h"

#include <QDateTime>
#include <QDirIterator>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool syncToDisk(int descriptor)
{
    // A file system that cannot sync is no reason to refuse saving.
    return ::fsync(descriptor) == 0 || errno == EINVAL || errno == ENOTSUP;
}

bool syncPath(const QString& path)
{
    const int descriptor = ::open(QFile::encodeName(path), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    const bool synced = syncToDisk(descriptor);
    ::close(descriptor);
    return synced;
}

// Makes a rename last. It has happened by now, so a failure changes nothing for the caller.
void syncFolderOf(const QString& path)
{
    syncPath(QFileInfo(path).absolutePath());
}

// A write that stops short, as on a full disk, leaves no error behind; the next one meets it. 0 when it does not.
int probeWrite(QFileDevice& file)
{
    constexpr char kProbe = 0;
    errno = 0;
    if (file.handle() >= 0 && ::lseek(file.handle(), 0, SEEK_END) >= 0 && ::write(file.handle(), &kProbe, 1) < 0)
        return errno;
    return 0;
}

bool fail(FileFailure* failure, const FileFailure& why)
{
    qWarning("Cannot write %s: %s", qUtf8Printable(why.path), qUtf8Printable(why.cause));
    if (failure)
        *failure = why;
    return false;
}

bool failWithError(FileFailure* failure, const QString& path, int error)
{
    return fail(failure, {path, qt_error_string(error), error});
}

bool saveFile(const QString& path, const std::function<bool(QSaveFile&)>& write, FileFailure* failure)
{
    // QSaveFile::commit ignores a failure of its own last flush and of its sync, so both are done here first.
    QSaveFile file(path);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly) || !write(file) || !file.flush() || !syncToDisk(file.handle()) ||
        !file.commit()) {
        // A copy in the kernel fails without the file's knowledge.
        const int error = errno;
        if (const int probed = probeWrite(file); probed != 0)
            return failWithError(failure, path, probed);
        if (error != 0)
            return failWithError(failure, path, error);
        return fail(failure, {path, file.errorString()});
    }
    syncFolderOf(path);
    return true;
}

// The words for what lies where a regular file was expected.
QString notAFileCause(mode_t type)
{
    if (S_ISLNK(type))
        return QStringLiteral("It is a symbolic link, not a file.");
    if (S_ISFIFO(type))
        return QStringLiteral("It is a FIFO, not a file.");
    if (S_ISDIR(type))
        return QStringLiteral("It is a folder, not a file.");
    if (S_ISSOCK(type))
        return QStringLiteral("It is a socket, not a file.");
    return QStringLiteral("It is a device, not a file.");
}

int openFlagsOf(QIODevice::OpenMode mode)
{
    const bool reads = mode & QIODevice::ReadOnly;
    const bool writes = mode & QIODevice::WriteOnly;
    int flags = reads && writes ? O_RDWR : writes ? O_WRONLY : O_RDONLY;
    if (writes)
        flags |= O_CREAT;
    if (mode & QIODevice::Append)
        flags |= O_APPEND;
    // As QFile: writing alone truncates, unless asked to append or keep the content.
    if ((mode & QIODevice::Truncate) ||
        (writes && !reads && !(mode & (QIODevice::Append | QIODevice::ExistingOnly | QIODevice::NewOnly))))
        flags |= O_TRUNC;
    if (mode & QIODevice::NewOnly)
        flags |= O_EXCL;
    return flags;
}

enum class KernelCopy { Done, Failed, Unavailable };

// Spares passing every byte through the program, and lets a file system that can share blocks do so. Both files are
// fresh, so the kernel's positions are the ones Qt would use.
KernelCopy copyInKernel([[maybe_unused]] QFile& from, [[maybe_unused]] QFileDevice& to)
{
#ifdef Q_OS_LINUX
    constexpr size_t kMostAtOnce = 1 << 30;
    for (bool started = false;; started = true) {
        const ssize_t copied = ::copy_file_range(from.handle(), nullptr, to.handle(), nullptr, kMostAtOnce, 0);
        if (copied == 0)
            return KernelCopy::Done;
        if (copied < 0) {
            // Some kernels and file systems, or a pair of them, offer no such copy.
            const bool unavailable = errno == EXDEV || errno == ENOSYS || errno == EINVAL || errno == EOPNOTSUPP;
            return started || !unavailable ? KernelCopy::Failed : KernelCopy::Unavailable;
        }
    }
#else
    return KernelCopy::Unavailable;
#endif
}

bool copyContent(QFile& from, QFileDevice& to)
{
    if (const KernelCopy kernel = copyInKernel(from, to); kernel != KernelCopy::Unavailable)
        return kernel == KernelCopy::Done;
    constexpr qint64 kBlockSize = 1 << 20;
    while (!from.atEnd()) {
        const QByteArray block = from.read(kBlockSize);
        if (block.isEmpty() || to.write(block) != block.size())
            return false;
    }
    return from.error() == QFile::NoError;
}

} // namespace

FileFailure failureAt(const QString& path, qint64 bytes)
{
    switch (causeOfWriteFailure(path, bytes)) {
    case WriteFailure::NoSpace:
        return {path, qt_error_string(ENOSPC), ENOSPC};
    case WriteFailure::ReadOnlyDisk:
        return {path, qt_error_string(EROFS), EROFS};
    case WriteFailure::NoPermission:
        return {path, qt_error_string(EACCES), EACCES};
    case WriteFailure::Other:
        break;
    }
    return {path, {}, 0};
}

FileFailure writeFailureOf(QFileDevice& file)
{
    if (const int error = probeWrite(file); error != 0)
        return {file.fileName(), qt_error_string(error), error};
    return {file.fileName(), file.errorString()};
}

bool writeFileAtomically(const QString& path, const std::function<bool(QIODevice&)>& write, FileAccess access,
                         FileFailure* failure)
{
    return saveFile(
        path,
        [&](QSaveFile& file) {
            if (access == FileAccess::OwnerOnly && !file.setPermissions(QFile::ReadOwner | QFile::WriteOwner))
                return false;
            // QSaveFile notes failed writes, but not a flush that fails on the way, as a seek causes one.
            return write(file) && file.error() == QFile::NoError;
        },
        failure);
}

bool writeFileAtomically(const QString& path, const QByteArray& bytes, FileAccess access, FileFailure* failure)
{
    return writeFileAtomically(
        path, [&](QIODevice& file) { return file.write(bytes) == bytes.size(); }, access, failure);
}

bool openOwnedFile(const QString& path, QIODevice::OpenMode mode, QFile& file, FileFailure* failure)
{
    constexpr mode_t kNewFileMode = 0666; // narrowed by the umask, as every other file the program makes
    const QByteArray name = QFile::encodeName(path);
    // Not blocking lets a FIFO be opened and seen for what it is; not following lets a link be refused.
    const int descriptor =
        ::open(name.constData(), openFlagsOf(mode) | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, kNewFileMode);
    if (descriptor < 0) {
        const int error = errno;
        struct stat named {
        };
        // A link fails with ELOOP, a FIFO that nobody reads with ENXIO, a folder opened to write with EISDIR.
        if (::lstat(name.constData(), &named) == 0 && !S_ISREG(named.st_mode))
            return fail(failure, {path, notAFileCause(named.st_mode), error});
        return failWithError(failure, path, error);
    }
    struct stat opened {
    };
    if (::fstat(descriptor, &opened) != 0) {
        const int error = errno;
        ::close(descriptor);
        return failWithError(failure, path, error);
    }
    if (!S_ISREG(opened.st_mode)) {
        ::close(descriptor);
        return fail(failure, {path, notAFileCause(opened.st_mode), 0});
    }
    // A regular file never blocks, but a descriptor left non-blocking would surprise whoever reads it.
    if (const int flags = ::fcntl(descriptor, F_GETFL); flags >= 0)
        ::fcntl(descriptor, F_SETFL, flags & ~O_NONBLOCK);
    file.setFileName(path);
    if (!file.open(descriptor, mode, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        return fail(failure, {path, file.errorString()});
    }
    return true;
}

bool replaceFile(const QString& fresh, const QString& target, FileFailure* failure)
{
    // Replace what a link points to rather than the link, and let nobody read the file who could not before.
    const QFileInfo old(target);
    const QString path = old.exists() ? old.canonicalFilePath() : target;
    if (old.isFile())
        QFile::setPermissions(fresh, old.permissions());

    errno = 0;
    if (!syncPath(fresh) || std::rename(QFile::encodeName(fresh), QFile::encodeName(path)) != 0)
        return failWithError(failure, path, errno);
    syncFolderOf(path);
    return true;
}

bool copyFileAtomically(const QString& source, const QString& target, FileFailure* failure)
{
    QFile original(source);
    if (errno = 0; !original.open(QIODevice::ReadOnly))
        return errno != 0 ? failWithError(failure, source, errno) : fail(failure, {source, original.errorString()});
    return saveFile(
        target,
        [&](QSaveFile& copy) {
            if (!copyContent(original, copy) || !copy.flush())
                return false;
            copy.setFileTime(original.fileTime(QFile::FileModificationTime), QFile::FileModificationTime);
            return true;
        },
        failure);
}

bool writeDisposableFile(const QString& path, const QByteArray& bytes, FileFailure* failure)
{
    QFile file(path);
    errno = 0;
    if (file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && file.write(bytes) == bytes.size()) {
        file.close();
        if (file.error() == QFile::NoError)
            return true;
    }
    const int error = errno;
    file.close();
    return error != 0 ? failWithError(failure, path, error) : fail(failure, failureAt(path, bytes.size()));
}

bool syncToDisk(const QString& path)
{
    return syncPath(path);
}

bool syncTreeToDisk(const QString& path)
{
    bool synced = syncPath(path);
    if (QFileInfo(path).isDir()) {
        constexpr auto kEntries = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
        for (QDirIterator entries(path, kEntries, QDirIterator::Subdirectories); entries.hasNext();) {
            entries.next();
            if (!entries.fileInfo().isSymLink())
                synced = syncPath(entries.filePath()) && synced;
        }
    }
    return synced;
}

#include "support/RegularFile.h"

#include <QFile>
#include <QtGlobal>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

bool isNamedFile(int descriptor, const QByteArray& path)
{
    struct stat open {
    };
    struct stat named {
    };
    return ::fstat(descriptor, &open) == 0 && ::lstat(path.constData(), &named) == 0 && open.st_dev == named.st_dev &&
           open.st_ino == named.st_ino;
}

int openRegularFile(const QByteArray& path, int flags, Links links, mode_t* refusedType, mode_t createMode)
{
    if (refusedType)
        *refusedType = 0;
    // Not blocking lets a FIFO be opened and seen for what it is; not following lets a link be refused.
    const int followFlag = links == Links::Refused ? O_NOFOLLOW : 0;
    const int descriptor = ::open(path.constData(), flags | followFlag | O_NONBLOCK | O_CLOEXEC, createMode);
    if (descriptor < 0) {
        const int error = errno;
        struct stat named {
        };
        // A link fails with ELOOP, a FIFO that nobody reads with ENXIO, a folder opened to write with EISDIR.
        const int looked =
            links == Links::Refused ? ::lstat(path.constData(), &named) : ::stat(path.constData(), &named);
        if (looked == 0 && !S_ISREG(named.st_mode) && refusedType)
            *refusedType = named.st_mode;
        errno = error;
        return -1;
    }
    struct stat opened {
    };
    const bool known = ::fstat(descriptor, &opened) == 0;
    if (!known || !S_ISREG(opened.st_mode)) {
        const int error = !known ? errno : S_ISDIR(opened.st_mode) ? EISDIR : EINVAL;
        if (known && refusedType)
            *refusedType = opened.st_mode;
        ::close(descriptor);
        errno = error;
        return -1;
    }
    // A regular file never blocks, but a descriptor left non-blocking would surprise whoever reads it.
    if (const int fileFlags = ::fcntl(descriptor, F_GETFL); fileFlags >= 0)
        ::fcntl(descriptor, F_SETFL, fileFlags & ~O_NONBLOCK);
    return descriptor;
}

QString inPlaceWriteRefusal(int descriptor)
{
    struct stat opened {
    };
    if (::fstat(descriptor, &opened) != 0)
        return qt_error_string(errno);
    if (!S_ISREG(opened.st_mode))
        return kindCause(opened.st_mode);
    if (opened.st_nlink != 1)
        return QStringLiteral("It has another name too, a hard link, so it is not written into.");
    if (opened.st_uid != ::geteuid())
        return QStringLiteral("It belongs to another user, so it is not written into.");
    return {};
}

QString kindCause(mode_t type, EntryKind expected)
{
    const QString what = expected == EntryKind::Folder ? QStringLiteral("folder") : QStringLiteral("file");
    const auto cause = [&](const char* kind) { return QStringLiteral("It is a %1, not a %2.").arg(kind, what); };
    if (S_ISLNK(type))
        return cause("symbolic link");
    if (S_ISFIFO(type))
        return cause("FIFO");
    if (S_ISDIR(type))
        return cause("folder");
    if (S_ISREG(type))
        return cause("file");
    if (S_ISSOCK(type))
        return cause("socket");
    return cause("device");
}

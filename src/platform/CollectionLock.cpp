#include "platform/CollectionLock.h"

#include "platform/AtomicFile.h"
#include "support/Files.h"
#include "support/RegularFile.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <QThread>

#include <cstdio>

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Each attempt loses only to a holder that let go and removed the file meanwhile.
constexpr int kAttempts = 3;
// holderOf() holds a shared lock for the moment of a read; an opener that meets one waits this long for it to go.
constexpr int kAskerPatienceMs = 300;
constexpr int kAskerPollMs = 5;
constexpr int kMaxHolderBytes = 1024;
// Others must read the file to learn who holds it, whatever the holder's umask.
constexpr mode_t kLockFileMode = 0644;

QByteArray userName()
{
    if (const passwd* entry = ::getpwuid(::geteuid()))
        return entry->pw_name;
    return qgetenv("USER");
}

CollectionLock::Holder readHolder(int fd)
{
    QByteArray text(kMaxHolderBytes, '\0');
    text.truncate(int(qMax<ssize_t>(::pread(fd, text.data(), size_t(text.size()), 0), 0)));
    const QList<QByteArray> lines = text.split('\n');
    return {QString::fromUtf8(lines.value(0)), QString::fromUtf8(lines.value(1)), lines.value(2).toLongLong()};
}

bool writeHolder(int fd)
{
    const QByteArray text = userName() + '\n' + QSysInfo::machineHostName().toUtf8() + '\n' +
                            QByteArray::number(QCoreApplication::applicationPid()) + '\n';
    return ::ftruncate(fd, 0) == 0 && ::pwrite(fd, text.constData(), size_t(text.size()), 0) == text.size();
}

// Written in place only when it may be written at all (a file of one name that is ours), and when others can read it
// already: an existing file's mode is never widened.
bool isWritableInPlace(int fd)
{
    struct stat opened = {};
    return inPlaceWriteRefusal(fd).isEmpty() && ::fstat(fd, &opened) == 0 &&
           (opened.st_mode & kLockFileMode) == kLockFileMode;
}

// Puts a fresh lock file, locked and naming its holder, in the place of whatever lies at the name. Its descriptor, or
// -1 with the system's error in `error`.
int replaceLockFile(const QByteArray& path, int* error)
{
    TemporaryFile fresh(QFile::decodeName(path));
    if (!fresh.isOpen()) {
        *error = fresh.error();
        return -1;
    }
    // Others must read the file to learn who holds it, whatever the holder's umask; a file system that keeps no modes
    // still gets the name.
    if (::fchmod(fresh.file().handle(), kLockFileMode) != 0)
        qWarning("The lock of the collection keeps its mode");
    if (!writeHolder(fresh.file().handle()))
        qWarning("The lock of the collection does not name its holder");
    if (std::rename(QFile::encodeName(fresh.path()).constData(), path.constData()) != 0) {
        *error = errno;
        return -1;
    }
    fresh.placed();
    return fresh.takeDescriptor();
}

// Why no lock file could be made there, when nothing could be saved there either; 0 otherwise. A read-only medium
// refuses every write with EROFS before it looks at any right.
int unwritableCause(const QByteArray& path, int error)
{
    const QByteArray folder = QFile::encodeName(QFileInfo(QFile::decodeName(path)).path());
    if (error == EROFS)
        return EROFS;
    // A folder that is not there (any more) is no folder that the user may not write to.
    if (::access(folder.constData(), W_OK) != 0 && (errno == EROFS || errno == EACCES || errno == EPERM))
        return errno == EROFS ? EROFS : EACCES;
    return 0;
}

// Opens the lock file without following a link or waiting on a FIFO; anything but a regular file in its place is
// refused, with the kind of what lies there noted.
int openLockFile(const QByteArray& path, int flags, mode_t* refusedKind)
{
    return openRegularFile(path, flags, Links::Refused, refusedKind, kLockFileMode);
}

// Waits out a lock that is only being looked at.
bool lockExclusively(int fd)
{
    const QDeadlineTimer patience(kAskerPatienceMs);
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK || patience.hasExpired())
            return false;
        QThread::msleep(kAskerPollMs);
    }
    return true;
}

} // namespace

bool CollectionLock::Holder::isThisProgram() const
{
    return pid == QCoreApplication::applicationPid() && host == QSysInfo::machineHostName();
}

QString CollectionLock::lockPathOf(const QString& databasePath)
{
    return realFilePath(databasePath) + ".lock";
}

CollectionLock::CollectionLock(const QString& databasePath) : m_databasePath(realFilePath(databasePath))
{
    take();
}

void CollectionLock::take()
{
    m_holder.reset();
    m_error = 0;
    m_refusedKind = 0;
    const QByteArray path = QFile::encodeName(lockPathOf(m_databasePath));
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        bool writable = true;
        // Not inherited: a helper program or the web engine outliving this one would keep the collection locked.
        int fd = openLockFile(path, O_RDWR | O_CREAT, &m_refusedKind);
        if (fd < 0 && errno == EACCES) { // another user's, perhaps left by a program that has ended
            writable = false;
            fd = openLockFile(path, O_RDONLY, &m_refusedKind);
        }
        if (fd < 0) {
            const int error = errno;
            if (m_refusedKind != 0)
                return fail(State::NotMade, error);
            if (const int cause = unwritableCause(path, error))
                return fail(State::Unwritable, cause);
            return fail(State::NotMade, error);
        }
        if (!lockExclusively(fd)) {
            const int error = errno;
            if (error == EWOULDBLOCK) {
                m_holder = readHolder(fd);
                ::close(fd);
                return fail(State::HeldElsewhere, 0);
            }
            ::close(fd);
            return fail(State::NotMade, error);
        }
        if (!isNamedFile(fd, path) || !writable) {
            // A stale file of another user's is removed, to make one of our own.
            const bool removed = writable || !isNamedFile(fd, path) || ::unlink(path.constData()) == 0;
            const int error = errno;
            ::close(fd);
            if (removed)
                continue;
            if (const int cause = unwritableCause(path, error))
                return fail(State::Unwritable, cause);
            return fail(State::NotMade, error);
        }
        if (!isWritableInPlace(fd)) {
            int error = 0;
            const int fresh = replaceLockFile(path, &error);
            ::close(fd);
            if (fresh < 0) {
                if (const int cause = unwritableCause(path, error))
                    return fail(State::Unwritable, cause);
                return fail(State::NotMade, error);
            }
            fd = fresh;
        } else if (!writeHolder(fd)) {
            qWarning("The lock of the collection does not name its holder");
        }
        m_fd = fd;
        m_state = State::Held;
        return;
    }
    fail(State::NotMade, EAGAIN);
}

void CollectionLock::fail(State state, int error)
{
    m_state = state;
    m_error = error;
    qWarning("No lock can be made for %s: %s", qPrintable(m_databasePath),
             state == State::HeldElsewhere ? "another program holds it" : qPrintable(cause()));
}

QString CollectionLock::cause() const
{
    // The system names a folder well enough.
    return m_refusedKind != 0 && !S_ISDIR(m_refusedKind) ? kindCause(m_refusedKind) : qt_error_string(m_error);
}

bool CollectionLock::reassert()
{
    if (m_fd >= 0 && isNamedFile(m_fd, QFile::encodeName(lockPathOf(m_databasePath))))
        return true;
    if (m_fd >= 0) {
        qWarning("The lock of %s was removed or replaced", qPrintable(m_databasePath));
        ::close(m_fd); // not unlinked: the name may be another's now
        m_fd = -1;
    }
    take();
    return isHeld();
}

CollectionLock::~CollectionLock()
{
    if (m_fd < 0)
        return;
    // Removed while still locked, so that nobody takes a file that is about to vanish.
    if (const QByteArray path = QFile::encodeName(lockPathOf(m_databasePath)); isNamedFile(m_fd, path))
        ::unlink(path.constData());
    ::close(m_fd);
}

std::optional<CollectionLock::Holder> CollectionLock::holderOf(const QString& databasePath)
{
    mode_t refusedKind = 0;
    const int fd = openLockFile(QFile::encodeName(lockPathOf(databasePath)), O_RDONLY, &refusedKind);
    if (fd < 0)
        return std::nullopt;
    std::optional<Holder> holder;
    if (::flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        holder = readHolder(fd);
    ::close(fd); // lets go of a lock that was taken
    return holder;
}

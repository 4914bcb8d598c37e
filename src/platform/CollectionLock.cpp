#include "platform/CollectionLock.h"

#include <QCoreApplication>
#include <QFile>
#include <QSysInfo>

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Each attempt loses only to a holder that let go and removed the file meanwhile.
constexpr int kAttempts = 3;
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

void writeHolder(int fd)
{
    const QByteArray text = userName() + '\n' + QSysInfo::machineHostName().toUtf8() + '\n' +
                            QByteArray::number(QCoreApplication::applicationPid()) + '\n';
    if (::fchmod(fd, kLockFileMode) != 0 || ::ftruncate(fd, 0) != 0 ||
        ::pwrite(fd, text.constData(), size_t(text.size()), 0) != text.size())
        qWarning("The lock of the collection does not name its holder");
}

// The file that is open is still the one under that name.
bool isNamedFile(int fd, const QByteArray& path)
{
    struct stat open = {};
    struct stat named = {};
    return ::fstat(fd, &open) == 0 && ::stat(path.constData(), &named) == 0 && open.st_dev == named.st_dev &&
           open.st_ino == named.st_ino;
}

} // namespace

bool CollectionLock::Holder::isThisProgram() const
{
    return pid == QCoreApplication::applicationPid() && host == QSysInfo::machineHostName();
}

QString CollectionLock::lockPathOf(const QString& databasePath)
{
    return databasePath + ".lock";
}

CollectionLock::CollectionLock(const QString& databasePath) : m_databasePath(databasePath)
{
    const QByteArray path = QFile::encodeName(lockPathOf(databasePath));
    for (int attempt = 0; attempt < kAttempts && m_fd < 0; ++attempt) {
        bool writable = true;
        int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, kLockFileMode);
        if (fd < 0 && errno == EACCES) { // another user's, perhaps left by a program that has ended
            writable = false;
            fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
        }
        if (fd < 0) {
            qWarning("No lock can be made for %s", path.constData());
            return;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            if (errno == EWOULDBLOCK)
                m_holder = readHolder(fd);
            ::close(fd);
            return;
        }
        if (!isNamedFile(fd, path) || !writable) {
            if (!writable && isNamedFile(fd, path))
                ::unlink(path.constData()); // to make one of our own
            ::close(fd);
            continue;
        }
        m_fd = fd;
    }
    if (m_fd >= 0)
        writeHolder(m_fd);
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
    const int fd = ::open(QFile::encodeName(lockPathOf(databasePath)).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return std::nullopt;
    std::optional<Holder> holder;
    if (::flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        holder = readHolder(fd);
    ::close(fd); // lets go of a lock that was taken
    return holder;
}

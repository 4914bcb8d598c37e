#include "platform/TemporaryFolder.h"

#include "support/Files.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Stands for the use in the folder's name: never change, or the folders that stopped programs left are not known.
QString useName(FolderUse use)
{
    switch (use) {
    case FolderUse::Restore:
        return QStringLiteral("restoring");
    case FolderUse::Backup:
        return QStringLiteral("backup");
    }
    return {};
}

QString useTarget(const QString& folder, FolderUse use)
{
    return QDir(folder).filePath(useName(use));
}

// A descriptor of the folder itself, never of what a link at its name leads to.
int openFolder(const QByteArray& path)
{
    return ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

// The open folder is still the one under that name.
bool isNamedFolder(int descriptor, const QByteArray& path)
{
    struct stat open {
    };
    struct stat named {
    };
    return ::fstat(descriptor, &open) == 0 && ::lstat(path.constData(), &named) == 0 && S_ISDIR(named.st_mode) &&
           open.st_dev == named.st_dev && open.st_ino == named.st_ino;
}

} // namespace

TemporaryFolder::TemporaryFolder(const QString& folder, FolderUse use)
{
    constexpr int kAttempts = 64;
    constexpr mode_t kNewFolderMode = 0777; // narrowed by the umask, as every other folder the program makes
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        const QString name = freshTemporaryName(useTarget(folder, use));
        const QByteArray encoded = QFile::encodeName(name);
        if (::mkdir(encoded.constData(), kNewFolderMode) != 0) {
            m_error = errno;
            if (m_error != EEXIST)
                return;
            continue;
        }
        const int descriptor = openFolder(encoded);
        m_error = errno;
        if (descriptor < 0) {
            ::rmdir(encoded.constData());
            return;
        }
        // A sweep that took it the moment it was made removes it: another name, then. A file system without locks
        // leaves the folder unlocked, and a sweep there can take no lock either.
        if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
            ::close(descriptor);
            continue;
        }
        m_descriptor = descriptor;
        m_path = name;
        return;
    }
}

TemporaryFolder::~TemporaryFolder()
{
    if (!m_kept && !m_path.isEmpty())
        std::ignore = remove();
    if (m_descriptor >= 0)
        ::close(m_descriptor);
}

bool TemporaryFolder::place(const QString& target, FileFailure* failure)
{
    errno = 0;
    // Never over a name that appeared meanwhile, an empty folder of the user's included.
    if (::renameat2(AT_FDCWD, QFile::encodeName(m_path).constData(), AT_FDCWD, QFile::encodeName(target).constData(),
                    RENAME_NOREPLACE) != 0) {
        if (failure)
            *failure = {target, qt_error_string(errno), errno};
        return false;
    }
    std::ignore = syncToDisk(QFileInfo(target).absolutePath());
    m_path.clear();
    return true;
}

bool TemporaryFolder::remove()
{
    if (m_path.isEmpty())
        return true;
    if (!isNamedFolder(m_descriptor, QFile::encodeName(m_path)) || !removeFolderRecursively(m_path))
        return false;
    m_path.clear();
    return true;
}

bool isTemporaryFolderName(const QString& name, FolderUse use)
{
    return isTemporaryNameOf(name, useName(use));
}

bool isHeldFolder(const QString& path)
{
    const int descriptor = openFolder(QFile::encodeName(path));
    if (descriptor < 0)
        return false;
    const bool held = ::flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(descriptor);
    return held;
}

int removeLeftoverFolders(const QString& folder, FolderUse use, const QStringList& spared)
{
    int removed = 0;
    for (const QFileInfo& entry : folderEntries(folder)) {
        if (!isTemporaryFolderName(entry.fileName(), use) || spared.contains(entry.fileName()))
            continue;
        const QByteArray path = QFile::encodeName(entry.filePath());
        const int descriptor = openFolder(path);
        if (descriptor < 0)
            continue;
        // Held while it is removed, so that no program can take the name meanwhile.
        if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0 && isNamedFolder(descriptor, path) &&
            removeFolderRecursively(entry.filePath())) {
            qInfo("Removed %s, left by a program that stopped", path.constData());
            ++removed;
        }
        ::close(descriptor);
    }
    return removed;
}

#include "platform/ChosenFolder.h"

#include "support/Files.h"
#include "support/RegularFile.h"

#include <QDir>
#include <QFile>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The system's name for a held folder: a path through it reaches the folder itself, wherever it lies now, and follows
// nothing on the way. So the one writer of each kind of file serves here too, and keeps its rule for the last name.
const QLatin1String kHeldFolderPrefix("/proc/self/fd/");

// `action` is what could not be done, for the log.
bool fail(FileFailure* failure, const FileFailure& why, const char* action = "make the folder")
{
    qWarning("Cannot %s %s: %s", action, qUtf8Printable(why.path), qUtf8Printable(why.cause));
    if (failure)
        *failure = why;
    return false;
}

bool failWithError(FileFailure* failure, const QString& path, int error)
{
    return fail(failure, {path, qt_error_string(error), error});
}

// A folder of ours at `name` in the folder `parent`: made when missing, and made anew where a link lies. `shown` is
// its path as the user knows it. Returns its descriptor, or -1.
int openOwnFolder(int parent, const QString& name, const QString& shown, FileFailure* failure)
{
    if (!isPlainFileName(name)) {
        fail(failure, {shown, QStringLiteral("It is no plain name of a folder."), EINVAL});
        return -1;
    }
    const QByteArray entryName = QFile::encodeName(name);
    constexpr mode_t kNewFolderMode = 0777; // narrowed by the umask, as every folder that the program makes
    // Another program may change the entry meanwhile: each look is followed by a fresh try to open it.
    constexpr int kAttempts = 4;
    int error = 0;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        const int descriptor =
            ::openat(parent, entryName.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (descriptor >= 0)
            return descriptor;
        error = errno;
        struct stat entry {
        };
        if (::fstatat(parent, entryName.constData(), &entry, AT_SYMLINK_NOFOLLOW) != 0) {
            error = errno;
            if (error != ENOENT)
                break;
            if (::mkdirat(parent, entryName.constData(), kNewFolderMode) != 0 && errno != EEXIST) {
                error = errno;
                break;
            }
        } else if (S_ISLNK(entry.st_mode)) {
            // Only the link goes; what it leads to stays as it was.
            if (::unlinkat(parent, entryName.constData(), 0) != 0 && errno != ENOENT) {
                error = errno;
                break;
            }
            qInfo("Replaced the link %s with a folder", qUtf8Printable(shown));
        } else if (!S_ISDIR(entry.st_mode)) {
            fail(failure, {shown, kindCause(entry.st_mode, EntryKind::Folder), ENOTDIR});
            return -1;
        } else {
            break; // a folder that cannot be opened, for want of permission say
        }
    }
    failWithError(failure, shown, error);
    return -1;
}

} // namespace

ChosenFolder::ChosenFolder(const QString& path) : m_path(QDir::cleanPath(QDir(path).absolutePath()))
{
    const bool made = QDir().mkpath(m_path);
    const QByteArray name = QFile::encodeName(m_path);
    m_descriptor = ::open(name.constData(), O_RDONLY | O_DIRECTORY | O_NONBLOCK | O_CLOEXEC);
    if (m_descriptor >= 0)
        return;
    const int error = errno;
    struct stat entry {
    };
    if (error == ENOTDIR && ::stat(name.constData(), &entry) == 0)
        fail(&m_failure, {m_path, kindCause(entry.st_mode, EntryKind::Folder), error});
    else if (const FileFailure why = failureAt(m_path); !made && !why.cause.isEmpty())
        fail(&m_failure, why); // the folder could not be made, and the disk tells why
    else
        failWithError(&m_failure, m_path, error);
}

ChosenFolder::~ChosenFolder()
{
    for (const int descriptor : qAsConst(m_folders))
        ::close(descriptor);
    if (m_descriptor >= 0)
        ::close(m_descriptor);
}

QString ChosenFolder::pathOf(const QString& name) const
{
    return name.isEmpty() ? m_path : m_path + '/' + name;
}

bool ChosenFolder::makeFolder(const QString& name, FileFailure* failure)
{
    return folderDescriptor(name, failure) >= 0;
}

bool ChosenFolder::writeFile(const QString& name, const QByteArray& bytes, FileFailure* failure)
{
    const QString held = heldPath(name, failure);
    if (!held.isEmpty() && writeDisposableFile(held, bytes, failure))
        return true;
    nameAsKnown(name, failure);
    return false;
}

bool ChosenFolder::replaceFile(const QString& name, const std::function<bool(QIODevice&)>& write, FileFailure* failure)
{
    const QString held = heldPath(name, failure);
    if (!held.isEmpty() && writeOwnedFile(held, write, failure))
        return true;
    nameAsKnown(name, failure);
    return false;
}

bool ChosenFolder::removeFile(const QString& name)
{
    const QString held = heldPath(name, nullptr);
    return !held.isEmpty() && ::unlink(QFile::encodeName(held).constData()) == 0;
}

int ChosenFolder::folderDescriptor(const QString& folder, FileFailure* failure)
{
    if (folder.isEmpty()) {
        if (m_descriptor < 0 && failure)
            *failure = m_failure;
        return m_descriptor;
    }
    if (const auto held = m_folders.constFind(folder); held != m_folders.cend())
        return *held;
    const int slash = folder.lastIndexOf('/');
    const int parent = folderDescriptor(slash < 0 ? QString() : folder.left(slash), failure);
    if (parent < 0)
        return -1;
    const int descriptor = openOwnFolder(parent, folder.mid(slash + 1), pathOf(folder), failure);
    if (descriptor >= 0)
        m_folders.insert(folder, descriptor);
    return descriptor;
}

QString ChosenFolder::heldPath(const QString& name, FileFailure* failure)
{
    const int slash = name.lastIndexOf('/');
    const QString fileName = name.mid(slash + 1);
    if (!isPlainFileName(fileName)) {
        fail(failure, {pathOf(name), QStringLiteral("It is no plain name of a file."), EINVAL}, "write");
        return {};
    }
    const int folder = folderDescriptor(slash < 0 ? QString() : name.left(slash), failure);
    return folder < 0 ? QString() : kHeldFolderPrefix + QString::number(folder) + '/' + fileName;
}

void ChosenFolder::nameAsKnown(const QString& name, FileFailure* failure) const
{
    if (failure && failure->path.startsWith(kHeldFolderPrefix))
        failure->path = pathOf(name);
}

#include "platform/AtomicFile.h"

#include "platform/WriteFailure.h"
#include "support/Files.h"
#include "support/RegularFile.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSet>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <optional>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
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

// `action` is what could not be done, for the log: "write" or "open".
bool fail(FileFailure* failure, const FileFailure& why, const char* action = "write")
{
    qWarning("Cannot %s %s: %s", action, qUtf8Printable(why.path), qUtf8Printable(why.cause));
    if (failure)
        *failure = why;
    return false;
}

bool failWithError(FileFailure* failure, const QString& path, int error, const char* action = "write")
{
    return fail(failure, {path, qt_error_string(error), error}, action);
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

} // namespace

namespace {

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

// The mark of a temporary name: ".kzpart-" and a tag of the target's name, then a dash and six letters or digits.
const QLatin1String kTemporaryPrefix(".kzpart-");
constexpr int kTagLength = 8;
constexpr int kTemporaryLetters = 6;
const QLatin1String kTemporaryAlphabet("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789");

// Stands for a file name within a temporary one, which stays short however long the name is.
QString tagOf(const QString& fileName)
{
    return QString::fromLatin1(
        QCryptographicHash::hash(fileName.toUtf8(), QCryptographicHash::Md5).toHex().left(kTagLength));
}

// A folder at an owned name would take the file into it, or refuse the rename with a cause that misleads.
bool refusesFolderAt(const QString& target, FileFailure* failure)
{
    struct stat named {
    };
    if (::lstat(QFile::encodeName(target).constData(), &named) != 0 || !S_ISDIR(named.st_mode))
        return false;
    return !fail(failure, {target, kindCause(named.st_mode), EISDIR});
}

bool renameOver(const QString& fresh, const QString& target, FileFailure* failure)
{
    errno = 0;
    if (std::rename(QFile::encodeName(fresh), QFile::encodeName(target)) != 0)
        return failWithError(failure, target, errno);
    syncFolderOf(target);
    return true;
}

// `mode` is the permissions that the file gets, or none to keep those of a file at the name.
bool writeOwned(const QString& target, std::optional<mode_t> mode, const std::function<bool(QFile&)>& write,
                FileFailure* failure)
{
    if (refusesFolderAt(target, failure))
        return false;
    struct stat named {
    };
    if (!mode && ::lstat(QFile::encodeName(target).constData(), &named) == 0 && S_ISREG(named.st_mode))
        mode = named.st_mode & 07777;

    TemporaryFile temporary(target);
    if (!temporary.isOpen())
        return failWithError(failure, target, temporary.error());
    QFile& file = temporary.file();
    errno = 0;
    if ((mode && ::fchmod(file.handle(), *mode) != 0) || !write(file) || file.error() != QFile::NoError ||
        !file.flush() || !syncToDisk(file.handle())) {
        const int error = errno;
        if (const int probed = probeWrite(file); probed != 0)
            return failWithError(failure, target, probed);
        if (error != 0)
            return failWithError(failure, target, error);
        return fail(failure, {target, file.errorString()});
    }
    file.close();
    if (file.error() != QFile::NoError)
        return fail(failure, {target, file.errorString()});
    if (!renameOver(temporary.path(), target, failure))
        return false;
    temporary.placed();
    return true;
}

} // namespace

TemporaryFile::TemporaryFile(const QString& target)
{
    constexpr int kAttempts = 64;
    constexpr mode_t kNewFileMode = 0666; // narrowed by the umask, as every other file the program makes
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        const QString name = freshTemporaryName(target);
        const QByteArray encoded = QFile::encodeName(name);
        const int descriptor =
            ::open(encoded.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kNewFileMode);
        m_error = errno;
        if (descriptor < 0) {
            if (m_error != EEXIST)
                return;
            continue;
        }
        // A sweep that took it the moment it was made removes it: another name, then. A file system without locks
        // leaves the file unlocked, and a sweep there can take no lock either.
        if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
            ::close(descriptor);
            continue;
        }
        // Opened by a copy of its descriptor, the file forgets its name, and closing it keeps the lock.
        const int copy = ::fcntl(descriptor, F_DUPFD_CLOEXEC, 0);
        m_error = errno;
        if (copy >= 0 && m_file.open(copy, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
            m_descriptor = descriptor;
            m_path = name;
            return;
        }
        if (copy >= 0)
            ::close(copy);
        ::unlink(encoded.constData());
        ::close(descriptor);
        return;
    }
}

TemporaryFile::~TemporaryFile()
{
    if (m_path.isEmpty())
        return;
    m_file.close();
    if (!m_placed)
        ::unlink(QFile::encodeName(m_path).constData());
    if (m_descriptor >= 0)
        ::close(m_descriptor);
}

int TemporaryFile::takeDescriptor()
{
    return std::exchange(m_descriptor, -1);
}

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

bool openOwnedFile(const QString& path, QFile& file, FileFailure* failure)
{
    const QByteArray name = QFile::encodeName(path);
    mode_t refused = 0;
    const int descriptor = openRegularFile(name, O_RDONLY, Links::Refused, &refused);
    FileFailure why{path, {}, 0, true};
    if (descriptor < 0) {
        why.error = errno;
        why.cause = refused != 0 ? kindCause(refused) : qt_error_string(why.error);
        // Readers look for many files that are not there, as the versions of a database: no line in the log for them.
        if (refused == 0 && why.error == ENOENT) {
            if (failure)
                *failure = why;
            return false;
        }
        return fail(failure, why, "open");
    }
    if (!file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        why.cause = file.errorString();
        return fail(failure, why, "open");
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

bool writeOwnedFile(const QString& path, const std::function<bool(QIODevice&)>& write, FileFailure* failure)
{
    return writeOwned(
        path, std::nullopt, [&](QFile& file) { return write(file); }, failure);
}

bool writeOwnedFile(const QString& path, const QByteArray& bytes, FileFailure* failure)
{
    return writeOwnedFile(
        path, [&](QIODevice& file) { return file.write(bytes) == bytes.size(); }, failure);
}

bool copyToOwnedFile(const QString& source, const QString& target, FileFailure* failure)
{
    QFile original;
    if (!openOwnedFile(realFilePath(source), original, failure))
        return false;
    struct stat read {
    };
    if (::fstat(original.handle(), &read) != 0)
        return failWithError(failure, source, errno);
    return writeOwned(
        target, mode_t((read.st_mode & 07777) | S_IWUSR),
        [&](QFile& copy) {
            if (!copyContent(original, copy) || !copy.flush())
                return false;
            copy.setFileTime(original.fileTime(QFile::FileModificationTime), QFile::FileModificationTime);
            return true;
        },
        failure);
}

bool replaceOwnedFile(const QString& fresh, const QString& target, FileFailure* failure)
{
    if (refusesFolderAt(target, failure))
        return false;
    if (errno = 0; !syncPath(fresh))
        return failWithError(failure, fresh, errno);
    return renameOver(fresh, target, failure);
}

bool isTemporaryName(const QString& fileName)
{
    static const QRegularExpression temporary(QRegularExpression::anchoredPattern(
        QRegularExpression::escape(kTemporaryPrefix) +
        QString("[0-9a-f]{%1}-[A-Za-z0-9]{%2}").arg(kTagLength).arg(kTemporaryLetters)));
    // A folder of pictures may hold a hundred thousand names: most are told apart before the pattern.
    return fileName.size() == kTemporaryPrefix.size() + kTagLength + 1 + kTemporaryLetters &&
           fileName.startsWith(kTemporaryPrefix) && temporary.match(fileName).hasMatch();
}

QString freshTemporaryName(const QString& target)
{
    const QFileInfo named(target);
    QString name = named.path() + '/' + kTemporaryPrefix + tagOf(named.fileName()) + '-';
    for (int letter = 0; letter < kTemporaryLetters; ++letter)
        name += kTemporaryAlphabet[int(QRandomGenerator::global()->bounded(quint32(kTemporaryAlphabet.size())))];
    return name;
}

bool isTemporaryNameOf(const QString& fileName, const QString& target)
{
    return isTemporaryName(fileName) &&
           fileName.mid(kTemporaryPrefix.size(), kTagLength) == tagOf(QFileInfo(target).fileName());
}

namespace {

// The tag within a name that TemporaryFile makes, or nothing when the name is not one.
QString temporaryTagOf(const QString& fileName)
{
    return isTemporaryName(fileName) ? fileName.mid(kTemporaryPrefix.size(), kTagLength) : QString();
}

// The one test of a leftover: a regular file under its temporary name that no writer holds. Its descriptor, locked, so
// that no writer can take the name while it is looked at or removed; -1 when it is no leftover.
int takeLeftover(const QByteArray& path)
{
    const int descriptor = openRegularFile(path, O_RDONLY, Links::Refused);
    if (descriptor < 0)
        return -1;
    // A writer holds its file locked until it is in place: a lock taken here is one that nobody holds.
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0 || !isNamedFile(descriptor, path)) {
        ::close(descriptor);
        return -1;
    }
    return descriptor;
}

// The leftovers in the folder of the targets whose tags `ofTarget` takes, each still held as `act` is handed it.
void forEachLeftoverAmong(const QString& folder, const std::vector<FolderEntry>& entries,
                          const std::function<bool(const QString& tag)>& ofTarget,
                          const std::function<void(const QByteArray& path)>& act)
{
    // One pass over the names, which may be those of many thousand pictures; only a temporary one is looked at, and
    // judged as it is now, whatever the listing said of it.
    for (const FolderEntry& entry : entries) {
        const QString tag = temporaryTagOf(entry.name);
        if (tag.isEmpty() || !ofTarget(tag))
            continue;
        const QByteArray path = QFile::encodeName(folder + '/' + entry.name);
        if (const int descriptor = takeLeftover(path); descriptor >= 0) {
            act(path);
            ::close(descriptor);
        }
    }
}

void forEachLeftover(const QString& folder, const std::function<bool(const QString& tag)>& ofTarget,
                     const std::function<void(const QByteArray& path)>& act)
{
    forEachLeftoverAmong(folder, listFolder(folder, EntryDetails::Kind), ofTarget, act);
}

int removeLeftoversIn(const QString& folder, const std::function<bool(const QString& tag)>& ofTarget)
{
    int removed = 0;
    forEachLeftover(folder, ofTarget, [&removed](const QByteArray& path) {
        if (::unlink(path.constData()) == 0) {
            qInfo("Removed %s, left by a write that stopped", path.constData());
            ++removed;
        }
    });
    return removed;
}

} // namespace

bool isLeftoverOf(const QString& path, const QString& target)
{
    if (temporaryTagOf(QFileInfo(path).fileName()) != tagOf(QFileInfo(target).fileName()))
        return false;
    const int descriptor = takeLeftover(QFile::encodeName(path));
    if (descriptor >= 0)
        ::close(descriptor);
    return descriptor >= 0;
}

QStringList leftoversOf(const QString& target)
{
    const QFileInfo named(target);
    const QString tag = tagOf(named.fileName());
    QStringList found;
    forEachLeftover(
        named.absolutePath(), [&tag](const QString& of) { return of == tag; },
        [&found](const QByteArray& path) { found.append(QFile::decodeName(path)); });
    return found;
}

int removeLeftoverTemporaries(const QStringList& ownedPaths)
{
    if (ownedPaths.isEmpty())
        return 0;
    QSet<QString> tags;
    for (const QString& path : ownedPaths)
        tags.insert(tagOf(QFileInfo(path).fileName()));
    return removeLeftoversIn(QFileInfo(ownedPaths.first()).absolutePath(),
                             [&tags](const QString& tag) { return tags.contains(tag); });
}

int removeLeftoverTemporariesIn(const QString& folder)
{
    return removeLeftoversIn(folder, [](const QString&) { return true; });
}

int removeLeftoverTemporariesAmong(const QString& folder, const std::vector<FolderEntry>& entries)
{
    int removed = 0;
    forEachLeftoverAmong(
        folder, entries, [](const QString&) { return true; },
        [&removed](const QByteArray& path) {
            if (::unlink(path.constData()) == 0) {
                qInfo("Removed %s, left by a write that stopped", path.constData());
                ++removed;
            }
        });
    return removed;
}

bool writeDisposableFile(const QString& path, const QByteArray& bytes, FileFailure* failure)
{
    // Written in place only into a plain file of one name that is ours. A link, or a file with a second name, at the
    // name is taken away first, so that what it led to stays as it was.
    const QByteArray name = QFile::encodeName(path);
    int descriptor = openRegularFile(name, O_WRONLY | O_CLOEXEC, Links::Refused);
    struct stat entry {
    };
    if (descriptor >= 0 && !inPlaceWriteRefusal(descriptor).isEmpty()) {
        ::close(descriptor);
        descriptor = -1;
        ::unlink(name.constData());
    } else if (descriptor < 0 && ::lstat(name.constData(), &entry) == 0 && S_ISLNK(entry.st_mode)) {
        ::unlink(name.constData());
    }
    mode_t refused = 0;
    if (descriptor < 0)
        descriptor = openRegularFile(name, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, Links::Refused, &refused, 0644);
    if (descriptor < 0)
        return refused != 0 ? fail(failure, {path, kindCause(refused)}) : failWithError(failure, path, errno);

    QFile file;
    errno = 0;
    const bool opened = ::ftruncate(descriptor, 0) == 0 &&
                        file.open(descriptor, QIODevice::WriteOnly | QIODevice::Unbuffered, QFile::AutoCloseHandle);
    if (!opened)
        ::close(descriptor);
    if (opened && file.write(bytes) == bytes.size()) {
        file.close();
        if (file.error() == QFile::NoError)
            return true;
    }
    const int error = errno;
    file.close();
    // Told while the disk is as the write left it; then a file that is empty or cut short is not left to be taken for
    // a whole one.
    const bool told = error != 0 ? failWithError(failure, path, error) : fail(failure, failureAt(path, bytes.size()));
    QFile::remove(path);
    return told;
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

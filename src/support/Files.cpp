#include "support/Files.h"
#include "support/Parallel.h"

#include <QDateTime>
#include <QDir>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

namespace {

// As many links as the system follows on one path before it gives up.
constexpr int kMostLinks = 40;
// Fewer looks at files than this are not worth a thread of their own.
constexpr int kEntriesPerWorker = 4096;

enum class BrokenLinks { Kept, Followed };

// What the link says, as it says it: a relative target is taken from the link's folder, and its ".." from where the
// links on the way lead, as the system takes it.
QString linkTarget(const QString& link)
{
    std::error_code error;
    const std::filesystem::path target = std::filesystem::read_symlink(QFile::encodeName(link).toStdString(), error);
    return error ? QString() : QFile::decodeName(QByteArray::fromStdString(target.native()));
}

// Walks `relative` from `resolved`, which has no link, "." or ".." on its way ("" is the root), as the system would:
// each link is followed where it stands, also one that leads to nothing when asked, and the rest is taken as names.
QString walk(QString resolved, const QString& relative, BrokenLinks broken, int& linksLeft)
{
    for (const QString& part : relative.split('/', Qt::SkipEmptyParts)) {
        if (part == QLatin1String("."))
            continue;
        if (part == QLatin1String("..")) {
            resolved.truncate(std::max(0, int(resolved.lastIndexOf('/'))));
            continue;
        }
        const QString next = resolved + '/' + part;
        const QFileInfo entry(next);
        const QString target = entry.isSymLink() && linksLeft > 0 ? linkTarget(next) : QString();
        if (target.isEmpty() || (broken == BrokenLinks::Kept && !entry.exists())) {
            resolved = next;
            continue;
        }
        --linksLeft;
        resolved = walk(target.startsWith('/') ? QString() : resolved, target, broken, linksLeft);
    }
    return resolved;
}

// The path made absolute with every link on the way followed, ending in a slash; what does not exist yet is taken as
// names.
QString resolvedFolder(const QString& folder, BrokenLinks broken = BrokenLinks::Kept)
{
    const QString absolute = QDir::isAbsolutePath(folder) ? folder : QDir::currentPath() + '/' + folder;
    QString path = QFileInfo(absolute).canonicalFilePath(); // the usual case, in one call
    if (path.isEmpty()) {
        int linksLeft = kMostLinks;
        path = walk({}, absolute, broken, linksLeft);
    }
    return path.endsWith('/') ? path : path + '/';
}

// Copying such an entry would never end: it is a link to a folder above itself, or to one that holds the copy.
bool leadsBack(const QFileInfo& entry, const QString& target)
{
    if (!entry.isSymLink())
        return false;
    const QString linked = resolvedFolder(entry.filePath());
    return resolvedFolder(entry.path()).startsWith(linked) || resolvedFolder(target).startsWith(linked);
}

} // namespace

bool isPlainFileName(const QString& name)
{
    return !name.isEmpty() && name != "." && name != ".." && !name.contains('/') && !name.contains('\\') &&
           !name.contains(QChar::Null);
}

QString realFilePath(const QString& path)
{
    return resolvedFolder(path).chopped(1);
}

bool isSameFile(const QString& first, const QString& second)
{
    const QString canonical = QFileInfo(first).canonicalFilePath();
    return !canonical.isEmpty() && canonical == QFileInfo(second).canonicalFilePath();
}

std::optional<QByteArray> readFile(const QString& path)
{
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = file.readAll();
    if (file.error() != QFile::NoError)
        return std::nullopt;
    return bytes;
}

bool copyFileKeepingTime(const QString& source, const QString& target)
{
    const QFileInfo original(source);
    if (!original.isFile() || !QFile::copy(source, target))
        return false;

    // QFile::copy overlooks a full disk when only its last buffer fails to be written.
    QFile copy(target);
    if (!copy.open(QIODevice::ReadOnly) || copy.size() != original.size()) {
        copy.remove();
        return false;
    }
    // Some network file systems refuse to set the time; the copy is good all the same.
    copy.setFileTime(original.lastModified(), QFile::FileModificationTime);
    return true;
}

bool copyFileIfExists(const QString& source, const QString& target)
{
    return !QFileInfo::exists(source) || copyFileKeepingTime(source, target);
}

QFileInfoList folderEntries(const QString& folder)
{
    if (folder.isEmpty()) // QDir would list the working directory
        return {};
    return QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                      QDir::Unsorted);
}

std::vector<FolderEntry> listFolder(const QString& folder, EntryDetails details)
{
    DIR* listing = folder.isEmpty() ? nullptr : ::opendir(QFile::encodeName(folder).constData());
    if (!listing)
        return {};
    // The pass over the folder only copies each name and its kind: the rest of the work on an entry, its name's
    // decoding included, is shared out with the looks.
    std::string names;                                         // each name ended by its zero
    std::vector<std::pair<std::size_t, unsigned char>> listed; // by entry: where its name begins, and its kind
    while (const dirent* entry = ::readdir(listing)) {
        const char* name = entry->d_name;
        if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0)
            continue;
        listed.emplace_back(names.size(), entry->d_type);
        names.append(name, std::strlen(name) + 1);
    }

    // A look at each file is most of the cost in a large folder, and the looks do not wait for each other.
    const int folderFd = ::dirfd(listing);
    const int count = int(listed.size());
    std::vector<FolderEntry> entries(listed.size());
    const int workers = workerThreadCount(count / kEntriesPerWorker);
    parallelFor(0, count, workers, [&](int i, int) {
        const char* name = names.data() + listed[i].first;
        const unsigned char kind = listed[i].second;
        FolderEntry& entry = entries[i];
        entry.name = QFile::decodeName(name);
        entry.isPlainFile = kind == DT_REG;
        entry.isSymLink = kind == DT_LNK;
        struct stat status {
        };
        if ((kind != DT_UNKNOWN && details == EntryDetails::Kind) ||
            ::fstatat(folderFd, name, &status, AT_SYMLINK_NOFOLLOW) != 0)
            return;
        entry.isPlainFile = S_ISREG(status.st_mode);
        entry.isSymLink = S_ISLNK(status.st_mode);
        if (details == EntryDetails::Kind)
            return;
        entry.names = int(status.st_nlink);
        if (!entry.isSymLink || ::fstatat(folderFd, name, &status, 0) == 0)
            entry.modifiedSeconds = qint64(status.st_mtim.tv_sec);
    });
    ::closedir(listing);
    return entries;
}

std::optional<qint64> modifiedSeconds(const QString& path)
{
    struct stat status {
    };
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &status) != 0)
        return std::nullopt;
    return qint64(status.st_mtim.tv_sec);
}

FolderListing::FolderListing(const QString& folder)
{
    for (const QFileInfo& entry : folderEntries(folder))
        add(entry.fileName());
}

bool FolderListing::mayHold(const QString& name) const
{
    return !isPlainFileName(name) || m_foldedNames.contains(name.toCaseFolded());
}

bool removeEntry(const QFileInfo& entry)
{
    if (entry.isSymLink() || !entry.isDir())
        return QFile::remove(entry.filePath());
    const QFileInfoList entries = folderEntries(entry.filePath());
    return std::all_of(entries.begin(), entries.end(), removeEntry) && QDir().rmdir(entry.filePath());
}

bool copyEntry(const QFileInfo& entry, const QString& target)
{
    if (entry.isFile())
        return copyFileKeepingTime(entry.filePath(), target);
    if (!entry.isDir()) // a broken link or a device holds nothing to copy
        return entry.isSymLink() || entry.exists();
    if (leadsBack(entry, target))
        return true;
    if (!entry.isReadable() || !QDir().mkpath(target))
        return false;

    const QFileInfoList entries = folderEntries(entry.filePath());
    return std::all_of(entries.begin(), entries.end(),
                       [&](const QFileInfo& child) { return copyEntry(child, target + '/' + child.fileName()); });
}

bool removeFolderRecursively(const QString& folder)
{
    const QFileInfo info(QDir::cleanPath(folder)); // a trailing slash would hide that the folder is a link
    return !info.isDir() || removeEntry(info);
}

void removeFilesInFolder(const QString& folder)
{
    for (const QFileInfo& entry : folderEntries(folder))
        QFile::remove(entry.filePath());
}

void copyFolderRecursively(const QString& source, const QString& target, bool replace)
{
    if (!QFileInfo(source).isDir() || folderRelation(source, target) != FolderRelation::Separate)
        return;

    QDir().mkpath(target);
    for (const QFileInfo& entry : folderEntries(source)) {
        const QString copy = target + '/' + entry.fileName();
        if (entry.isDir() && !leadsBack(entry, copy)) {
            copyFolderRecursively(entry.filePath(), copy, replace);
        } else if (entry.isFile()) {
            if (replace)
                QFile::remove(copy);
            copyFileIfExists(entry.filePath(), copy);
        }
    }
}

QString linkedFilePath(const QString& path)
{
    return resolvedFolder(path, BrokenLinks::Followed).chopped(1);
}

bool holdsEntry(const QString& path)
{
    const QFileInfo entry(path);
    return entry.isSymLink() || entry.exists();
}

bool liesInside(const QString& path, const QString& folder)
{
    const QString inner = QDir::cleanPath(path);
    const QString outer = QDir::cleanPath(folder);
    return inner == outer || inner.startsWith(outer.endsWith('/') ? outer : outer + '/');
}

bool liesWithin(const QString& path, const QString& folder)
{
    return liesInside(resolvedFolder(path, BrokenLinks::Followed), resolvedFolder(folder, BrokenLinks::Followed));
}

FolderRelation folderRelation(const QString& first, const QString& second)
{
    const QString a = resolvedFolder(first, BrokenLinks::Followed);
    const QString b = resolvedFolder(second, BrokenLinks::Followed);
    if (a == b)
        return FolderRelation::Same;
    return liesInside(a, b) || liesInside(b, a) ? FolderRelation::Nested : FolderRelation::Separate;
}

#include "support/Files.h"

#include <QDateTime>
#include <QDir>

#include <algorithm>

namespace {

// The path with its existing part made canonical, ending in a slash.
QString resolvedFolder(const QString& folder)
{
    const QFileInfo info(QDir::cleanPath(QDir(folder).absolutePath()));
    const QString canonical = info.canonicalFilePath();
    const QString path = canonical.isEmpty() ? resolvedFolder(info.path()) + info.fileName() : canonical;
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

bool liesWithin(const QString& path, const QString& folder)
{
    return resolvedFolder(path).startsWith(resolvedFolder(folder));
}

FolderRelation folderRelation(const QString& first, const QString& second)
{
    const QString a = resolvedFolder(first);
    const QString b = resolvedFolder(second);
    if (a == b)
        return FolderRelation::Same;
    return a.startsWith(b) || b.startsWith(a) ? FolderRelation::Nested : FolderRelation::Separate;
}

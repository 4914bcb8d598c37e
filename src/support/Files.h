#pragma once

#include <QFileInfo>
#include <QSet>
#include <QString>

#include <optional>
#include <vector>

// Plain helpers for files and folder trees. Writing a file is the job of platform/AtomicFile.h.

// False for "", "." and "..", and for a name with a slash, a backslash or a NUL: a name from outside that passes
// cannot lead out of the folder it is joined to.
[[nodiscard]] bool isPlainFileName(const QString& name);

// The path with every symbolic link on the way resolved, made absolute; for a file that does not exist yet, its
// folder's, and a link that leads to nothing is a name of its own. One file has one real path, whatever name it was
// reached by.
[[nodiscard]] QString realFilePath(const QString& path);

// Where a name leads, and so where a write by it would land: the path with every symbolic link on the way followed,
// one that leads to nothing included, made absolute.
[[nodiscard]] QString linkedFilePath(const QString& path);

// Whether anything lies at the path: a link that leads to nothing, a FIFO or a folder too. A name where something lies
// is not free, whatever QFile::exists says.
[[nodiscard]] bool holdsEntry(const QString& path);

// Whether both paths lead to one existing file.
[[nodiscard]] bool isSameFile(const QString& first, const QString& second);

// The whole file, or nothing when it cannot be read.
[[nodiscard]] std::optional<QByteArray> readFile(const QString& path);

// Copies a file together with its modification time. An existing target is not replaced, and the result is false.
[[nodiscard]] bool copyFileKeepingTime(const QString& source, const QString& target);

// The same for a source that may be missing. False only when there was a file and it was not copied.
bool copyFileIfExists(const QString& source, const QString& target);

// Everything in the folder, hidden entries and broken links included, unsorted. Empty for an empty path.
[[nodiscard]] QFileInfoList folderEntries(const QString& folder);

// One entry of a folder, as one pass over the folder gives it.
struct FolderEntry {
    QString name;
    bool isPlainFile = false; // a regular file under its own name, not a link to one
    bool isSymLink = false;
    // What a look at the entry gives, when asked for: the names of what lies there (a plain file with more than one
    // lies elsewhere too), and the modification time of what the name leads to, in whole seconds since the epoch as the
    // file system keeps it (none for a link that leads nowhere).
    int names = 0;
    std::optional<qint64> modifiedSeconds;
};

enum class EntryDetails { Kind, Status };

// Everything in the folder, hidden entries and broken links included, unsorted, from one listing; the looks at the
// entries that Status asks for are shared out over the processor's threads. Unlike QFileInfo::lastModified, which
// consults the time zone at every call, a time read here costs one look at the file.
[[nodiscard]] std::vector<FolderEntry> listFolder(const QString& folder, EntryDetails details);

// The modification time of what the path leads to, as listFolder gives it.
[[nodiscard]] std::optional<qint64> modifiedSeconds(const QString& path);

// The names in a folder, listed once, so that looking for many names that are mostly absent needs no look at the disk
// for each. Case is folded, since the folder's file system may not tell it apart: only an absence is certain.
class FolderListing
{
public:
    explicit FolderListing(const QString& folder);

    // False when the folder surely has no entry of this name. Always true for a path rather than a plain name.
    [[nodiscard]] bool mayHold(const QString& name) const;
    // Notes an entry made since the listing.
    void add(const QString& name) { m_foldedNames.insert(name.toCaseFolded()); }

private:
    QSet<QString> m_foldedNames;
};

// Removes a file or a whole tree, stopping at the first failure. A symbolic link is removed itself, never followed.
[[nodiscard]] bool removeEntry(const QFileInfo& entry);

// Copies a file or a whole tree to `target`, keeping modification times and stopping at the first failure.
[[nodiscard]] bool copyEntry(const QFileInfo& entry, const QString& target);

// True when the folder is gone, also when there was none. Symbolic links are never followed.
bool removeFolderRecursively(const QString& folder);

// Deletes the files directly in the folder. Sub-folders stay, and failures are ignored.
void removeFilesInFolder(const QString& folder);

// Merges `source` into `target`, ignoring failures. Files that the target has stay unless `replace` is set.
void copyFolderRecursively(const QString& source, const QString& target, bool replace);

// Whether the path, taken as it is written, is the folder or lies inside it: "/a/Coins2" does not lie inside
// "/a/Coins". No link is followed, and neither has to exist.
[[nodiscard]] bool liesInside(const QString& path, const QString& folder);

// The same once every link on the way is followed, one that leads to nothing too.
[[nodiscard]] bool liesWithin(const QString& path, const QString& folder);

enum class FolderRelation { Separate, Same, Nested };

// How two folders lie once symbolic links are followed, as liesWithin follows them. Neither has to exist.
[[nodiscard]] FolderRelation folderRelation(const QString& first, const QString& second);

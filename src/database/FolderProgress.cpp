#include "database/FolderProgress.h"

#include "database/FileProgress.h"
#include "settings/Translation.h"
#include "support/Files.h"

#include <QDir>

namespace {

// Stops at the first entry for which `work` fails.
bool forEachEntry(const QString& folder, const QString& label, CAppSettings* settings, QWidget* parent,
                  const std::function<bool(const QFileInfo&)>& work)
{
    const QFileInfoList entries = folderEntries(folder);
    FileProgress progress(label, entries.size(), settings, parent);
    return std::all_of(entries.begin(), entries.end(), [&](const QFileInfo& entry) {
        progress.advance();
        return work(entry);
    });
}

} // namespace

bool copyFolderWithProgress(const QString& source, const QString& target, CAppSettings* settings, QWidget* parent)
{
    if (source.isEmpty() || target.isEmpty())
        return false;
    if (const FolderRelation relation = folderRelation(source, target); relation != FolderRelation::Separate)
        return relation == FolderRelation::Same;
    // An unreadable folder lists as an empty one.
    if (const QFileInfo info(source); info.exists() && !(info.isDir() && info.isReadable()))
        return false;

    removeFolderRecursively(target);
    return QDir().mkpath(target) &&
           forEachEntry(source, translateText("Copying"), settings, parent, [&target](const QFileInfo& entry) {
               return copyEntry(entry, target + '/' + entry.fileName());
           });
}

bool removeFolderWithProgress(const QString& folder, CAppSettings* settings, QWidget* parent)
{
    const QFileInfo info(QDir::cleanPath(folder)); // a trailing slash would hide that the folder is a link
    if (!info.isDir())
        return !info.exists();
    return (info.isSymLink() || forEachEntry(folder, translateText("Remove"), settings, parent, removeEntry)) &&
           removeEntry(info);
}

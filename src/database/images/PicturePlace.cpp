#include "database/images/PicturePlace.h"

#include "platform/AtomicFile.h"
#include "settings/Translation.h"
#include "support/FileSizes.h"
#include "support/Files.h"
#include "support/PictureMetadata.h"

#include <QDir>

namespace {

QString collectionFolderOf(const QString& imageFolder)
{
    return QFileInfo(QDir::cleanPath(imageFolder)).absolutePath();
}

// For what leaves the collection: a scan linked from beside the database is the collection's, a file elsewhere is not.
bool leadsOutOfCollection(const QFileInfo& entry, const QString& collectionFolder, const QString& pictureFolder)
{
    return entry.isSymLink() && !liesWithin(entry.filePath(), collectionFolder) &&
           !liesWithin(entry.filePath(), pictureFolder);
}

} // namespace

QStringList picturePlacesOutside(const QString& databasePath)
{
    const QFileInfo database(databasePath);
    const QString pictureFolder = imagesFolderOf(databasePath);
    // Where the folder lies in truth, and not only what it is called: another collection's folder beside this one is
    // as foreign as one on another disk.
    const QString ownFolder = realFilePath(database.absolutePath()) + '/' + database.baseName();
    const QString folderPlace = linkedFilePath(pictureFolder);

    QStringList places;
    if (folderPlace != ownFolder)
        places.append(folderPlace);
    // A link that leads to nothing counts too: a new picture at its name would be written where it leads.
    for (const QFileInfo& entry : folderEntries(pictureFolder)) {
        if (!entry.isSymLink() || liesWithin(entry.filePath(), folderPlace))
            continue;
        const QFileInfo target(linkedFilePath(entry.filePath()));
        places.append(target.isDir() ? target.filePath() : target.path());
    }
    places.sort();
    places.removeDuplicates();
    return places;
}

std::optional<QByteArray> outgoingPicture(const QString& picturePath, const QString& imageFolder, FileFailure* failure)
{
    const QFileInfo entry(picturePath);
    if (leadsOutOfCollection(entry, collectionFolderOf(imageFolder), imageFolder)) {
        if (failure) {
            *failure = {picturePath,
                        translateText("It is a link to %1, outside the collection.").arg(realFilePath(picturePath)), 0};
        }
        return std::nullopt;
    }
    // The link's own name would be refused; what it leads to is inside.
    QFile file;
    if (!openOwnedFile(entry.isSymLink() ? realFilePath(picturePath) : picturePath, QIODevice::ReadOnly, file, failure))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFile::NoError) {
        if (failure)
            *failure = {picturePath, file.errorString(), 0};
        return std::nullopt;
    }
    std::optional<QByteArray> bare = pictureWithoutMetadata(bytes);
    if (!bare && failure)
        *failure = {picturePath, translateText("It is not a picture that can be read."), 0};
    return bare;
}

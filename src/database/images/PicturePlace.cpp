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

bool leadsOutside(const QFileInfo& entry, const QString& collectionFolder, const QString& pictureFolder)
{
    return entry.isSymLink() && !liesWithin(entry.filePath(), collectionFolder) &&
           !liesWithin(entry.filePath(), pictureFolder);
}

} // namespace

QStringList picturePlacesOutside(const QString& databasePath)
{
    const QString collectionFolder = QFileInfo(databasePath).absolutePath();
    const QString pictureFolder = imagesFolderOf(databasePath);
    if (!QFileInfo(pictureFolder).isDir())
        return {};

    QStringList places;
    if (!liesWithin(pictureFolder, collectionFolder))
        places.append(realFilePath(pictureFolder));
    for (const QFileInfo& entry : folderEntries(pictureFolder)) {
        if (leadsOutside(entry, collectionFolder, pictureFolder))
            places.append(QFileInfo(realFilePath(entry.filePath())).absolutePath());
    }
    places.sort();
    places.removeDuplicates();
    return places;
}

std::optional<QByteArray> outgoingPicture(const QString& picturePath, const QString& imageFolder, FileFailure* failure)
{
    const QFileInfo entry(picturePath);
    if (leadsOutside(entry, collectionFolderOf(imageFolder), imageFolder)) {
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
    return pictureWithoutMetadata(bytes);
}

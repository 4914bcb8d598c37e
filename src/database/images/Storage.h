#pragma once

#include "database/model/Values.h"

#include <QCache>
#include <QHash>
#include <QImage>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QObject>
#include <QSet>
#include <QSize>
#include <QStringList>
#include <QVector>

#include <memory>
#include <optional>

class CAppSettings;
class CDataFile;
class CProgressDialog;
class PictureListing;
class QDateTime;

// Where the pictures of the open database live, and how they are stored.
struct CStorageSettings {
    struct ImageFormat {
        const char* name;
        int quality;
    };

    QString imageFolder; // ends with "/"
    QString thumbFolder; // ends with "/"
    QSize maxImageSize;  // invalid stands for 4096 x 4096
    ImageFormat imageFormat = {"JPG", 100};
    int imagesForPreview = 1; // how many of an item's pictures the views show, 1 to 3
    int previewQuality = 1;   // chooses the thumbnail size, 1 to 3
    int titleFieldIndex = 0;
};

// What storing a picture gave: its entry, or the number `CStorage::kNoImage` and, when the picture was read but could
// not be written, why not.
struct sStoredImage : sImageEntry {
    QString writeFailure;
    QString target; // the file or folder that could not be written
};

// The message for a picture that could not be added, naming its file: the cause of a failed write, or that it could not
// be read.
[[nodiscard]] QString pictureFailureText(const QString& file, const QString& writeFailure = {});

// What a thread-pool job needs to make the thumbnails of one item.
struct LoadThumbIconArgs {
    int index = 0;
    QList<int> imageNumbers;
};

// The image store of the open database: numbered JPEG files beside the database, their thumbnails in a cache folder,
// and the thumbnails used last in memory. An `index` is an item's position in the record list.
//
// The GUI thread calls everything; a worker may call requestThumbnail() while the settings stay as they are.
class CStorage : public QObject
{
    Q_OBJECT

public:
    // The number of an entry whose picture could not be read or written.
    static constexpr int kNoImage = -1;

    explicit CStorage(QObject* parent = nullptr, CStorageSettings settings = {});

    CStorageSettings settings;

    // The database whose first field keeps the image counter; null for none.
    void setDataFile(CDataFile* dataFile) { m_dataFile = dataFile; }
    [[nodiscard]] CDataFile* dataFile() const { return m_dataFile; }

    void setImageFolder(const QString& folder) { settings.imageFolder = folder; }
    [[nodiscard]] QString imageFolder() const { return settings.imageFolder; }
    void setThumbFolder(const QString& folder) { settings.thumbFolder = folder; }
    [[nodiscard]] QString thumbFolder() const { return settings.thumbFolder; }

    // Pictures

    // The number in the name of a picture file; `kNoImage` for any other name.
    [[nodiscard]] static int imageNumberOf(const QString& fileName);
    // The file need not exist.
    [[nodiscard]] QString getImagePath(int number) const;
    // The largest picture that is stored; empty for no limit.
    [[nodiscard]] QSize storedSizeLimit() const;
    // Stores a copy, shrunk to the maximum size, under a new number. An empty name becomes that number.
    [[nodiscard]] sStoredImage storeImage(const QImage& image, const QString& name = {});
    // The picture of any image file, turned upright and fitted inside `box` as it is read; null when it cannot be read
    // or is too large to decode (see readBoundedPicture).
    [[nodiscard]] static QImage readPicture(const QString& path, QSize box = {});
    // Stores the picture of any image file under a new number, named after the file. A JPEG that needs neither
    // shrinking nor turning keeps its own compressed picture, without what the camera wrote beside it, such as the
    // place of taking; any other picture is stored as storeImage() stores it.
    [[nodiscard]] sStoredImage importImageFile(const QString& path);
    // A null image when the picture cannot be read.
    [[nodiscard]] QImage loadImage(int number) const;
    void resetImageCounter() { nextImageNumber = 1; }
    // Shrinks, in place, every picture of the folder that exceeds `maxSize`. Shows a progress window if given settings.
    // Returns the files that exceed it still, because they could not be read or written; they stay as they were.
    [[nodiscard]] static QStringList resizeAllImages(const QString& folder, QSize maxSize, CAppSettings* appSettings,
                                                     QWidget* parent);

    // Thumbnail files

    [[nodiscard]] QSize thumbnailSize() const;
    // The name depends on the picture's modification time, so a changed picture never shows an old thumbnail.
    [[nodiscard]] QString getThumbnailPath(int number) const;
    [[nodiscard]] QString findThumbnailFile(int number) const { return getThumbnailPath(number); }
    [[nodiscard]] QString imagePathFromThumbnail(const QString& thumbnailPath) const;
    // The thumbnail fitted into the given size; its file is made when missing. Null when the picture cannot be read.
    [[nodiscard]] QImage getScaledThumbnail(int number, int width, int height) const;
    // Empties the memory cache and the cache folder.
    void clearThumbnailCache();

    // Thumbnails of items

    // Gives every picture a thumbnail file and registers the first `imagesForPreview` of them for the item.
    // `dropMemory` forgets the item's loaded thumbnails; `checkOnly` trusts a file that exists without decoding it.
    void prepareThumbnails(int index, const QList<int>& imageNumbers, bool dropMemory = false, bool checkOnly = false);
    // The same for the first Image List field of the data file's record `index`.
    void prepareItemThumbnails(int index, bool dropMemory = false);
    // The same for all records at once, as after a load: clears the memory cache, prunes the cache folder, and makes
    // the missing thumbnails on all cores. Each folder is listed once. `progress` may be null.
    void prepareAllThumbnails(CProgressDialog* progress);
    void requestThumbnail(const LoadThumbIconArgs& args) { prepareThumbnails(args.index, args.imageNumbers); }
    // The item's registered thumbnails in list order; a picture that cannot be read gives a null image.
    [[nodiscard]] QList<QImage> lookupCache(int index) { return lookupCache(index, nullptr); }
    // The same, and the numbers of the pictures that they show.
    [[nodiscard]] QList<QImage> lookupCache(int index, QList<int>* pictures);
    // Forgets deleted items, given by their indexes before the deletion; the items behind them move down.
    void removeFromCache(const QList<int>& indexes);
    void clearMemoryCache();

signals:
    void OutOfFreeSpace(QString mes);

private:
    // What one listing of both folders tells.
    struct CacheListing {
        std::shared_ptr<const PictureListing> pictures; // the picture folder
        QSet<int> cached;  // the image numbers whose thumbnail under the name that the picture gives is in the cache
        QStringList stale; // the files of the cache that no picture has, or has any longer
    };

    // Why no picture can be stored now: none while one can.
    [[nodiscard]] std::optional<sStoredImage> storingRefusal() const;
    // Writes a picture file under a new number.
    [[nodiscard]] sStoredImage writeNewImage(const QByteArray& bytes, const QString& name);
    // Stores the bytes of a JPEG file as they are.
    [[nodiscard]] sStoredImage storeOwnBytes(const QByteArray& bytes);
    [[nodiscard]] QMap<QString, QString>* counterProperties() const;
    [[nodiscard]] int findFreeImageNumber() const;
    [[nodiscard]] int findHighestImageNumber(int first) const;

    [[nodiscard]] QList<int> imageNumbersOf(int index) const;
    [[nodiscard]] QString thumbnailName(int number, std::optional<qint64> modifiedSeconds) const;
    // What the names of the thumbnails of pictures of that time begin with.
    [[nodiscard]] QString thumbnailStamp(std::optional<qint64> modifiedSeconds) const;
    [[nodiscard]] static QString thumbnailName(int number, const QString& stamp);
    [[nodiscard]] QImage readOrMakeThumbnail(int number) const;
    QImage writeThumbnailFile(int number, const QString& path) const;
    [[nodiscard]] CacheListing listCache() const;
    void removeStaleThumbnails(const CacheListing& listing, CProgressDialog* progress) const;
    void makeThumbnails(const QVector<int>& numbers, CProgressDialog* progress) const;
    void registerImages(int index, const QList<int>& imageNumbers);

    CDataFile* m_dataFile = nullptr;
    int nextImageNumber = 1;

    QMutex thumbMutex;                   // guards the two tables
    QVector<QList<int>> m_previewImages; // by item index: the numbers of the pictures that the views show
    // By item index: the thumbnails that were asked for last. There is room for more than a screen of cards.
    static constexpr int kLoadedThumbnailBytes = 128 * 1024 * 1024;
    QCache<int, QList<QImage>> thumbImages{kLoadedThumbnailBytes};
};

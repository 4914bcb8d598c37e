#include "database/images/Storage.h"

#include "database/DataFile.h"
#include "database/images/PictureListing.h"
#include "dialogs/ProgressDialog.h"
#include "platform/AtomicFile.h"
#include "support/Files.h"
#include "support/Parallel.h"
#include "support/PictureReading.h"

#include <QBuffer>
#include <QCryptographicHash>

#include <vector>

namespace {

constexpr int kThumbnailEdges[] = {256, 384, 512}; // by preview quality, from 1
constexpr char kThumbnailFormat[] = "JPG";
constexpr int kNumberDigits = 16;
constexpr int kHex = 16;
// Between two looks at the progress window.
constexpr int kThumbnailsPerWorker = 4;

// The shares of a load's progress bar that are left once the items are read.
constexpr double kPruneStart = 70;
constexpr double kPruneEnd = 75;
constexpr double kProgressEnd = 100;

// Thumbnails can always be made again, so they are written in place, without waiting for the disk. This keeps one
// thread from reading what another has half written.
QMutex cacheFileMutex;

QImage readThumbnail(const QString& path)
{
    QMutexLocker lock(&cacheFileMutex);
    QByteArray bytes = readFile(path).value_or(QByteArray());
    lock.unlock();
    QBuffer file(&bytes);
    return !bytes.isEmpty() && file.open(QIODevice::ReadOnly) ? readBoundedPicture(&file, {}, kThumbnailFormat)
                                                              : QImage();
}

// Decodes no more of the picture than the box needs. A smaller picture is enlarged to fill the box.
QImage readFitted(const QString& path, QSize box)
{
    if (box.isEmpty())
        return {};
    const QImage picture = readBoundedPicture(path, box);
    if (picture.isNull() || picture.width() == box.width() || picture.height() == box.height())
        return picture;
    return picture.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

QStringList plainFilesOf(const QString& folder)
{
    QStringList names;
    for (const FolderEntry& entry : listFolder(folder, EntryDetails::Kind)) {
        if (entry.isPlainFile)
            names.append(entry.name);
    }
    return names;
}

} // namespace

QSize CStorage::thumbnailSize() const
{
    const int quality = settings.previewQuality;
    if (quality < 1 || quality > int(std::size(kThumbnailEdges)))
        return {};
    return {kThumbnailEdges[quality - 1], kThumbnailEdges[quality - 1]};
}

QString CStorage::thumbnailStamp(std::optional<qint64> modifiedSeconds) const
{
    const QString stamp = settings.thumbFolder + QString::number(modifiedSeconds.value_or(0));
    return "ij" + QCryptographicHash::hash(stamp.toUtf8(), QCryptographicHash::Md5).toHex();
}

QString CStorage::thumbnailName(int number, std::optional<qint64> modifiedSeconds) const
{
    return thumbnailName(number, thumbnailStamp(modifiedSeconds));
}

QString CStorage::thumbnailName(int number, const QString& stamp)
{
    return stamp + QString::number(uint(number), kHex).rightJustified(kNumberDigits, '0');
}

QString CStorage::getThumbnailPath(int number) const
{
    return settings.thumbFolder + thumbnailName(number, modifiedSeconds(getImagePath(number)));
}

QString CStorage::imagePathFromThumbnail(const QString& thumbnailPath) const
{
    return getImagePath(int(QFileInfo(thumbnailPath).baseName().right(kNumberDigits).toULongLong(nullptr, kHex)));
}

QImage CStorage::writeThumbnailFile(int number, const QString& path) const
{
    // A picture that cannot be read leaves an empty file, which spares the next load another attempt.
    const QImage thumbnail = readFitted(getImagePath(number), thumbnailSize());
    QBuffer encoded;
    if (!thumbnail.isNull())
        thumbnail.save(&encoded, kThumbnailFormat);

    const QMutexLocker lock(&cacheFileMutex);
    if (!settings.thumbFolder.isEmpty() && !writeDisposableFile(path, encoded.data()))
        QFile::remove(path);
    return thumbnail;
}

QImage CStorage::readOrMakeThumbnail(int number) const
{
    // A missing picture has no thumbnail to read or make, and the next load would prune a file written for it.
    const std::optional<qint64> modified = modifiedSeconds(getImagePath(number));
    if (!modified)
        return {};
    const QString path = settings.thumbFolder + thumbnailName(number, modified);
    const QImage cached = readThumbnail(path);
    return cached.isNull() ? writeThumbnailFile(number, path) : cached;
}

QImage CStorage::getScaledThumbnail(int number, int width, int height) const
{
    const QImage thumbnail = readOrMakeThumbnail(number);
    return thumbnail.isNull() ? thumbnail
                              : thumbnail.scaled(width, height, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

CStorage::CacheListing CStorage::listCache() const
{
    CacheListing listing;
    // The listing that the open's question about the picture folder took, while it holds.
    listing.pictures = PictureListing::of(settings.imageFolder);
    // Only a picture with a thumbnail in the cache needs the name that its thumbnail has: a folder may hold many more
    // pictures than the cache has thumbnails. Pictures stored together share their second, and so the stamp.
    QHash<qint64, QString> stamps;
    for (const QString& name : plainFilesOf(settings.thumbFolder)) {
        // Kept by number, the end of its name: a look-up by number is much quicker than one by name.
        bool isNumber = false;
        const int number = int(name.rightRef(kNumberDigits).toULongLong(&isNumber, kHex));
        const FolderEntry* picture = isNumber ? listing.pictures->picture(number) : nullptr;
        if (picture) {
            const qint64 seconds = picture->modifiedSeconds.value_or(0);
            auto stamp = stamps.find(seconds);
            if (stamp == stamps.end())
                stamp = stamps.insert(seconds, thumbnailStamp(picture->modifiedSeconds));
            if (name == thumbnailName(number, *stamp)) {
                listing.cached.insert(number);
                continue;
            }
        }
        listing.stale.append(name);
    }
    return listing;
}

void CStorage::removeStaleThumbnails(const CacheListing& listing, CProgressDialog* progress) const
{
    ThrottledProgress shown(progress);
    int removed = 0;
    for (const QString& name : listing.stale) {
        QFile::remove(settings.thumbFolder + name);
        shown.report(kPruneStart + (kPruneEnd - kPruneStart) * removed++ / listing.stale.size());
    }
}

void CStorage::clearThumbnailCache()
{
    clearMemoryCache();
    for (const QString& name : plainFilesOf(settings.thumbFolder))
        QFile::remove(settings.thumbFolder + name);
}

void CStorage::makeThumbnails(const QVector<int>& numbers, CProgressDialog* progress) const
{
    ThrottledProgress shown(progress);
    const int workers = workerThreadCount(numbers.size());
    const int batchSize = workers * kThumbnailsPerWorker;
    for (int first = 0; first < numbers.size(); first += batchSize) {
        shown.report(kPruneEnd + (kProgressEnd - kPruneEnd) * first / numbers.size());
        parallelFor(first, std::min(first + batchSize, numbers.size()), workers,
                    [&](int i, int) { writeThumbnailFile(numbers[i], getThumbnailPath(numbers[i])); });
    }
}

void CStorage::prepareThumbnails(int index, const QList<int>& imageNumbers, bool dropMemory, bool checkOnly)
{
    for (const int number : imageNumbers) {
        const QString path = getThumbnailPath(number);
        if (checkOnly ? !QFile::exists(path) : readThumbnail(path).isNull())
            writeThumbnailFile(number, path);
    }
    registerImages(index, imageNumbers);
    if (dropMemory) {
        const QMutexLocker lock(&thumbMutex);
        thumbImages.remove(index);
    }
}

QList<int> CStorage::imageNumbersOf(int index) const
{
    const slinedata* record = m_dataFile ? m_dataFile->doc.recordAt(index) : nullptr;
    const auto* pictures =
        record ? record->valueAs<sImageListValue>(m_dataFile->fieldIndexByType(FIELD_IMAGE_LIST)) : nullptr;
    return pictures ? pictures->numbers() : QList<int>();
}

void CStorage::prepareItemThumbnails(int index, bool dropMemory)
{
    prepareThumbnails(index, imageNumbersOf(index), dropMemory);
}

void CStorage::prepareAllThumbnails(CProgressDialog* progress)
{
    clearMemoryCache();
    CacheListing listing = listCache();
    removeStaleThumbnails(listing, progress);

    QVector<int> missing;
    QSet<int> queued; // a picture that several items show is made once
    const int itemCount = m_dataFile ? m_dataFile->doc.recordCount() : 0;
    for (int index = 0; index < itemCount; ++index) {
        const QList<int> numbers = imageNumbersOf(index);
        registerImages(index, numbers);
        for (const int number : numbers) {
            if (listing.pictures->picture(number) && !listing.cached.contains(number) && !queued.contains(number)) {
                queued.insert(number);
                missing.append(number);
            }
        }
    }
    makeThumbnails(missing, progress);
}

void CStorage::registerImages(int index, const QList<int>& imageNumbers)
{
    const QList<int> shown = imageNumbers.mid(0, std::max(settings.imagesForPreview, 0));
    const QMutexLocker lock(&thumbMutex);
    if (index < 0 || m_previewImages.value(index) == shown)
        return;
    if (index >= m_previewImages.size())
        m_previewImages.resize(index + 1);
    m_previewImages[index] = shown;
    thumbImages.remove(index);
}

QList<QImage> CStorage::lookupCache(int index, QList<int>* pictures)
{
    QMutexLocker lock(&thumbMutex);
    const QList<int> numbers = m_previewImages.value(index);
    if (pictures)
        *pictures = numbers;
    if (const QList<QImage>* loaded = thumbImages.object(index))
        return *loaded;
    if (numbers.isEmpty())
        return {};

    lock.unlock();
    QList<QImage> thumbnails;
    int bytes = 0;
    for (const int number : numbers) {
        thumbnails.append(readOrMakeThumbnail(number));
        bytes += int(thumbnails.last().sizeInBytes());
    }
    lock.relock();

    // A worker may have registered other pictures meanwhile.
    if (m_previewImages.value(index) == numbers)
        thumbImages.insert(index, new QList<QImage>(thumbnails), bytes);
    return thumbnails;
}

void CStorage::removeFromCache(const QList<int>& indexes)
{
    const QMutexLocker lock(&thumbMutex);
    std::vector<bool> removed(m_previewImages.size());
    for (const int index : indexes) {
        if (index >= 0 && index < m_previewImages.size())
            removed[index] = true;
    }
    // One pass, as removing one entry at a time moves all those behind it for each.
    int kept = 0;
    for (int index = 0; index < m_previewImages.size(); ++index) {
        if (!removed[index])
            m_previewImages[kept++] = std::move(m_previewImages[index]);
    }
    m_previewImages.resize(kept);
    thumbImages.clear();
}

void CStorage::clearMemoryCache()
{
    const QMutexLocker lock(&thumbMutex);
    m_previewImages.clear();
    thumbImages.clear();
}

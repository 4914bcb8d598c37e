#include "database/images/Storage.h"

#include "database/DataFile.h"
#include "database/FileProgress.h"
#include "database/ReadOnly.h"
#include "dialogs/MessageBoxes.h"
#include "platform/AtomicFile.h"
#include "settings/Translation.h"
#include "support/Files.h"
#include "support/JpegMetadata.h"
#include "support/PictureMetadata.h"
#include "support/PictureReading.h"
#include "support/WaitCursor.h"

#include <QBuffer>
#include <QDir>
#include <QImageReader>
#include <QPainter>

#include <limits>

namespace {

constexpr QSize kDefaultMaxImageSize(4096, 4096);
constexpr int kNumberDigits = 8;
constexpr int kHex = 16;
// How far a database without a stored counter looks beyond a free number, so that old gaps are not refilled.
constexpr int kLookAhead = 100;
constexpr int kLastImageNumber = std::numeric_limits<int>::max() - kLookAhead;

const QLatin1String kImagePrefix("img");
const QLatin1String kImageSuffix(".jpg");
const QString kCounterProperty = QStringLiteral("lastUniqueImageNumber");

bool exceeds(QSize size, QSize limit)
{
    return !limit.isEmpty() && (size.width() > limit.width() || size.height() > limit.height());
}

QImage shrunk(const QImage& image, QSize limit)
{
    return exceeds(image.size(), limit) ? image.scaled(limit, Qt::KeepAspectRatio, Qt::SmoothTransformation) : image;
}

// JPEG knows no transparency, and would show black in its place.
QImage onWhite(const QImage& image)
{
    if (!image.hasAlphaChannel())
        return image;
    QImage opaque(image.size(), QImage::Format_RGB32);
    opaque.fill(Qt::white);
    QPainter(&opaque).drawImage(opaque.rect(), image);
    return opaque;
}

// Without the texts that the reader found beside the picture, which the encoder would write back.
QByteArray encoded(const QImage& image, CStorageSettings::ImageFormat format)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (!imageWithoutTexts(image).save(&buffer, format.name, format.quality))
        return {};
    return buffer.data();
}

// The file's own compressed picture when it is a JPEG that needs neither shrinking nor turning, since every encoding
// loses a little; empty otherwise. What the camera wrote beside it, such as the place of taking, is left out, as an
// encoding would leave it out. It is decoded all the same, within the bounds of the reader, to know that it is sound.
QByteArray ownJpegBytes(const QString& path, QSize limit)
{
    QFile file;
    if (!openPictureFile(path, file) || file.size() > kMostDecodedPictureBytes)
        return {};
    const QImageReader header(&file);
    const bool upright = header.transformation() == QImageIOHandler::TransformationNone;
    if (header.format() != "jpeg" || !upright || exceeds(header.size(), limit) || !file.seek(0))
        return {};
    const std::optional<QByteArray> picture = jpegWithoutMetadata(file.readAll());
    if (!picture)
        return {};
    QBuffer buffer;
    buffer.setData(*picture);
    buffer.open(QIODevice::ReadOnly);
    return readBoundedPicture(&buffer, {}, "jpeg").isNull() ? QByteArray() : buffer.data();
}

// A picture's name is the store's own: whatever lies there, a link to a file elsewhere included, is replaced.
bool writePicture(const QString& path, const QImage& image, CStorageSettings::ImageFormat format)
{
    const QByteArray bytes = encoded(image, format);
    return !bytes.isEmpty() && writeOwnedFile(path, bytes);
}

} // namespace

QString pictureFailureText(const QString& file, const QString& writeFailure)
{
    // A picture that was read but not written is sound: only the cause is news.
    if (!writeFailure.isEmpty())
        return translateText("The picture %1 was not added.").arg(file) + '\n' + writeFailure;
    return translateText("The file %1 corrupted or is too large!").arg(file);
}

CStorage::CStorage(QObject* parent, CStorageSettings settings) : QObject(parent), settings(std::move(settings)) {}

int CStorage::imageNumberOf(const QString& fileName)
{
    if (!fileName.startsWith(kImagePrefix) || !fileName.endsWith(kImageSuffix) ||
        fileName.size() != kImagePrefix.size() + kNumberDigits + kImageSuffix.size())
        return kNoImage;
    bool ok = false;
    const int number = fileName.midRef(kImagePrefix.size(), kNumberDigits).toInt(&ok, kHex);
    return ok && number >= 0 ? number : kNoImage;
}

QString CStorage::getImagePath(int number) const
{
    return settings.imageFolder + kImagePrefix +
           QString::number(uint(number), kHex).rightJustified(kNumberDigits, '0') + kImageSuffix;
}

QImage CStorage::readPicture(const QString& path, QSize box)
{
    // What the store writes has no orientation tag, so a photo must be turned upright now.
    return readBoundedPicture(path, box);
}

QImage CStorage::loadImage(int number) const
{
    // A folder can hold what an older version stored whole, or what another program put there.
    return number < 0 ? QImage() : readBoundedPicture(getImagePath(number));
}

QSize CStorage::storedSizeLimit() const
{
    return settings.maxImageSize == QSize() ? kDefaultMaxImageSize : settings.maxImageSize;
}

std::optional<sStoredImage> CStorage::storingRefusal() const
{
    if (settings.imageFolder.isEmpty())
        return sStoredImage{{kNoImage, {}}, {}, {}};
    // Read-only here: the holder's next save would take this picture for one that nothing uses.
    if (m_dataFile && m_dataFile->guard.forbids(m_dataFile->databasePath()))
        return sStoredImage{{kNoImage, {}}, readOnlyText(*m_dataFile), {}};
    if (!QDir().mkpath(settings.imageFolder)) {
        return sStoredImage{
            {kNoImage, {}}, fileFailureText({settings.imageFolder, {}, 0}), QDir::cleanPath(settings.imageFolder)};
    }
    return std::nullopt;
}

sStoredImage CStorage::writeNewImage(const QByteArray& bytes, const QString& name)
{
    const int number = findFreeImageNumber();
    if (number == kNoImage || bytes.isEmpty())
        return {{kNoImage, {}}, {}, {}};
    const QString path = getImagePath(number);
    // Written as a name, never through a link that came there since the number was found free.
    if (FileFailure failure; !writeOwnedFile(path, bytes, &failure))
        return {{kNoImage, {}}, fileFailureText(failure), path};

    nextImageNumber = number + 1;
    if (auto* properties = counterProperties())
        properties->insert(kCounterProperty, QString::number(nextImageNumber));
    return {{number, name.isEmpty() ? QString::number(number) : name}, {}, {}};
}

sStoredImage CStorage::storeOwnBytes(const QByteArray& bytes)
{
    if (const std::optional<sStoredImage> refusal = storingRefusal())
        return *refusal;
    settings.maxImageSize = storedSizeLimit();
    return writeNewImage(bytes, {});
}

sStoredImage CStorage::storeImage(const QImage& image, const QString& name)
{
    const WaitCursor busy;
    if (image.isNull())
        return {{kNoImage, {}}, {}, {}};
    if (const std::optional<sStoredImage> refusal = storingRefusal())
        return *refusal;
    settings.maxImageSize = storedSizeLimit();
    return writeNewImage(encoded(onWhite(shrunk(image, settings.maxImageSize)), settings.imageFormat), name);
}

sStoredImage CStorage::importImageFile(const QString& path)
{
    const WaitCursor busy;
    const QSize limit = storedSizeLimit();
    const QByteArray own = ownJpegBytes(path, limit);
    sStoredImage stored = own.isEmpty() ? storeImage(readPicture(path, limit)) : storeOwnBytes(own);
    stored.name = QFileInfo(path).fileName();
    return stored;
}

QMap<QString, QString>* CStorage::counterProperties() const
{
    sFieldDesc* first = m_dataFile ? m_dataFile->doc.fieldAt(0) : nullptr;
    return first ? &first->properties : nullptr;
}

int CStorage::findFreeImageNumber() const
{
    const auto* properties = counterProperties();
    const int stored = properties ? properties->value(kCounterProperty).toInt() : 0;
    const bool hasCounter = stored > 0 && stored <= kLastImageNumber;

    for (int number = std::max(hasCounter ? stored : 0, nextImageNumber); number <= kLastImageNumber; ++number) {
        // A link that leads to nothing takes its number too: a picture written by its name would land where it leads.
        if (holdsEntry(getImagePath(number)))
            continue;
        const int highest = hasCounter ? number : findHighestImageNumber(number);
        if (highest == number)
            return number;
        number = highest;
    }
    return kNoImage;
}

int CStorage::findHighestImageNumber(int first) const
{
    int number = first + kLookAhead - 1;
    while (number > first && !holdsEntry(getImagePath(number)))
        --number;
    return number;
}

QStringList CStorage::resizeAllImages(const QString& folder, QSize maxSize, CAppSettings* appSettings, QWidget* parent)
{
    QStringList unchanged;
    if (maxSize.isEmpty())
        return unchanged;

    const QFileInfoList files = folderEntries(folder);
    FileProgress progress(translateText("Updating image"), files.size(), appSettings, parent);
    for (const QFileInfo& file : files) {
        progress.advance();
        if (imageNumberOf(file.fileName()) == kNoImage || !exceeds(pictureSizeOf(file.filePath()), maxSize))
            continue;
        const QImage picture = shrunk(readPicture(file.filePath(), maxSize), maxSize);
        if (picture.isNull() || !writePicture(file.filePath(), picture, {"JPG", -1})) {
            qWarning() << "Cannot shrink" << file.filePath();
            unchanged.append(file.filePath());
        }
    }
    return unchanged;
}

#include "database/images/Storage.h"

#include "database/DataFile.h"
#include "database/FileProgress.h"
#include "platform/AtomicFile.h"
#include "settings/Translation.h"
#include "support/Files.h"
#include "support/WaitCursor.h"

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

bool writePicture(const QString& path, const QImage& image, CStorageSettings::ImageFormat format)
{
    return writeFileAtomically(path, [&](QIODevice& file) { return image.save(&file, format.name, format.quality); });
}

} // namespace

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

QImage CStorage::readPicture(const QString& path)
{
    // What the store writes has no orientation tag, so a photo must be turned upright now.
    QImageReader reader(path);
    reader.setAutoTransform(true);
    return reader.read();
}

QImage CStorage::loadImage(int number) const
{
    return number < 0 ? QImage() : QImage(getImagePath(number));
}

sImageEntry CStorage::storeImage(const QImage& image, const QString& name)
{
    const WaitCursor busy;
    if (image.isNull() || settings.imageFolder.isEmpty() || !QDir().mkpath(settings.imageFolder))
        return {kNoImage, {}};

    if (settings.maxImageSize == QSize())
        settings.maxImageSize = kDefaultMaxImageSize;
    const int number = findFreeImageNumber();
    if (number == kNoImage ||
        !writePicture(getImagePath(number), onWhite(shrunk(image, settings.maxImageSize)), settings.imageFormat))
        return {kNoImage, {}};

    nextImageNumber = number + 1;
    if (auto* properties = counterProperties())
        properties->insert(kCounterProperty, QString::number(nextImageNumber));
    return {number, name.isEmpty() ? QString::number(number) : name};
}

sImageEntry CStorage::importImageFile(const QString& path)
{
    const WaitCursor busy;
    return {storeImage(readPicture(path)).number, QFileInfo(path).fileName()};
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
        if (QFile::exists(getImagePath(number)))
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
    while (number > first && !QFile::exists(getImagePath(number)))
        --number;
    return number;
}

void CStorage::resizeAllImages(const QString& folder, QSize maxSize, CAppSettings* appSettings, QWidget* parent)
{
    if (maxSize.isEmpty())
        return;

    const QFileInfoList files = folderEntries(folder);
    FileProgress progress(translateText("Updating image"), files.size(), appSettings, parent);
    for (const QFileInfo& file : files) {
        progress.advance();
        if (imageNumberOf(file.fileName()) == kNoImage || !exceeds(QImageReader(file.filePath()).size(), maxSize))
            continue;
        const QImage picture = shrunk(readPicture(file.filePath()), maxSize);
        if (picture.isNull() || !writePicture(file.filePath(), picture, {"JPG", -1}))
            qWarning() << "Cannot shrink" << file.filePath();
    }
}

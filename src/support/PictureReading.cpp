#include "support/PictureReading.h"

#include "support/RegularFile.h"

#include <QDebug>
#include <QFile>
#include <QImageReader>

#include <fcntl.h>
#include <unistd.h>

namespace {

// Qt's JPEG reader lets the decoder shrink by up to eight times towards the asked size. Counted here in halvings,
// which give the largest of the decoder's steps. Every other format is decoded whole and scaled afterwards.
QSize decodedSize(const QByteArray& format, QSize stored, QSize scaled)
{
    constexpr int kMostJpegDivisor = 8;
    if (format != "jpeg" || scaled == stored)
        return stored;
    const double factor = qMin(double(stored.width()) / scaled.width(), double(stored.height()) / scaled.height());
    int divisor = 1;
    while (divisor < kMostJpegDivisor && factor >= 2 * divisor)
        divisor *= 2;
    return {(stored.width() + divisor - 1) / divisor, (stored.height() + divisor - 1) / divisor};
}

// Some readers tell the format only once decoded; the scaling that follows works on 32 bits a pixel in any case.
qint64 bytesPerPixel(QImage::Format format)
{
    constexpr int kLeastBytes = 4;
    const int bits = format == QImage::Format_Invalid ? 0 : int(QImage::toPixelFormat(format).bitsPerPixel());
    return qMax(kLeastBytes, bits / 8);
}

// Qt 5 has no allocation limit of its own: the decoder believes the header.
QImage readWithin(QImageReader& reader, QSize box)
{
    reader.setAutoTransform(true);
    const QSize stored = reader.size();
    if (stored.isEmpty())
        return {};

    // The box is upright, and a quarter turn comes after decoding.
    const bool turned = reader.transformation() & QImageIOHandler::TransformationRotate90;
    const QSize storedBox = turned ? box.transposed() : box;
    QSize scaled = stored;
    if (!storedBox.isEmpty() && (stored.width() > storedBox.width() || stored.height() > storedBox.height()))
        scaled = stored.scaled(storedBox, Qt::KeepAspectRatio).expandedTo({1, 1});

    const QSize decoded = decodedSize(reader.format(), stored, scaled);
    if (qint64(decoded.width()) * decoded.height() * bytesPerPixel(reader.imageFormat()) > kMostDecodedPictureBytes) {
        qWarning() << "Refused a picture of" << stored << "pixels:" << reader.fileName();
        return {};
    }
    if (scaled != stored)
        reader.setScaledSize(scaled);
    return reader.read();
}

} // namespace

bool openPictureFile(const QString& path, QFile& file)
{
    mode_t refused = 0;
    const int descriptor = openRegularFile(QFile::encodeName(path), O_RDONLY, Links::Followed, &refused);
    if (descriptor < 0) {
        if (refused != 0)
            qWarning() << "Refused a picture that is no regular file:" << path;
        return false;
    }
    if (!file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        return false;
    }
    return true;
}

QSize pictureSizeOf(const QString& path)
{
    QFile file;
    if (!openPictureFile(path, file))
        return {};
    return QImageReader(&file).size();
}

QImage readBoundedPicture(const QString& path, QSize box)
{
    QFile file;
    if (!openPictureFile(path, file))
        return {};
    // The content decides, as with a misnamed file.
    QImageReader reader(&file);
    return readWithin(reader, box);
}

QImage readBoundedPicture(QIODevice* device, QSize box, const char* format)
{
    QImageReader reader(device, format);
    return readWithin(reader, box);
}

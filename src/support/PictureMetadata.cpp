#include "support/PictureMetadata.h"

#include "support/JpegMetadata.h"
#include "support/PictureReading.h"

#include <QBuffer>
#include <QColorSpace>
#include <QImageReader>
#include <QtEndian>

#include <limits>

namespace {

// A PNG file's signature and the layout of its chunks: a length of four bytes, the type, the data and a check sum
// of four bytes. No length may exceed 2^31 - 1.
const QByteArray kSignature("\x89PNG\r\n\x1a\n", 8);
constexpr int kLengthSize = 4;
constexpr int kTypeSize = 4;
constexpr int kCheckSumSize = 4;
constexpr int kFramingSize = kLengthSize + kTypeSize + kCheckSumSize;
const QByteArray kEnd("IEND");

bool onlyTellsAboutThePicture(const QByteArray& type)
{
    return type == "tEXt" || type == "zTXt" || type == "iTXt" || type == "eXIf";
}

} // namespace

std::optional<QByteArray> pngWithoutMetadata(const QByteArray& png)
{
    if (!png.startsWith(kSignature))
        return std::nullopt;
    QByteArray kept = kSignature;
    kept.reserve(png.size());
    qint64 position = kSignature.size();
    while (position + kFramingSize <= png.size()) {
        const quint32 length = qFromBigEndian<quint32>(png.constData() + position);
        const qint64 end = position + kFramingSize + qint64(length);
        if (length > quint32(std::numeric_limits<qint32>::max()) || end > png.size())
            return std::nullopt;
        const QByteArray type = png.mid(int(position + kLengthSize), kTypeSize);
        if (!onlyTellsAboutThePicture(type))
            kept.append(png.constData() + position, int(end - position));
        if (type == kEnd)
            return kept;
        position = end;
    }
    return std::nullopt; // no end of the picture
}

std::optional<QByteArray> pictureWithoutMetadata(const QByteArray& picture)
{
    if (std::optional<QByteArray> kept = jpegWithoutMetadata(picture))
        return kept;
    if (std::optional<QByteArray> kept = pngWithoutMetadata(picture))
        return kept;

    QBuffer source;
    source.setData(picture);
    source.open(QIODevice::ReadOnly);
    const QByteArray format = QImageReader::imageFormat(&source);
    source.seek(0);
    const QImage decoded = readBoundedPicture(&source, {}, format.isEmpty() ? nullptr : format.constData());
    QBuffer encoded;
    encoded.open(QIODevice::WriteOnly);
    // The quality at which the image store keeps its pictures: nothing more is lost than the store itself would lose.
    constexpr int kStoreQuality = 100;
    const bool asPng = format == "png";
    if (decoded.isNull() ||
        !imageWithoutTexts(decoded).save(&encoded, asPng ? "png" : "jpeg", asPng ? -1 : kStoreQuality))
        return std::nullopt;
    return encoded.data();
}

QImage imageWithoutTexts(const QImage& image)
{
    QImage bare(image.constBits(), image.width(), image.height(), image.bytesPerLine(), image.format());
    bare.setColorTable(image.colorTable());
    bare.setColorSpace(image.colorSpace());
    bare.setDotsPerMeterX(image.dotsPerMeterX());
    bare.setDotsPerMeterY(image.dotsPerMeterY());
    return bare;
}

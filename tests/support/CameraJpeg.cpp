#include "support/CameraJpeg.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QRandomGenerator>
#include <QtEndian>

#include <cmath>

QImage colourPattern()
{
    QImage image(40, 30, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x * 6, y * 8, 128));
    }
    return image;
}

namespace {

const QByteArray kComment("Shot on the balcony");
const QByteArray kXmp = QByteArray("http://ns.adobe.com/xap/1.0/", 29) +
                        "<x:xmpmeta><exif:GPSLatitude>47,22.502N</exif:GPSLatitude></x:xmpmeta>";
const QByteArray kAppended = QByteArray("\xFF\xD8\xFF\xFE\0\x12", 6) + "appended preview" + "\xFF\xD9";

QByteArray encoded(const QImage& picture, bool progressive)
{
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(90);
    writer.setProgressiveScanWrite(progressive); // scans with tables between them
    writer.write(picture);
    return jpeg;
}

void append16(QByteArray& bytes, quint16 value)
{
    bytes.append(char(value >> 8)).append(char(value));
}

void append32(QByteArray& bytes, quint32 value)
{
    append16(bytes, quint16(value >> 16));
    append16(bytes, quint16(value));
}

// One entry of a TIFF directory, big-endian: tag, type, count, then the value or its offset.
void appendEntry(QByteArray& bytes, quint16 tag, quint16 type, quint32 count, quint32 value)
{
    append16(bytes, tag);
    append16(bytes, type);
    append32(bytes, count);
    append32(bytes, value);
}

enum TiffType : quint16 { Ascii = 2, Short = 3, Long = 4, Rational = 5 };

QByteArray rationals(std::initializer_list<std::pair<quint32, quint32>> values)
{
    QByteArray bytes;
    for (const auto& [numerator, denominator] : values) {
        append32(bytes, numerator);
        append32(bytes, denominator);
    }
    return bytes;
}

// "Exif\0\0", then a TIFF block: IFD0 with the orientation and the pointer to the GPS directory, which gives the
// latitude and the longitude with their hemispheres. Offsets count from the TIFF header.
QByteArray exifBlock(quint8 orientation)
{
    const QByteArray latitude = rationals({{47, 1}, {22, 1}, {3012, 100}});
    const QByteArray longitude = rationals({{8, 1}, {32, 1}, {1050, 100}});

    constexpr quint32 kFirstDirectory = 8;
    constexpr quint32 kEntrySize = 12;
    constexpr quint32 kGpsDirectory = kFirstDirectory + 2 + 2 * kEntrySize + 4;
    constexpr quint32 kGpsValues = kGpsDirectory + 2 + 4 * kEntrySize + 4;

    QByteArray tiff("MM\0\x2a", 4);
    append32(tiff, kFirstDirectory);
    append16(tiff, 2);
    appendEntry(tiff, 0x0112, Short, 1, quint32(orientation) << 16);
    appendEntry(tiff, 0x8825, Long, 1, kGpsDirectory);
    append32(tiff, 0);
    append16(tiff, 4);
    appendEntry(tiff, 0x0001, Ascii, 2, quint32('N') << 24);
    appendEntry(tiff, 0x0002, Rational, 3, kGpsValues);
    appendEntry(tiff, 0x0003, Ascii, 2, quint32('E') << 24);
    appendEntry(tiff, 0x0004, Rational, 3, kGpsValues + quint32(latitude.size()));
    append32(tiff, 0);
    return QByteArray("Exif\0\0", 6) + tiff + latitude + longitude;
}

QByteArray segment(quint8 marker, const QByteArray& payload)
{
    QByteArray bytes;
    bytes.append(char(0xFF)).append(char(marker));
    append16(bytes, quint16(payload.size() + 2));
    return bytes + payload;
}

// The check sum of PNG chunks (ISO 3309), over the type and the data.
quint32 crc32(const QByteArray& bytes)
{
    quint32 crc = 0xFFFFFFFFu;
    for (const char byte : bytes) {
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

QByteArray chunk(const QByteArray& type, const QByteArray& data)
{
    QByteArray bytes;
    append32(bytes, quint32(data.size()));
    bytes += type + data;
    append32(bytes, crc32(type + data));
    return bytes;
}

} // namespace

CameraPng::CameraPng(const QImage& picture)
{
    QBuffer buffer(&plain);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, "png").write(picture);
    constexpr int kAfterHeader = 8 + 4 + 4 + 13 + 4; // the signature and the IHDR chunk
    const QByteArray xmp = "<x:xmpmeta><exif:GPSLatitude>47,22.502N</exif:GPSLatitude></x:xmpmeta>";
    file = plain;
    file.insert(kAfterHeader, chunk("tEXt", "Comment" + QByteArray(1, '\0') + kComment) +
                                  chunk("iTXt", QByteArray("XML:com.adobe.xmp\0\0\0\0\0", 22) + xmp) +
                                  chunk("eXIf", exifBlock(1).mid(6)));
    file.append(kAppended);
}

CameraJpeg::CameraJpeg(const QImage& picture, quint8 orientation, bool progressive)
    : plain(encoded(picture, progressive))
{
    // The encoder's JFIF header comes first, as a camera's would; its own segments follow it.
    const int afterJfif = 4 + qFromBigEndian<quint16>(plain.constData() + 4);
    file = plain;
    file.insert(afterJfif, segment(0xE1, exifBlock(orientation)) + segment(0xE1, kXmp) + segment(0xFE, kComment));
    file.append(kAppended);
}

bool carriesCameraData(const QByteArray& bytes)
{
    const QByteArray position = rationals({{3012, 100}});
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    if (!QImageReader(&buffer).read().textKeys().isEmpty())
        return true;
    return bytes.contains("Exif") || bytes.contains(position) || bytes.contains("xmpmeta") ||
           bytes.contains(kComment) || bytes.contains("appended preview");
}

QByteArray noisyJpeg(qint64 bytes)
{
    const int side = int(std::sqrt(double(bytes) / 3));
    QImage photo(side, side, QImage::Format_RGB32);
    QRandomGenerator noise(side);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x)
            photo.setPixel(x, y, noise.generate());
    }
    QByteArray encoded;
    QBuffer buffer(&encoded);
    buffer.open(QIODevice::WriteOnly);
    photo.save(&buffer, "jpeg", 100);
    return encoded;
}

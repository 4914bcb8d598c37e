#include "support/JpegMetadata.h"

namespace {

// Marker codes of the JPEG standard (ITU T.81, table B.1) and of the application segments that decoding reads.
constexpr quint8 kMarkerPrefix = 0xFF;
constexpr quint8 kStuffed = 0x00; // after the prefix inside a scan: a data byte 0xFF
constexpr quint8 kStartOfImage = 0xD8;
constexpr quint8 kEndOfImage = 0xD9;
constexpr quint8 kStartOfScan = 0xDA;
constexpr quint8 kFirstRestart = 0xD0;
constexpr quint8 kLastRestart = 0xD7;
constexpr quint8 kTemporary = 0x01;
constexpr quint8 kFirstApplication = 0xE0;
constexpr quint8 kLastApplication = 0xEF;
constexpr quint8 kComment = 0xFE;
constexpr int kMarkerSize = 2;

quint8 byteAt(const QByteArray& bytes, int position)
{
    return quint8(bytes.at(position));
}

bool isStandalone(quint8 marker)
{
    return marker == kTemporary || (marker >= kFirstRestart && marker <= kLastRestart);
}

// APP0 "JFIF" gives the pixel aspect, APP2 "ICC_PROFILE" the colours, APP14 "Adobe" how the channels are coded. Every
// other application segment, and every comment, only tells about the picture.
bool isNeededForDecoding(quint8 marker, const QByteArray& payload)
{
    static const struct {
        quint8 marker;
        QByteArray identifier;
    } kNeeded[] = {
        {kFirstApplication, QByteArray("JFIF\0", 5)},
        {kFirstApplication + 2, QByteArray("ICC_PROFILE\0", 12)},
        {kFirstApplication + 14, QByteArray("Adobe")},
    };
    if (marker == kComment)
        return false;
    if (marker < kFirstApplication || marker > kLastApplication)
        return true;
    for (const auto& needed : kNeeded) {
        if (needed.marker == marker && payload.startsWith(needed.identifier))
            return true;
    }
    return false;
}

// Where the entropy-coded data that begins at `position` ends: at the next marker that is neither a stuffed byte nor a
// restart. -1 when the data runs to the end of the bytes.
int endOfScanData(const QByteArray& bytes, int position)
{
    for (; position + 1 < bytes.size(); ++position) {
        if (byteAt(bytes, position) != kMarkerPrefix)
            continue;
        const quint8 next = byteAt(bytes, position + 1);
        if (next != kStuffed && next != kMarkerPrefix && !isStandalone(next))
            return position;
    }
    return -1;
}

} // namespace

std::optional<QByteArray> jpegWithoutMetadata(const QByteArray& jpeg)
{
    if (jpeg.size() < kMarkerSize || byteAt(jpeg, 0) != kMarkerPrefix || byteAt(jpeg, 1) != kStartOfImage)
        return std::nullopt;

    QByteArray kept = jpeg.left(kMarkerSize);
    kept.reserve(jpeg.size());
    int position = kMarkerSize;
    while (position < jpeg.size()) {
        if (byteAt(jpeg, position) != kMarkerPrefix)
            return std::nullopt;
        while (position + 1 < jpeg.size() && byteAt(jpeg, position + 1) == kMarkerPrefix)
            ++position; // fill bytes
        if (position + 1 >= jpeg.size())
            return std::nullopt;
        const quint8 marker = byteAt(jpeg, position + 1);
        if (marker == kStuffed) // no marker: a scan would read it as data
            return std::nullopt;
        if (marker == kEndOfImage) // what follows, such as a second picture, is not part of this one
            return kept.append(char(kMarkerPrefix)).append(char(kEndOfImage));
        if (isStandalone(marker)) {
            kept.append(jpeg.mid(position, kMarkerSize));
            position += kMarkerSize;
            continue;
        }
        if (position + 2 * kMarkerSize > jpeg.size())
            return std::nullopt;
        const int length = byteAt(jpeg, position + 2) << 8 | byteAt(jpeg, position + 3);
        const int end = position + kMarkerSize + length;
        if (length < kMarkerSize || end > jpeg.size())
            return std::nullopt;
        if (isNeededForDecoding(marker, jpeg.mid(position + 2 * kMarkerSize, length - kMarkerSize)))
            kept.append(jpeg.mid(position, end - position));
        position = end;
        if (marker == kStartOfScan) {
            const int scanEnd = endOfScanData(jpeg, position);
            if (scanEnd < 0)
                return std::nullopt;
            kept.append(jpeg.mid(position, scanEnd - position));
            position = scanEnd;
        }
    }
    return std::nullopt; // no end of image
}

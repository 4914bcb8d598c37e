#include "PictureBomb.h"

#include "TestFiles.h"

#include <QFile>
#include <QtEndian>

#include <zlib.h>

namespace {

void appendChunk(QByteArray& png, const char* type, const QByteArray& data)
{
    const QByteArray typed = QByteArray(type) + data;
    png += QByteArray(4, '\0');
    qToBigEndian(quint32(data.size()), png.data() + png.size() - 4);
    png += typed;
    const auto crc = quint32(crc32(0, reinterpret_cast<const Bytef*>(typed.constData()), uInt(typed.size())));
    png += QByteArray(4, '\0');
    qToBigEndian(crc, png.data() + png.size() - 4);
}

QByteArray header(QSize size)
{
    constexpr char kBitDepth = 1;
    constexpr char kGrey = 0;
    QByteArray data(8, '\0');
    qToBigEndian(quint32(size.width()), data.data());
    qToBigEndian(quint32(size.height()), data.data() + 4);
    return data.append(kBitDepth).append(kGrey).append(QByteArray(3, '\0')); // deflate, adaptive filters, no interlace
}

// Every row is its filter byte and the bits of its pixels, all zero.
QByteArray compressedRows(QSize size)
{
    const QByteArray row(1 + (size.width() + 7) / 8, '\0');
    z_stream stream{};
    deflateInit(&stream, Z_BEST_COMPRESSION);
    QByteArray out;
    QByteArray block(1 << 16, '\0');
    for (int y = 0; y <= size.height(); ++y) {
        const bool last = y == size.height();
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(row.constData()));
        stream.avail_in = last ? 0 : uInt(row.size());
        do {
            stream.next_out = reinterpret_cast<Bytef*>(block.data());
            stream.avail_out = uInt(block.size());
            deflate(&stream, last ? Z_FINISH : Z_NO_FLUSH);
            out.append(block.constData(), block.size() - int(stream.avail_out));
        } while (stream.avail_out == 0);
    }
    deflateEnd(&stream);
    return out;
}

} // namespace

QByteArray pictureBomb(QSize size)
{
    QByteArray png("\x89PNG\r\n\x1a\n");
    appendChunk(png, "IHDR", header(size));
    appendChunk(png, "IDAT", compressedRows(size));
    appendChunk(png, "IEND", {});
    return png;
}

void putPictureBomb(const QString& path, QSize size)
{
    putFile(path, pictureBomb(size));
}

PeakMemory::PeakMemory()
{
    // Starts the peak anew at the present size.
    QFile peak("/proc/self/clear_refs");
    if (peak.open(QIODevice::WriteOnly))
        peak.write("5");
}

int PeakMemory::megabytes() const
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
        if (line.startsWith("VmHWM:"))
            return int(line.mid(6).trimmed().split(' ').first().toLongLong() / 1024);
    }
    return -1;
}

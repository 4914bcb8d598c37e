#include "database/file/BinaryReader.h"

#include "database/file/FileFormat.h"

#include <QIODevice>

#include <cstring>

namespace {

constexpr qint64 kBlockSize = 64 * 1024;
constexpr qint64 kMaxBufferSize = 1 << 30; // within the limit of Qt's containers

// A PNG file starts with its signature and the length and name of its first chunk; width and height follow.
constexpr char kPngStart[] = "\x89PNG\r\n\x1A\n\0\0\0\rIHDR";
constexpr int kPngStartLength = sizeof(kPngStart) - 1;
constexpr quint64 kMaxPngPixelsPerByte = 1032 * 8; // the best ratio of deflate, at one bit a pixel
constexpr quint64 kMaxIconPixels = 8192 * 8192;

} // namespace

BinaryReader::BinaryReader(QDataStream& stream) : m_stream(stream)
{
    stream.setVersion(FileFormat::kStreamVersion);
    const QIODevice* device = stream.device();
    if (device && device->isReadable() && !device->isSequential() && stream.status() == QDataStream::Ok) {
        m_size = device->size();
        m_unbuffered = m_size - device->pos();
    } else {
        fail();
    }
}

BinaryReader::~BinaryReader()
{
    seek(position());
}

void BinaryReader::fail()
{
    m_failed = true;
    m_next = m_end;
    m_unbuffered = 0;
    m_stream.setStatus(QDataStream::ReadCorruptData);
}

bool BinaryReader::buffer(qint64 size)
{
    if (size > qMin(bytesLeft(), kMaxBufferSize)) {
        fail();
        return false;
    }
    const int kept = int(m_end - m_next);
    const int added = int(qMin(m_unbuffered, qMax(size - kept, kBlockSize)));
    m_buffer.remove(0, m_buffer.size() - kept);
    m_buffer.resize(kept + added);
    const bool complete = m_stream.readRawData(m_buffer.data() + kept, added) == added;
    m_next = m_buffer.constData();
    m_end = m_next + m_buffer.size();
    m_unbuffered -= added;
    if (!complete)
        fail();
    return complete;
}

void BinaryReader::seek(qint64 position)
{
    if (!ok())
        return;
    m_next = m_end;
    m_unbuffered = m_size - position;
    if (!m_stream.device()->seek(position))
        fail();
}

template <typename Value>
Value BinaryReader::readThroughQt(qint64 from)
{
    Value value;
    seek(from);
    if (!ok())
        return value;
    m_stream >> value;
    m_unbuffered = m_size - m_stream.device()->pos();
    if (m_stream.status() != QDataStream::Ok)
        fail();
    return value;
}

bool BinaryReader::skipIfNext(const char* text)
{
    const qint64 size = qint64(qstrlen(text)) + 1;
    const char* bytes = size <= bytesLeft() ? take(size) : nullptr;
    if (bytes && std::memcmp(bytes, text, size) == 0)
        return true;
    if (bytes)
        m_next = bytes;
    return false;
}

QString BinaryReader::readString()
{
    const quint32 size = read<quint32>();
    if (size == FileFormat::kNullLength)
        return {};
    if (size % sizeof(QChar) != 0)
        fail();
    const char* bytes = take(size);
    if (!bytes)
        return {};
    QString text(int(size / sizeof(QChar)), Qt::Uninitialized);
    if (!text.isEmpty())
        qFromBigEndian<quint16>(bytes, text.size(), text.data());
    return text;
}

QByteArray BinaryReader::readByteArray()
{
    const quint32 size = read<quint32>();
    const char* bytes = size == FileFormat::kNullLength ? nullptr : take(size);
    return bytes ? QByteArray(bytes, int(size)) : QByteArray();
}

QDateTime BinaryReader::readDateTime()
{
    const quint32 julianDay = read<quint32>();
    const QTime time = QTime::fromMSecsSinceStartOfDay(readInt());
    const qint8 spec = read<qint8>();
    const bool isUtc = spec == FileFormat::Utc || spec == FileFormat::OffsetFromUtc; // the offset is not stored
    return QDateTime(julianDay ? QDate::fromJulianDay(julianDay) : QDate(), time, isUtc ? Qt::UTC : Qt::LocalTime);
}

// The decoder allocates the whole picture on the word of its header.
bool BinaryReader::isPlausiblePng()
{
    const char* start = take(kPngStartLength);
    if (!start || std::memcmp(start, kPngStart, kPngStartLength) != 0)
        return false;
    const quint64 width = read<quint32>();
    const quint64 pixels = width * read<quint32>();
    return pixels <= qMin(kMaxIconPixels, bytesLeft() * kMaxPngPixelsPerByte);
}

QImage BinaryReader::readImage()
{
    const qint64 start = position();
    if (readInt() == 0) // a null image
        return {};
    if (!isPlausiblePng())
        fail();
    return readThroughQt<QImage>(start);
}

void BinaryReader::skipPixmapEntries()
{
    constexpr int kSizeModeAndStateBytes = 16;
    for (int count = readCount(); count > 0 && ok(); --count) {
        readImage();
        readString(); // the file it came from
        take(kSizeModeAndStateBytes);
    }
}

// An icon is the name of its engine and that engine's data. Qt reads it once the pictures in it have proved sound.
QIcon BinaryReader::readIcon()
{
    const qint64 start = position();
    if (readString() == QLatin1String("QPixmapIconEngine"))
        skipPixmapEntries();
    return readThroughQt<QIcon>(start);
}

QColor BinaryReader::readColor()
{
    constexpr int kColorBytes = 11; // the colour model, then five numbers of 16 bits
    const char* bytes = take(kColorBytes);
    if (!bytes || quint8(*bytes) > QColor::Hsl) {
        fail();
        return {};
    }
    QDataStream stream(QByteArray::fromRawData(bytes, kColorBytes));
    QColor color;
    stream >> color;
    return color;
}

QFont BinaryReader::readFont()
{
    const qint64 start = position();
    readString(); // the family, whose length Qt would believe
    return readThroughQt<QFont>(start);
}

int BinaryReader::readCount(qint64 entryBytes)
{
    const int count = readInt();
    if (count >= 0 && count <= bytesLeft() / qMax<qint64>(entryBytes, 1))
        return count;
    fail();
    return 0;
}

QStringList BinaryReader::readStringList()
{
    return readList<QStringList>([this] { return readString(); });
}

QMap<QString, QString> BinaryReader::readStringMap()
{
    QMap<QString, QString> map;
    for (int count = readCount(); count > 0 && ok(); --count) {
        const QString key = readString();
        map.insert(key, readString());
    }
    return map;
}

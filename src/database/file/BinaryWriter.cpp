#include "database/file/BinaryWriter.h"

#include "database/file/FileFormat.h"

namespace {
constexpr size_t kBlockSize = 256 * 1024;
}

BinaryWriter::BinaryWriter(QDataStream& stream) : m_stream(stream), m_buffer(kBlockSize)
{
    stream.setVersion(FileFormat::kStreamVersion);
    if (!stream.device())
        stream.setStatus(QDataStream::WriteFailed);
}

void BinaryWriter::writeString(const QString& text)
{
    const size_t size = text.size() * sizeof(QChar);
    write<quint32>(text.isNull() ? FileFormat::kNullLength : quint32(size));
    qToBigEndian<quint16>(text.constData(), text.size(), extend(size));
}

void BinaryWriter::writeDateTime(const QDateTime& dateTime)
{
    // The format has no room for an offset or a zone.
    const bool isLocal = dateTime.timeSpec() == Qt::LocalTime;
    const QDateTime stored = isLocal ? dateTime : dateTime.toUTC();
    const QDate date = stored.date();
    const QTime time = stored.time();
    write<quint32>(date.isValid() ? quint32(date.toJulianDay()) : 0);
    writeInt(time.isValid() ? time.msecsSinceStartOfDay() : -1);
    write<qint8>(isLocal ? FileFormat::LocalTime : FileFormat::Utc);
}

QDataStream& BinaryWriter::stream()
{
    flush();
    return m_stream;
}

void BinaryWriter::makeRoom(size_t size)
{
    flush();
    if (size > m_buffer.size())
        m_buffer.resize(size);
}

void BinaryWriter::flush()
{
    if (m_used > 0)
        m_stream.writeRawData(m_buffer.data(), int(m_used));
    m_used = 0;
}

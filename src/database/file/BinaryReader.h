#pragma once

#include <QByteArray>
#include <QDataStream>
#include <QDateTime>
#include <QFont>
#include <QIcon>
#include <QImage>
#include <QMap>
#include <QStringList>
#include <QtEndian>

// Reads what QDataStream wrote at FileFormat::kStreamVersion, from a source that cannot be trusted. Unlike QDataStream
// it believes no count or length that the remaining bytes cannot hold, and it reads in large blocks. After the first
// failure every read gives 0 or an empty value, so callers test `ok` once, at the end.
class BinaryReader
{
public:
    // The stream's device must be able to seek. On destruction it stands behind the last byte read, and the
    // stream's status tells of a failure.
    explicit BinaryReader(QDataStream& stream);
    ~BinaryReader();
    Q_DISABLE_COPY_MOVE(BinaryReader)

    bool ok() const { return !m_failed; }
    void fail();
    qint64 bytesLeft() const { return m_unbuffered + (m_end - m_next); }

    template <typename Number>
    Number read()
    {
        const char* bytes = take(sizeof(Number));
        return bytes ? qFromBigEndian<Number>(bytes) : Number();
    }
    int readInt() { return read<qint32>(); }
    double readDouble() { return read<double>(); }

    // Consumes `text` and its zero byte, if they come next.
    bool skipIfNext(const char* text);
    QString readString();
    QByteArray readByteArray();
    QDateTime readDateTime();
    QImage readImage();
    QIcon readIcon();
    QColor readColor();
    QFont readFont();

    // A count of entries of which none is shorter than `entryBytes`.
    int readCount(qint64 entryBytes = sizeof(qint32));

    // A count, then that many entries, each read by `readEntry`.
    template <typename List, typename ReadEntry>
    List readList(ReadEntry readEntry)
    {
        List list;
        const int count = readCount();
        list.reserve(qMin(count, kMaxReserved)); // an entry can be far larger in memory than in the file
        for (int i = 0; i < count && ok(); ++i)
            list.push_back(readEntry());
        return list;
    }
    QStringList readStringList();
    QMap<QString, QString> readStringMap();

private:
    static constexpr int kMaxReserved = 1024;

    // The next `size` bytes, valid until the next read; null after a failure.
    const char* take(qint64 size)
    {
        if (size > m_end - m_next && !buffer(size))
            return nullptr;
        m_next += size;
        return m_next - size;
    }
    bool buffer(qint64 size);
    qint64 position() const { return m_size - bytesLeft(); }
    void seek(qint64 position);
    bool isPlausiblePng();
    void skipPixmapEntries();
    template <typename Value>
    Value readThroughQt(qint64 from);

    QDataStream& m_stream;
    qint64 m_size = 0;
    qint64 m_unbuffered = 0;
    QByteArray m_buffer;
    const char* m_next = m_buffer.constData();
    const char* m_end = m_next;
    bool m_failed = false;
};

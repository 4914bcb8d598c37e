#pragma once

#include <QDataStream>
#include <QDateTime>
#include <QString>
#include <QtEndian>

#include <vector>

// Writes the same bytes as QDataStream at FileFormat::kStreamVersion, but hands them to the device in large blocks.
// A failure shows in the stream's status once the writer is gone.
class BinaryWriter
{
public:
    explicit BinaryWriter(QDataStream& stream);
    ~BinaryWriter() { flush(); }
    Q_DISABLE_COPY_MOVE(BinaryWriter)

    template <typename Number>
    void write(Number number)
    {
        qToBigEndian(number, extend(sizeof(Number)));
    }
    void writeInt(int number) { write<qint32>(number); }
    void writeString(const QString& text);
    void writeDateTime(const QDateTime& dateTime);

    // The count, then each entry by `writeEntry`.
    template <typename List, typename WriteEntry>
    void writeList(const List& list, WriteEntry writeEntry)
    {
        writeInt(int(list.size()));
        for (const auto& entry : list)
            writeEntry(entry);
    }

    // The stream itself, up to date, for what is written seldom. Ask again after any other write.
    QDataStream& stream();

private:
    char* extend(size_t size)
    {
        if (size > m_buffer.size() - m_used)
            makeRoom(size);
        m_used += size;
        return m_buffer.data() + m_used - size;
    }
    void makeRoom(size_t size);
    void flush();

    QDataStream& m_stream;
    std::vector<char> m_buffer;
    size_t m_used = 0;
};

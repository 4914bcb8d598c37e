#pragma once

#include <QLockFile>
#include <QStringList>

// One instance of the program runs at a time. A second start sends it its arguments in a datagram, and ends.

constexpr quint16 kSingleInstancePort = 7733;

// Held by the running instance. The lock of a process that has died does not count.
class InstanceLock
{
public:
    InstanceLock();

    [[nodiscard]] bool isHeldByAnother() const { return m_file.error() == QLockFile::LockFailedError; }

private:
    QLockFile m_file;
};

// The first argument after the program's path when that names a database; otherwise an empty text.
[[nodiscard]] QString startFileOf(const QStringList& arguments);

[[nodiscard]] QByteArray encodeArguments(const QStringList& arguments);
// Empty for a datagram that is not a whole list of texts.
[[nodiscard]] QStringList decodeArguments(const QByteArray& datagram);

void sendToRunningInstance(const QStringList& arguments);

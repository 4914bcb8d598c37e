#pragma once

#include <QLockFile>
#include <QObject>
#include <QStringList>

#include <optional>

class QLocalServer;

// One instance of the program runs at a time for each user on each machine. A second start sends it its arguments,
// and ends. A home folder that two machines share holds a lock for each: neither can tell whether the other's
// instance still runs, nor reach it.

// Held by the running instance of this machine. The lock of a process that has died does not count.
class InstanceLock
{
public:
    InstanceLock();

    [[nodiscard]] bool isHeldByAnother() const { return m_file.error() == QLockFile::LockFailedError; }
    // Tries once more to take it from another, who may have ended meanwhile. True when this one holds it now.
    bool tryAgain();
    // The process that holds it, when another does.
    [[nodiscard]] qint64 holderPid() const;
    // How long ago it was taken, by whoever holds it; -1 when that cannot be told.
    [[nodiscard]] qint64 ageMs() const;

private:
    QString m_path;
    QLockFile m_file;
};

// The first argument after the program's path when that names a database; otherwise an empty text.
[[nodiscard]] QString startFileOf(const QStringList& arguments);

[[nodiscard]] QByteArray encodeArguments(const QStringList& arguments);
// Empty for a datagram that is not a whole list of texts.
[[nodiscard]] QStringList decodeArguments(const QByteArray& datagram);

// The arguments travel over a local socket that only its user may reach. It is found by the same rule as the lock,
// whatever the start's environment: its name follows the lock's folder and machine. Its places, in the order in which
// the running instance tries to listen and a second start tries to reach it: beside the lock, unless the data folder
// is too deep for a socket's name; then a short folder of the user's own under /tmp, for a data folder on a file
// system that takes no sockets.
[[nodiscard]] QStringList instanceChannelNames();

// What keeps one of the socket's places from serving.
enum class ChannelFault {
    Link,         // the folder's name is a link
    NotAFolder,   // something else has the folder's name
    AnotherUsers, // the folder belongs to another user
    OpenToOthers, // the folder is the user's, but others may enter it
    CannotListen  // no socket could be made there
};
struct ChannelBlock {
    QString path; // the folder, or the socket's name where none could be made
    ChannelFault fault;
    QString reason; // the system's words, for a socket that could not be made
};

// Why no second start can reach an instance of this user, as far as a look at the socket's places tells: the fault at
// the last place, which is the one that serves where the others cannot. Empty while one of them may serve.
[[nodiscard]] std::optional<ChannelBlock> blockedChannel();

// What a start learnt of the instance that holds the lock.
enum class RunningInstance {
    TookArguments,
    Ended,          // the lock is this start's own now: it is the running instance
    DoesNotAnswer,  // it holds the lock, alive, and its socket has stopped answering
    CannotBeReached // it holds the lock, alive, and has no socket: it could not listen, or listens elsewhere
};
// Hands the arguments to the holder of `lock`, waiting while it lives and may still be starting: while its socket
// lies there, and without one only while its lock is young enough for it to be still on its way to listening.
[[nodiscard]] RunningInstance handToRunningInstance(const QStringList& arguments, InstanceLock& lock);

// Held by the running instance from the moment that it holds the lock: reports the arguments of every second start.
// What arrives before the event loop runs waits in the socket. Where it can listen at none of the socket's places, it
// says so in the log and in `block`, hears nothing and the program does without.
class SecondStartListener : public QObject
{
    Q_OBJECT

public:
    explicit SecondStartListener(QObject* parent = nullptr);

    [[nodiscard]] bool isListening() const;
    // Where it listens; empty when it does not.
    [[nodiscard]] QString channelName() const;
    // What kept it from listening at the last of the places; empty while it listens.
    [[nodiscard]] std::optional<ChannelBlock> block() const { return m_block; }

signals:
    void argumentsArrived(const QStringList& arguments);

private:
    void accept();

    QLocalServer* m_server;
    std::optional<ChannelBlock> m_block;
};

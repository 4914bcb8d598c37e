#pragma once

#include <QLockFile>
#include <QObject>
#include <QStringList>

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
    // The process that holds it, when another does.
    [[nodiscard]] qint64 holderPid() const;

private:
    QLockFile m_file;
};

// The first argument after the program's path when that names a database; otherwise an empty text.
[[nodiscard]] QString startFileOf(const QStringList& arguments);

[[nodiscard]] QByteArray encodeArguments(const QStringList& arguments);
// Empty for a datagram that is not a whole list of texts.
[[nodiscard]] QStringList decodeArguments(const QByteArray& datagram);

// The arguments travel over a local socket in the user's private runtime folder, so that only the same user's starts
// reach the program. Its name follows the folder and the machine of the lock.
[[nodiscard]] QString instanceChannelName();

// Hands the arguments to the running instance; false when none listens, also after a few seconds.
bool sendToRunningInstance(const QStringList& arguments);

// Held by the running instance: reports the arguments of every second start. When the name is taken, it hears
// nothing and the program does without.
class SecondStartListener : public QObject
{
    Q_OBJECT

public:
    explicit SecondStartListener(QObject* parent = nullptr);

    [[nodiscard]] bool isListening() const;

signals:
    void argumentsArrived(const QStringList& arguments);

private:
    void accept();

    QLocalServer* m_server;
};

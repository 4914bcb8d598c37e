#include "platform/SingleInstance.h"

#include "platform/UserFolders.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QSysInfo>
#include <QThread>

#include <memory>

namespace {

constexpr auto kStreamVersion = QDataStream::Qt_4_6;

// A command line is a few paths long; anything longer is not a second start.
constexpr qint64 kMaxArgumentBytes = 64 * 1024;
constexpr int kSendTimeoutMs = 2000;
// A running instance that has only just started listens a moment later.
constexpr int kListenerPatienceMs = 5000;
// One that holds the lock listens from its first moments on. Silent for this long, it will not listen any more: it
// hangs, or is a build that listens elsewhere.
constexpr int kStartingPatienceMs = 20'000;
constexpr int kListenerPollMs = 100;
// A socket's name is a path of at most this many bytes (the size of sun_path, less its terminating zero).
constexpr int kMaxSocketPathBytes = 107;

// A machine's name, as a part of a file name.
QString hostPart()
{
    QString host = QSysInfo::machineHostName();
    for (QChar& character : host)
        if (!character.isLetterOrNumber() && character != '-' && character != '.')
            character = '_';
    return host;
}

} // namespace

InstanceLock::InstanceLock() : m_file(getUserDataFolder() + "BRAVIK_KZ_STARTED_4-" + hostPart() + ".lock")
{
    QDir().mkpath(getUserDataFolder());
    m_file.setStaleLockTime(0); // age alone never makes it stale
    m_file.tryLock();
}

bool InstanceLock::tryAgain()
{
    return m_file.tryLock();
}

qint64 InstanceLock::holderPid() const
{
    qint64 pid = 0;
    return isHeldByAnother() && m_file.getLockInfo(&pid, nullptr, nullptr) ? pid : 0;
}

QString startFileOf(const QStringList& arguments)
{
    const QString first = arguments.value(1);
    return first.endsWith(".kz") || first.endsWith(".skz") ? first : QString();
}

QByteArray encodeArguments(const QStringList& arguments)
{
    QByteArray datagram;
    QDataStream out(&datagram, QIODevice::WriteOnly);
    out.setVersion(kStreamVersion);
    out << arguments;
    return datagram;
}

QStringList decodeArguments(const QByteArray& datagram)
{
    QDataStream in(datagram);
    in.setVersion(kStreamVersion);

    // Qt's own reader of lists would reserve memory for whatever count the sender claims.
    quint32 count = 0;
    in >> count;
    if (count > datagram.size() / sizeof(quint32))
        return {};

    QStringList arguments;
    for (quint32 i = 0; i < count; ++i) {
        QString argument;
        in >> argument;
        arguments.append(argument);
    }
    return in.status() == QDataStream::Ok ? arguments : QStringList();
}

QString instanceChannelName()
{
    // Beside the lock, rather than in a folder that the session's environment names: a start from a terminal or a
    // file manager that lacks it must find the same socket. The hash keeps two data folders of one user apart, and
    // two machines that share one, as the lock does. Only a data folder too deep for a socket's name puts it in the
    // user's runtime folder.
    const QString dataFolder = getUserDataFolder();
    const QByteArray hash =
        QCryptographicHash::hash((dataFolder + '\n' + hostPart()).toUtf8(), QCryptographicHash::Sha1);
    const QString name = "curatorixsuite-" + QString::fromLatin1(hash.toHex().left(16));
    if (QFile::encodeName(dataFolder + name).size() <= kMaxSocketPathBytes)
        return dataFolder + name;
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) + '/' + name;
}

bool sendToRunningInstance(const QStringList& arguments)
{
    const QDeadlineTimer patience(kListenerPatienceMs);
    return sendToRunningInstance(arguments, [&patience] { return !patience.hasExpired(); });
}

RunningInstance handToRunningInstance(const QStringList& arguments, InstanceLock& lock)
{
    const QDeadlineTimer patience(kStartingPatienceMs);
    bool ended = false;
    const bool taken = sendToRunningInstance(arguments, [&] {
        ended = lock.tryAgain();
        return !ended && !patience.hasExpired();
    });
    return taken ? RunningInstance::TookArguments : ended ? RunningInstance::Ended : RunningInstance::DoesNotAnswer;
}

bool sendToRunningInstance(const QStringList& arguments, const std::function<bool()>& keepTrying)
{
    QLocalSocket socket;
    for (;;) {
        socket.connectToServer(instanceChannelName(), QIODevice::WriteOnly);
        if (socket.waitForConnected(kSendTimeoutMs))
            break;
        if (!keepTrying())
            return false;
        QThread::msleep(kListenerPollMs);
    }
    socket.write(encodeArguments(arguments));
    const bool sent = socket.waitForBytesWritten(kSendTimeoutMs) || socket.bytesToWrite() == 0;
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(kSendTimeoutMs);
    return sent;
}

SecondStartListener::SecondStartListener(QObject* parent) : QObject(parent), m_server(new QLocalServer(this))
{
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    const QString name = instanceChannelName();
    QDir().mkpath(QFileInfo(name).path());
    // Only the lock's holder gets here, so a socket left by a program that died is nobody's.
    QLocalServer::removeServer(name);
    m_server->listen(name);
    connect(m_server, &QLocalServer::newConnection, this, &SecondStartListener::accept);
}

bool SecondStartListener::isListening() const
{
    return m_server->isListening();
}

void SecondStartListener::accept()
{
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        auto bytes = std::make_shared<QByteArray>();
        connect(socket, &QLocalSocket::readyRead, socket, [socket, bytes] {
            bytes->append(socket->readAll());
            if (bytes->size() > kMaxArgumentBytes) {
                bytes->clear();
                socket->abort();
            }
        });
        connect(socket, &QLocalSocket::disconnected, this, [this, socket, bytes] {
            bytes->append(socket->readAll());
            socket->deleteLater();
            if (const QStringList arguments = decodeArguments(*bytes); !arguments.isEmpty())
                emit argumentsArrived(arguments);
        });
    }
}

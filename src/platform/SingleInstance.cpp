#include "platform/SingleInstance.h"

#include "platform/UserFolders.h"
#include "support/DatabaseNames.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QSysInfo>
#include <QThread>

#include <cerrno>
#include <functional>
#include <memory>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

constexpr auto kStreamVersion = QDataStream::Qt_4_6;

// A command line is a few paths long; anything longer is not a second start.
constexpr qint64 kMaxArgumentBytes = 64 * 1024;
constexpr int kSendTimeoutMs = 2000;
// An instance listens a moment after it has taken the lock, before anything else of its start: one whose lock is older
// than this, and that has no socket, could not listen, even on a machine under load.
constexpr qint64 kListenerStartMs = 5000;
// One whose socket lies there but does not answer for this long will not answer any more: it hangs.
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

#ifdef Q_OS_UNIX
// The short place for the socket, for a data folder that cannot hold it. Fixed, rather than the session's runtime or
// temporary folder, so that a start from any environment finds it.
QString sharedTempFolder()
{
    return QStringLiteral("/tmp/curatorixsuite-%1").arg(::geteuid());
}

// Anybody can take a name under /tmp first, so the folder is used only while it is this user's own: a real folder, not
// a link, that nobody else may enter. Empty when it is, or is not there yet.
std::optional<ChannelFault> privateFolderFault(const QString& path)
{
    struct stat status {
    };
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return ChannelFault::NotAFolder;
    if (S_ISLNK(status.st_mode))
        return ChannelFault::Link;
    if (!S_ISDIR(status.st_mode))
        return ChannelFault::NotAFolder;
    if (status.st_uid != ::geteuid())
        return ChannelFault::AnotherUsers;
    if ((status.st_mode & 07777) != S_IRWXU)
        return ChannelFault::OpenToOthers;
    return std::nullopt;
}

bool isPrivateFolder(const QString& path)
{
    return !privateFolderFault(path);
}

bool makePrivateFolder(const QString& path)
{
    if (::mkdir(QFile::encodeName(path).constData(), S_IRWXU) != 0 && errno != EEXIST)
        return false;
    return isPrivateFolder(path);
}

bool hasSocket(const QString& path)
{
    struct stat status {
    };
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 && S_ISSOCK(status.st_mode);
}
#endif

// The folder of a socket's place can hold it; made where `make` says so.
bool folderServes(const QString& name, bool make)
{
    const QString folder = QFileInfo(name).path();
#ifdef Q_OS_UNIX
    if (folder == sharedTempFolder())
        return make ? makePrivateFolder(folder) : isPrivateFolder(folder);
#endif
    return !make || QDir().mkpath(folder);
}

// Tries each place once. `socketSeen` learns whether a socket lay at one of them.
bool sendOnce(const QByteArray& message, bool* socketSeen)
{
    for (const QString& name : instanceChannelNames()) {
        if (!folderServes(name, false))
            continue;
#ifdef Q_OS_UNIX
        *socketSeen = *socketSeen || hasSocket(name);
#else
        *socketSeen = true; // a pipe's name leaves nothing behind to tell
#endif
        QLocalSocket socket;
        socket.connectToServer(name, QIODevice::WriteOnly);
        if (!socket.waitForConnected(kSendTimeoutMs))
            continue;
        socket.write(message);
        const bool sent = socket.waitForBytesWritten(kSendTimeoutMs) || socket.bytesToWrite() == 0;
        socket.disconnectFromServer();
        if (socket.state() != QLocalSocket::UnconnectedState)
            socket.waitForDisconnected(kSendTimeoutMs);
        return sent;
    }
    return false;
}

bool sendToRunningInstance(const QStringList& arguments, const std::function<bool()>& keepTrying, bool* socketSeen)
{
    const QByteArray message = encodeArguments(arguments);
    while (!sendOnce(message, socketSeen)) {
        if (!keepTrying())
            return false;
        QThread::msleep(kListenerPollMs);
    }
    return true;
}

} // namespace

InstanceLock::InstanceLock()
    : m_path(getUserDataFolder() + "BRAVIK_KZ_STARTED_4-" + hostPart() + ".lock"), m_file(m_path)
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

qint64 InstanceLock::ageMs() const
{
    // Written once, when it is taken.
    const QDateTime taken = QFileInfo(m_path).lastModified();
    return taken.isValid() ? taken.msecsTo(QDateTime::currentDateTime()) : -1;
}

QString startFileOf(const QStringList& arguments)
{
    const QString first = arguments.value(1);
    return isDatabaseFileName(first, DatabaseRoad::StartFile) ? first : QString();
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

QStringList instanceChannelNames()
{
    // Beside the lock, rather than in a folder that the session's environment names: a start from a terminal or a
    // file manager that lacks it must find the same socket. The hash keeps two data folders of one user apart, and
    // two machines that share one, as the lock does.
    const QString dataFolder = getUserDataFolder();
    const QByteArray hash =
        QCryptographicHash::hash((dataFolder + '\n' + hostPart()).toUtf8(), QCryptographicHash::Sha1);
    const QString name = "curatorixsuite-" + QString::fromLatin1(hash.toHex().left(16));
#ifdef Q_OS_UNIX
    QStringList names;
    if (QFile::encodeName(dataFolder + name).size() <= kMaxSocketPathBytes)
        names.append(dataFolder + name);
    names.append(sharedTempFolder() + '/' + name);
    return names;
#else
    return {name};
#endif
}

std::optional<ChannelBlock> blockedChannel()
{
    std::optional<ChannelBlock> block;
    for (const QString& name : instanceChannelNames()) {
        const QString folder = QFileInfo(name).path();
#ifdef Q_OS_UNIX
        // The data folder's place cannot be judged from outside; a short place that is not there yet is made by the
        // instance that uses it.
        if (folder != sharedTempFolder() || (!QFileInfo::exists(folder) && !QFileInfo(folder).isSymLink()))
            return std::nullopt;
        if (const std::optional<ChannelFault> fault = privateFolderFault(folder))
            block = ChannelBlock{folder, *fault, {}};
        else
            return std::nullopt;
#else
        return std::nullopt;
#endif
    }
    return block;
}

RunningInstance handToRunningInstance(const QStringList& arguments, InstanceLock& lock)
{
    const QDeadlineTimer patience(kStartingPatienceMs);
    const bool blocked = blockedChannel().has_value();
    bool ended = false;
    bool socketSeen = false;
    const bool taken = sendToRunningInstance(
        arguments,
        [&] {
            ended = lock.tryAgain();
            if (ended || patience.hasExpired())
                return false;
            const qint64 age = lock.ageMs();
            return socketSeen || (!blocked && (age < 0 || age < kListenerStartMs));
        },
        &socketSeen);
    if (taken)
        return RunningInstance::TookArguments;
    if (ended)
        return RunningInstance::Ended;
    return socketSeen ? RunningInstance::DoesNotAnswer : RunningInstance::CannotBeReached;
}

SecondStartListener::SecondStartListener(QObject* parent) : QObject(parent), m_server(new QLocalServer(this))
{
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    for (const QString& name : instanceChannelNames()) {
        if (!folderServes(name, true)) {
            qWarning().noquote() << "Second starts cannot be heard at" << name << "- its folder is not this user's own";
            const QString folder = QFileInfo(name).path();
#ifdef Q_OS_UNIX
            m_block = ChannelBlock{folder, privateFolderFault(folder).value_or(ChannelFault::NotAFolder), {}};
#else
            m_block = ChannelBlock{folder, ChannelFault::NotAFolder, {}};
#endif
            continue;
        }
        // Only the lock's holder gets here, so a socket left by a program that died is nobody's.
        QLocalServer::removeServer(name);
        if (m_server->listen(name)) {
            m_block.reset();
            break;
        }
        qWarning().noquote() << "Second starts cannot be heard at" << name << "-" << m_server->errorString();
        m_block = ChannelBlock{name, ChannelFault::CannotListen, m_server->errorString()};
    }
    if (!m_server->isListening())
        qWarning("Second starts cannot reach this instance: they will say so, and leave it running");
    connect(m_server, &QLocalServer::newConnection, this, &SecondStartListener::accept);
}

bool SecondStartListener::isListening() const
{
    return m_server->isListening();
}

QString SecondStartListener::channelName() const
{
    return m_server->fullServerName();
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

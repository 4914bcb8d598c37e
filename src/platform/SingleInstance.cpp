#include "platform/SingleInstance.h"

#include "platform/UserFolders.h"

#include <QDataStream>
#include <QDir>
#include <QUdpSocket>

namespace {

constexpr auto kStreamVersion = QDataStream::Qt_4_6;

} // namespace

InstanceLock::InstanceLock() : m_file(getUserDataFolder() + "BRAVIK_KZ_STARTED_4.lock")
{
    QDir().mkpath(getUserDataFolder());
    m_file.setStaleLockTime(0); // age alone never makes it stale
    m_file.tryLock();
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

void sendToRunningInstance(const QStringList& arguments)
{
    QUdpSocket().writeDatagram(encodeArguments(arguments), QHostAddress::LocalHost, kSingleInstancePort);
}

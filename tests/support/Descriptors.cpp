#include "support/Descriptors.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

HeldDescriptors::HeldDescriptors()
{
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, m_pair) != 0)
        m_pair[0] = m_pair[1] = -1;
    m_file = ::open("/dev/null", O_RDONLY);
}

HeldDescriptors::~HeldDescriptors()
{
    for (const int descriptor : {m_pair[0], m_pair[1], m_file}) {
        if (descriptor >= 0)
            ::close(descriptor);
    }
}

bool HeldDescriptors::areHeld() const
{
    return m_pair[0] > STDERR_FILENO && m_pair[1] > STDERR_FILENO && m_file > STDERR_FILENO;
}

QStringList inheritedOf(const QByteArray& listing)
{
    QStringList inherited;
    for (const QString& line : QString::fromUtf8(listing).split('\n', Qt::SkipEmptyParts)) {
        const QString descriptor = line.section(" -> ", 0, 0).section(' ', -1);
        if (line.contains(" -> ") && !line.endsWith("/fd") && descriptor.toInt() > STDERR_FILENO)
            inherited.append(line.section(' ', -3));
    }
    return inherited;
}

#include "SmallDisk.h"

#include <QFile>

#include <sched.h>
#include <sys/mount.h>

SmallDisk::SmallDisk(qint64 bytes, Access access)
{
    // Private mounts, so that nothing mounted here is seen outside the namespace, nor left behind by a crash.
    const QByteArray folder = QFile::encodeName(m_folder.path());
    const QByteArray options = "size=" + QByteArray::number(bytes);
    m_mounted =
        m_folder.isValid() && ::unshare(CLONE_NEWNS) == 0 &&
        ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
        ::mount("tmpfs", folder.constData(), "tmpfs", access == ReadOnly ? MS_RDONLY : 0, options.constData()) == 0;
}

bool SmallDisk::fill() const
{
    QFile filler(m_folder.filePath("filler"));
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    const QByteArray page(4096, 'x');
    while (filler.write(page) == page.size()) {
    }
    return filler.error() != QFile::NoError;
}

SmallDisk::~SmallDisk()
{
    if (m_mounted)
        ::umount2(QFile::encodeName(m_folder.path()).constData(), MNT_DETACH);
}

bool SmallDisk::makeReadOnly()
{
    return m_mounted && ::mount("tmpfs", QFile::encodeName(m_folder.path()).constData(), "tmpfs",
                                MS_REMOUNT | MS_RDONLY, nullptr) == 0;
}

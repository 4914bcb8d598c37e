#include "platform/FileIdentity.h"

#include <QFile>

#include <sys/stat.h>

QString FileIdentity::text() const
{
    return exists() ? QString::number(device) + ':' + QString::number(inode) : QString();
}

FileIdentity identityOf(const QString& path, FollowLink follow)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat st {
    };
    if (path.isEmpty() ||
        (follow == FollowLink::Yes ? ::stat(name.constData(), &st) : ::lstat(name.constData(), &st)) != 0)
        return {};
    return {quint64(st.st_dev), quint64(st.st_ino), quint64(st.st_nlink), S_ISREG(st.st_mode), S_ISLNK(st.st_mode)};
}

std::optional<FileIdentity> linkIdentityOf(const QString& path)
{
    const FileIdentity entry = identityOf(path, FollowLink::No);
    return entry.isLink ? std::optional(entry) : std::nullopt;
}

#pragma once

#include <QString>

// What lies at a name on disk, as the system tells it: which file it is (its device and inode) and how many names it
// has. Two names with one identity are one file.
struct FileIdentity {
    quint64 device = 0;
    quint64 inode = 0;
    quint64 names = 0; // 0 when nothing lies there
    bool isRegular = false;

    [[nodiscard]] bool exists() const { return names > 0; }
    // "device:inode", or empty when nothing lies there.
    [[nodiscard]] QString text() const;
};

// With `FollowLink::No` a symbolic link at the name is itself what is told.
enum class FollowLink { No, Yes };
[[nodiscard]] FileIdentity identityOf(const QString& path, FollowLink follow = FollowLink::Yes);

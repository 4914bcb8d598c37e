#pragma once

#include <QString>

#include <optional>

// What lies at a name on disk, as the system tells it: which file it is (its device and inode) and how many names it
// has. Two names with one identity are one file.
struct FileIdentity {
    quint64 device = 0;
    quint64 inode = 0;
    quint64 names = 0; // 0 when nothing lies there
    bool isRegular = false;
    bool isLink = false; // told of the link itself, as FollowLink::No tells it

    [[nodiscard]] bool exists() const { return names > 0; }
    // "device:inode", or empty when nothing lies there.
    [[nodiscard]] QString text() const;
};

// With `FollowLink::No` a symbolic link at the name is itself what is told.
enum class FollowLink { No, Yes };
[[nodiscard]] FileIdentity identityOf(const QString& path, FollowLink follow = FollowLink::Yes);

// The symbolic link at the name, itself: which entry it is, so that a link found again can be known for the same one.
// None when no link lies there.
[[nodiscard]] std::optional<FileIdentity> linkIdentityOf(const QString& path);

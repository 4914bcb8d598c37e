#pragma once

#include <QDataStream>
#include <QDateTime>
#include <QMap>
#include <QString>

// Makes a file, and the folders above it. With a valid time that becomes its modification time.
void putFile(const QString& path, const QByteArray& content, const QDateTime& modified = {});

// Empty when the file cannot be read.
QByteArray contentOf(const QString& path);

// Everything below the folder by its relative name, links unfollowed: "folder", "link to " and where it leads, "file "
// and the content, or "special". Two trees that compare equal hold the same bytes.
QMap<QString, QByteArray> treeSnapshot(const QString& folder);

// The same, with the permissions of each entry after its content: "file secret mode 600".
QMap<QString, QByteArray> treeSnapshotWithModes(const QString& folder);

// Sets or clears the flag that lets nobody, not even root, rename, change or delete the file, or anything in the
// folder. False where the file system or the rights do not allow it.
bool makeImmutable(const QString& path, bool immutable);

// Makes a symbolic link that says `target` as it stands, a relative one included. False when it cannot be made.
[[nodiscard]] bool putLink(const QString& target, const QString& link);

// Unpacks into `folder`, with the system's tar, an archive that holds `member` as a hard link to `target` (both names
// relative to the folder) and not the target itself: tar links the member to whatever lies at that name where it is
// unpacked, as a received archive does. False when the archive could not be made or unpacked.
[[nodiscard]] bool unpackHardLink(const QString& folder, const QString& member, const QString& target);

// The values as the program's files hold them.
template <typename... Values>
QByteArray streamed(const Values&... values)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    (out << ... << values);
    return bytes;
}

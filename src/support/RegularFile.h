#pragma once

#include <QByteArray>
#include <QString>

#include <sys/types.h>

// The one way to open a name in a folder that may have come from someone else: nothing there is waited on, and
// anything but a regular file is refused.

enum class Links {
    Refused,  // a symbolic link at the name is refused, as for a name that the program owns
    Followed, // a link is followed, as to a picture kept elsewhere on purpose
};

// Opens `path` with the system's open `flags` and never blocks: a FIFO, device, socket or folder at the name is
// refused, and so is a symbolic link unless `links` follows it. The descriptor is blocking again once it is known to be
// a file. Returns -1 with errno set when it fails; `refusedType` then gets the type (a stat's st_mode) of what lies at
// the name when that is no regular file, and 0 otherwise.
[[nodiscard]] int openRegularFile(const QByteArray& path, int flags, Links links, mode_t* refusedType = nullptr,
                                  mode_t createMode = 0666);

// Whether the open file is still the one under that name: nothing was renamed over the name, nor was it removed.
[[nodiscard]] bool isNamedFile(int descriptor, const QByteArray& path);

// Why the open file is not to be written in place, or nothing when it may be: only a plain file of one name that is the
// user's own is. A file with a second name (a hard link) belongs somewhere else too, and another user's is not the
// user's to change: such a file is replaced by a fresh one, never written into.
[[nodiscard]] QString inPlaceWriteRefusal(int descriptor);

// What the entry at a path was expected to be.
enum class EntryKind { File, Folder };

// The words for what lies where a file or a folder was expected, by its type (a stat's st_mode): "It is a FIFO, not a
// file."
[[nodiscard]] QString kindCause(mode_t type, EntryKind expected = EntryKind::File);

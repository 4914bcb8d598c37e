#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

#include <QIODevice>

class QFile;
class QFileDevice;

// The one way to write a file: whatever goes wrong, a power cut included, the path holds either all of its old
// content or all of the new.

enum class FileAccess { Default, OwnerOnly };

// Why a file could not be written: the file, the system's own words for the cause ("No space left on device") and its
// error number, 0 when it is not known.
struct FileFailure {
    QString path;
    QString cause;
    int error = 0;
};

// Why writing to the open file failed. It may write to the file, which is to be thrown away.
[[nodiscard]] FileFailure writeFailureOf(QFileDevice& file);

// Why a file or folder could not be made at `path` by a writer that passed no error on, told from the state of its disk
// now, before anything written is cleared away: `bytes` is what the writer needed, at least.
[[nodiscard]] FileFailure failureAt(const QString& path, qint64 bytes = 1);

// Each function below that is given a FileFailure fills it when it fails.

// `write` fills the device and returns false to give up. Errors of the device are noticed without its help. The folder
// must exist. A symbolic link is written through, and an existing file keeps its permissions unless OwnerOnly is asked.
[[nodiscard]] bool writeFileAtomically(const QString& path, const std::function<bool(QIODevice&)>& write,
                                       FileAccess access = FileAccess::Default, FileFailure* failure = nullptr);
[[nodiscard]] bool writeFileAtomically(const QString& path, const QByteArray& bytes,
                                       FileAccess access = FileAccess::Default, FileFailure* failure = nullptr);

// The words for what lies where a regular file was expected, by its type (a stat's st_mode): "It is a FIFO, not a
// file."
[[nodiscard]] QString notAFileCause(unsigned type);

// Opens a file that the program owns inside a collection folder, which may have come from someone else: a symbolic
// link, FIFO, device, socket or folder in its place is refused, never followed or waited on. Writing modes create
// the file when it is missing. On success `file` is open with `mode`, by its descriptor: it has no file name.
[[nodiscard]] bool openOwnedFile(const QString& path, QIODevice::OpenMode mode, QFile& file,
                                 FileFailure* failure = nullptr);

// Forces the finished file `fresh` to the disk and renames it over `target`, which need not exist and must lie on the
// same file system. On failure both stay as they were. A symbolic link at `target` stays, and the file that it leads to
// is replaced: this is for the file that the user opened, by whatever name.
[[nodiscard]] bool replaceFile(const QString& fresh, const QString& target, FileFailure* failure = nullptr);

// Puts a copy of `source`, with its modification time, in the place of `target`.
[[nodiscard]] bool copyFileAtomically(const QString& source, const QString& target, FileFailure* failure = nullptr);

// Names that the program owns in a collection folder, which may have come from someone else, are written as names:
// the content goes to a fresh file "<name>.XXXXXX" beside the name, made anew, and that is renamed over the name.
// Whatever lay there, a symbolic link or a FIFO included, is replaced and never written through; a folder there is
// refused. An existing file's permissions are kept.
[[nodiscard]] bool writeOwnedFile(const QString& path, const std::function<bool(QIODevice&)>& write,
                                  FileFailure* failure = nullptr);
[[nodiscard]] bool writeOwnedFile(const QString& path, const QByteArray& bytes, FileFailure* failure = nullptr);

// Puts a copy of `source` in the place of the owned name `target` so, with the source's modification time and
// permissions (the owner may always write it). The source is read by its real name and never waited on.
[[nodiscard]] bool copyToOwnedFile(const QString& source, const QString& target, FileFailure* failure = nullptr);

// Forces the finished file `fresh` to the disk and renames it over the owned name `target`, a link there included.
[[nodiscard]] bool replaceOwnedFile(const QString& fresh, const QString& target, FileFailure* failure = nullptr);

// Removes what writes of these owned names left when the program stopped midway: regular files named
// "<name>.XXXXXX", as this program's writers and Qt's make them, that no writer of this program is filling now. A link
// or anything else of such a name stays, and so does a name whose six letters are all small, as a person's ".backup".
// The names lie in one folder. Returns how many files went.
int removeLeftoverTemporaries(const QStringList& ownedPaths);

// The exception, for generated files that come by the thousand and can be made again: written in place, without
// waiting for the disk. Failures are noticed all the same, and a file whose write failed is removed.
[[nodiscard]] bool writeDisposableFile(const QString& path, const QByteArray& bytes, FileFailure* failure = nullptr);

// Force a file or a folder's entries, or a folder with everything in it, to the disk, for steps that must outlast a
// power cut.
[[nodiscard]] bool syncToDisk(const QString& path);
[[nodiscard]] bool syncTreeToDisk(const QString& path);

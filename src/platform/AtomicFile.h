#pragma once

#include "support/Files.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>

#include <cerrno>
#include <functional>

#include <QIODevice>

class QFile;
class QFileDevice;

// The one way to write a file: whatever goes wrong, a power cut included, the path holds either all of its old
// content or all of the new.

enum class FileAccess { Default, OwnerOnly };

// Why a file could not be written, or read: the file, the system's own words for the cause ("No space left on device")
// and its error number, 0 when it is not known.
struct FileFailure {
    QString path;
    QString cause;
    int error = 0;
    bool reading = false; // the file was to be read, not written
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

// Opens a file that the program owns inside a collection folder, which may have come from someone else, to read it: a
// symbolic link, FIFO, device, socket or folder in its place is refused, never followed or waited on. On success `file`
// is open by its descriptor: it has no file name. What the program writes there goes through writeOwnedFile.
[[nodiscard]] bool openOwnedFile(const QString& path, QFile& file, FileFailure* failure = nullptr);

// Forces the finished file `fresh` to the disk and renames it over `target`, which need not exist and must lie on the
// same file system. On failure both stay as they were. A symbolic link at `target` stays, and the file that it leads to
// is replaced: this is for the file that the user opened, by whatever name.
[[nodiscard]] bool replaceFile(const QString& fresh, const QString& target, FileFailure* failure = nullptr);

// Puts a copy of `source`, with its modification time, in the place of `target`.
[[nodiscard]] bool copyFileAtomically(const QString& source, const QString& target, FileFailure* failure = nullptr);

// A fresh file beside `target`, under a name that only this program makes: ".kzpart-", a tag that stands for the
// target's name, "-" and six letters or digits. It is made anew, so that nothing at its name is followed, and kept
// locked for as long as it is open, so that a sweep tells a file being written from one that a stopped writer left. The
// name stays short however long the target's is. Removed when it goes, unless it was put in place.
class TemporaryFile
{
public:
    explicit TemporaryFile(const QString& target);
    ~TemporaryFile();
    Q_DISABLE_COPY_MOVE(TemporaryFile)

    [[nodiscard]] bool isOpen() const { return !m_path.isEmpty(); }
    // The system's error when it could not be made.
    [[nodiscard]] int error() const { return m_error; }
    // Open to write, by a copy of the locked descriptor: it has no file name, and closing it keeps the lock.
    [[nodiscard]] QFile& file() { return m_file; }
    [[nodiscard]] const QString& path() const { return m_path; }
    // It was renamed into place, and is not to be removed.
    void placed() { m_placed = true; }
    // Hands the locked descriptor over, to be closed by the caller, who keeps the lock so.
    [[nodiscard]] int takeDescriptor();

private:
    QFile m_file;
    QString m_path;
    int m_descriptor = -1;
    int m_error = EEXIST;
    bool m_placed = false;
};

// Whether a file name is one that TemporaryFile makes, for any target.
[[nodiscard]] bool isTemporaryName(const QString& fileName);
// The path of a name that TemporaryFile may give beside `target`, drawn anew at each call. A TemporaryFolder takes
// its names so too.
[[nodiscard]] QString freshTemporaryName(const QString& target);
// Whether a file name is one that TemporaryFile makes for `target`.
[[nodiscard]] bool isTemporaryNameOf(const QString& fileName, const QString& target);

// Whether the file at the path is a temporary file of `target` that no writer holds now, in this program or another:
// what a writer left that was stopped.
[[nodiscard]] bool isLeftoverOf(const QString& path, const QString& target);

// The temporary files of `target` beside it that no writer holds now.
[[nodiscard]] QStringList leftoversOf(const QString& target);

// Names that the program owns in a collection folder, which may have come from someone else, are written as names:
// the content goes to a TemporaryFile beside the name, and that is renamed over the name.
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

// Removes what writes of these owned names left when a program stopped midway: the regular files of their
// TemporaryFile names that no writer, in this program or another, holds now. Nothing else is touched, whatever its
// name: a person's "Coins.kz.000.Backup" stays, and so does a link or a folder of a temporary name. The names lie in
// one folder. Returns how many files went.
int removeLeftoverTemporaries(const QStringList& ownedPaths);

// The same for every target, in a folder where the program writes files of many names, as pictures: every regular file
// of a TemporaryFile name there that no writer holds now.
int removeLeftoverTemporariesIn(const QString& folder);
// The same among the entries of a listing of `folder` already made, as an open shares its picture folder's.
int removeLeftoverTemporariesAmong(const QString& folder, const std::vector<FolderEntry>& entries);

// The exception, for generated files that come by the thousand and can be made again: written in place, without
// waiting for the disk. Failures are noticed all the same, and a file whose write failed is removed.
[[nodiscard]] bool writeDisposableFile(const QString& path, const QByteArray& bytes, FileFailure* failure = nullptr);

// Force a file or a folder's entries, or a folder with everything in it, to the disk, for steps that must outlast a
// power cut.
[[nodiscard]] bool syncToDisk(const QString& path);
[[nodiscard]] bool syncTreeToDisk(const QString& path);

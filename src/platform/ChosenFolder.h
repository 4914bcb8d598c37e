#pragma once

#include "platform/AtomicFile.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <functional>

class QIODevice;

// A folder that the user chose for what the program writes, into which it puts names of its own: the pages, folders,
// pictures and thumbnails of a site, the pictures beside a CSV file. The folder itself is taken as the user named it,
// through a link too, as the file named in a save window is. It is held open, and every name below it is reached from
// it, never by its path again, so no link on the way leads a write elsewhere.
//
// The names below it are the program's own: a symbolic link at one gives way to a fresh folder or file, and a file with
// a second name to a fresh file, so that what they lead to stays as it was. What cannot be the program's, as a plain
// file where a folder goes or a FIFO where a file goes, is refused with the cause and left alone. Nothing outside the
// folder is written.
//
// Names are relative to the folder: plain names, joined by "/".
class ChosenFolder
{
public:
    // Makes the folder, with those above it, when it is missing.
    explicit ChosenFolder(const QString& path);
    ~ChosenFolder();
    Q_DISABLE_COPY_MOVE(ChosenFolder)

    // Whether the folder could be opened; `failure` says why not.
    [[nodiscard]] bool isOpen() const { return m_descriptor >= 0; }
    [[nodiscard]] const FileFailure& failure() const { return m_failure; }
    // The path of a name below the folder, as the user knows it.
    [[nodiscard]] QString pathOf(const QString& name) const;

    // Makes the folder at `name` and those above it where they are missing.
    [[nodiscard]] bool makeFolder(const QString& name, FileFailure* failure = nullptr);
    // Writes a file that can be made again, as writeDisposableFile does, making the folders above it.
    [[nodiscard]] bool writeFile(const QString& name, const QByteArray& bytes, FileFailure* failure = nullptr);
    // Writes a fresh file and renames it over the name, as writeOwnedFile does: the name holds all of the old file or
    // all of the new. The folders above it are made as for writeFile.
    [[nodiscard]] bool replaceFile(const QString& name, const std::function<bool(QIODevice&)>& write,
                                   FileFailure* failure = nullptr);
    // Removes the file at the name, a link itself rather than what it leads to.
    bool removeFile(const QString& name);

private:
    // Held open for as long as the folder is, -1 when it cannot be had.
    int folderDescriptor(const QString& folder, FileFailure* failure);
    // A path to the name's entry by way of its held folder, or empty when that cannot be had.
    QString heldPath(const QString& name, FileFailure* failure);
    // A failure that names a held path names the path that the user knows.
    void nameAsKnown(const QString& name, FileFailure* failure) const;

    QString m_path; // without a final "/"
    int m_descriptor = -1;
    QHash<QString, int> m_folders; // below it, by name
    FileFailure m_failure;
};

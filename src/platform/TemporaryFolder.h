#pragma once

#include "platform/AtomicFile.h"

#include <QString>
#include <QStringList>

// What a TemporaryFolder is for. It is part of the folder's name, so that a sweep takes only the kind that it knows.
enum class FolderUse {
    Restore, // the workplace of a restore, beside the collection
    Backup,  // a backup copy that is being filled, in the folder of the backups
};

// A fresh folder in `folder`, under a name that only this program makes: the mark of a TemporaryFile's name, for the
// use. It is held locked for as long as it lives, so that a sweep tells a folder in use from one that a stopped program
// left. It goes with all it holds when it goes, unless it was put in place or kept.
class TemporaryFolder
{
public:
    TemporaryFolder(const QString& folder, FolderUse use);
    ~TemporaryFolder();
    Q_DISABLE_COPY_MOVE(TemporaryFolder)

    [[nodiscard]] bool isMade() const { return !m_path.isEmpty(); }
    // The system's error when it could not be made.
    [[nodiscard]] int error() const { return m_error; }
    [[nodiscard]] const QString& path() const { return m_path; }
    // Gives it the name `target`, where nothing is, in the same folder.
    [[nodiscard]] bool place(const QString& target, FileFailure* failure = nullptr);
    // It outlives this object, and only the lock goes: what becomes of it is told elsewhere, by a journal.
    void keep() { m_kept = true; }
    // Removes it with all it holds, while it is still held. True when it is gone.
    [[nodiscard]] bool remove();

private:
    QString m_path;
    int m_descriptor = -1;
    int m_error = EEXIST;
    bool m_kept = false;
};

// Whether a name is one that a TemporaryFolder for this use takes.
[[nodiscard]] bool isTemporaryFolderName(const QString& name, FolderUse use);

// Whether a program, this one or another, holds the TemporaryFolder at the path now.
[[nodiscard]] bool isHeldFolder(const QString& path);

// The only way a TemporaryFolder that a stopped program left is removed: the folders directly in `folder` of that use's
// names that nobody holds, but those that `spared` names, go with all they hold. A link, a file, or a folder of any
// other name stays, whatever it holds. Returns how many went.
int removeLeftoverFolders(const QString& folder, FolderUse use, const QStringList& spared = {});

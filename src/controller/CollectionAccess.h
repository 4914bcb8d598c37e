#pragma once

#include "database/ReadOnly.h"
#include "platform/CollectionLock.h"

#include <QDateTime>

#include <memory>

class CAppSettings;
class CDataFile;
class QWidget;

// Keeps a second program from writing over the collection that this one has open, and this one from writing over
// what another program saved meanwhile: the lock that marks the collection in use, and the size and time of its file
// as this program last read or wrote it.
class CollectionGuard
{
public:
    // The collection has been read. It stays locked when it was already; it is read-only when another program holds it.
    void opened(const QString& databasePath);
    void closed();
    // After this program wrote the file.
    void saved(const QString& databasePath);

    [[nodiscard]] bool isReadOnly() const { return m_lock && m_lock->holder(); }
    // This program may not write the collection at this path: it is the open one, and another program holds it.
    [[nodiscard]] bool forbids(const QString& databasePath) const;
    // The open collection at this path is no longer the file that this program last read or wrote.
    [[nodiscard]] bool changedOnDisk(const QString& databasePath) const;
    [[nodiscard]] std::optional<CollectionLock::Holder> holder() const;

private:
    struct Stamp {
        explicit Stamp(const QString& path);
        bool operator==(const Stamp& other) const { return size == other.size && modified == other.modified; }

        qint64 size = -1;
        QDateTime modified;
    };

    [[nodiscard]] bool isOpen(const QString& databasePath) const;

    std::unique_ptr<CollectionLock> m_lock;
    std::optional<Stamp> m_stamp;
};

// When another program has the collection open, says who, and asks whether to open it read-only. False for Cancel.
[[nodiscard]] bool askToOpenInUse(const QString& databasePath, CAppSettings* settings, QWidget* parent);

// Whether a copy may be restored over the database at this path. Not over a collection that another program has open,
// which is said; nor over one with a password, unless the user gave it just now or the database is the one open here,
// since an earlier version may have had none. Asks for that password.
[[nodiscard]] bool mayRestoreOver(const QString& databasePath, bool passwordGiven, CDataFile* datafile,
                                  QWidget* parent);

// Offers the version copies of a database in its place. No version opens without its password: restoring over a
// database with one asks for it first, unless the user gave it just now to open the database, and a version with
// another password asks for that too. Nothing is restored over a collection that another program has open. True when
// a version was restored and may be opened.
[[nodiscard]] bool restoreVersionOver(const QString& databasePath, const QString& message, bool passwordGiven,
                                      CDataFile* datafile, QWidget* parent);

// Finishes or undoes the restore of the collection at this path that was under way when a program stopped, and says
// which. Not while another program has the collection open: it has done so when it opened it.
void completeInterruptedRestore(const QString& databasePath, CAppSettings* settings, QWidget* parent);

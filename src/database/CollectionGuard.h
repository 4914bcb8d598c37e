#pragma once

#include "database/images/PicturePlace.h"
#include "platform/CollectionLock.h"

#include <QDateTime>

#include <functional>
#include <memory>

class QFileSystemWatcher;

// Keeps a second program from writing over the collection that this one has open, and this one from writing over
// what another program saved meanwhile: the lock that marks the collection in use, and the size and time of its file
// as this program last read or wrote it. It alone says whether the open collection is read-only here.
class CollectionGuard
{
public:
    CollectionGuard();
    ~CollectionGuard();
    Q_DISABLE_COPY_MOVE(CollectionGuard)

    // How a collection comes to be read.
    enum class Reading {
        Opening, // asked for by the user, who may answer anew about a lock that cannot be made
        Again,   // of the open collection, by a command that changed it: the answer given at its opening holds
    };

    // Before the collection is read: its lock, then its file's size and time, so that a save that lands during the
    // read is seen. The lock stays when it is held already; one that could not be made is tried for once more.
    void open(const QString& databasePath, Reading reading = Reading::Opening);
    // The user agreed, before opening the collection at this path, to open it read-only as another program has it.
    void agreeToReadOnly(const QString& databasePath);
    // It did, for the collection at this path, which is still to be opened.
    [[nodiscard]] bool isReadOnlyAgreedFor(const QString& databasePath) const;
    void close();
    // After this program wrote the file.
    void saved(const QString& databasePath);
    // The user's answer when no lock could be made: read-only, or written to all the same.
    void chooseReadOnly(bool readOnly) { m_readOnlyChosen = readOnly; }
    // The user's answer when pictures lie outside the collection, as `outside` tells: they are not its own, and it is
    // read-only. An empty `outside` takes the answer back.
    void choosePicturesReadOnly(const PicturesOutside& outside) { m_foreignPictures = outside; }
    [[nodiscard]] const PicturesOutside& foreignPictures() const { return m_foreignPictures; }
    // The other answer: what lies outside is the collection's own.
    void takePicturesAsOwn(const PicturesOutside& outside) { m_picturesTakenAsOwn = outside; }
    // By the rule of what lies outside, with that answer.
    [[nodiscard]] PictureRule pictureRule(const QString& databasePath) const
    {
        return PictureRule(databasePath, m_picturesTakenAsOwn);
    }

    // The collection is read again and its lock is as it was: the user heard why, and answered, when it was opened.
    [[nodiscard]] bool isToldAlready() const { return m_toldAlready; }
    // The collection opened last is held by another program, and the user agreed to that before the opening.
    [[nodiscard]] bool isReadOnlyAgreed() const { return m_readOnlyAgreed; }
    // The real path of the collection whose lock this is, whatever the model holds meanwhile; empty when none.
    [[nodiscard]] QString databasePath() const { return m_lock ? m_lock->databasePath() : QString(); }
    [[nodiscard]] CollectionLock::State lockState() const;
    [[nodiscard]] int lockError() const { return m_lock ? m_lock->error() : 0; }
    // The same in words, which can also say what lies in the lock's place.
    [[nodiscard]] QString lockCause() const { return m_lock ? m_lock->cause() : QString(); }
    [[nodiscard]] bool isReadOnly() const;
    // This program holds the lock of the collection at this path, the open one.
    [[nodiscard]] bool holdsLockOf(const QString& databasePath) const
    {
        return isOpen(databasePath) && m_lock->isHeld();
    }
    // This program may not write the collection at this path: it is the open one, and it is read-only.
    [[nodiscard]] bool forbids(const QString& databasePath) const;
    // The open collection at this path is no longer the file that this program last read or wrote.
    [[nodiscard]] bool changedOnDisk(const QString& databasePath) const;
    [[nodiscard]] std::optional<CollectionLock::Holder> holder() const;

    // Before a save of the collection at this path, when it is the open one and not read-only: whether this program
    // still holds its lock. A lock that was removed or replaced from outside is taken again when nobody else holds it;
    // when another program does, the collection is read-only from now on. False when the lock was lost and none can be
    // made.
    [[nodiscard]] bool keepsLock(const QString& databasePath);

    // Before a write that is not a save, and whenever the lock's folder changes while the collection is open: a lock
    // removed or replaced from outside is taken again when nobody else holds it. When another program took it
    // meanwhile, or the folder can no longer be written, the collection is read-only from then on; when no lock can be
    // made, it is read-only until one can. True when the lock was lost just now, which lockChanged has told.
    bool checkLock();
    // A lock lost here cannot be made again, rather than being held by another program or lying where nothing can be
    // written.
    [[nodiscard]] bool isLockUnmakeable() const
    {
        return m_lockLostHere && lockState() == CollectionLock::State::NotMade;
    }

    // Called when checkLock() found the lock lost, and when it took back one that could not be made.
    std::function<void()> lockChanged;

private:
    struct Stamp {
        explicit Stamp(const QString& path);
        bool operator==(const Stamp& other) const { return size == other.size && modified == other.modified; }

        qint64 size = -1;
        QDateTime modified;
    };

    [[nodiscard]] bool isOpen(const QString& databasePath) const;
    void watchLock();

    std::unique_ptr<CollectionLock> m_lock;
    std::optional<Stamp> m_stamp;
    std::optional<bool> m_readOnlyChosen; // asked only when no lock could be made at open
    std::unique_ptr<QFileSystemWatcher> m_lockWatch;
    QString m_readOnlyAgreedFor;
    PicturesOutside m_foreignPictures;
    PicturesOutside m_picturesTakenAsOwn;
    bool m_readOnlyAgreed = false;
    bool m_toldAlready = false;
    bool m_lockLostHere = false; // while the collection was open, and no new lock could be made since
};

#include "database/CollectionGuard.h"

#include "support/Files.h"

#include <QDir>
#include <QFileInfo>
#include <QFileSystemWatcher>

CollectionGuard::Stamp::Stamp(const QString& path)
{
    const QFileInfo file(path);
    if (file.exists()) {
        size = file.size();
        modified = file.lastModified();
    }
}

CollectionGuard::CollectionGuard() = default;

CollectionGuard::~CollectionGuard() = default;

void CollectionGuard::agreeToReadOnly(const QString& databasePath)
{
    m_readOnlyAgreedFor = realFilePath(databasePath);
}

void CollectionGuard::open(const QString& databasePath, Reading reading)
{
    m_readOnlyAgreed = std::exchange(m_readOnlyAgreedFor, {}) == realFilePath(databasePath);
    if (!isOpen(databasePath) || !m_lock->isHeld()) {
        const bool readAgain = reading == Reading::Again && isOpen(databasePath);
        const CollectionLock::State before = lockState();
        m_lock.reset(); // before the new one, which may be the same file
        m_lock = std::make_unique<CollectionLock>(databasePath);
        m_toldAlready = readAgain && m_lock->state() == before;
        if (!m_toldAlready) {
            m_readOnlyChosen.reset();
            m_foreignPictures = {};
            m_picturesTakenAsOwn = {};
        }
        // The watch stays while the collection is open, and so does a lock lost here that still cannot be made.
        if (!readAgain)
            m_lockLostHere = false;
        if (m_lock->isHeld()) {
            m_lockLostHere = false;
            watchLock();
        } else if (!readAgain) {
            m_lockWatch.reset();
        }
    }
    m_stamp.emplace(databasePath);
}

void CollectionGuard::watchLock()
{
    m_lockWatch.reset();
    // The folder, not the file: a name removed, or replaced by a rename, is a change of the folder, and a watch on the
    // file would end with it.
    m_lockWatch = std::make_unique<QFileSystemWatcher>(QStringList{QFileInfo(m_lock->databasePath()).path()});
    QObject::connect(m_lockWatch.get(), &QFileSystemWatcher::directoryChanged, m_lockWatch.get(),
                     [this] { checkLock(); });
}

bool CollectionGuard::checkLock()
{
    if (!m_lock || (!m_lock->isHeld() && !m_lockLostHere))
        return false; // never held, or lost for good: nothing is written anyway
    // A folder removed or renamed from outside is not made anew here; a save that the user asks for does that.
    if (!QFileInfo(QFileInfo(m_lock->databasePath()).path()).isDir())
        return false;
    const bool wasHeld = m_lock->isHeld();
    if (m_lock->reassert()) {
        if (std::exchange(m_lockLostHere, false) && lockChanged)
            lockChanged();
        return false;
    }
    // Nor is one that went while the lock was taken again, which leaves nowhere to write either.
    if (!QFileInfo(QFileInfo(m_lock->databasePath()).path()).isDir())
        return false;
    const bool unmakeable = m_lock->state() == CollectionLock::State::NotMade;
    if (!wasHeld && unmakeable)
        return false; // told already
    m_lockLostHere = unmakeable;
    if (lockChanged)
        lockChanged();
    return true;
}

bool CollectionGuard::isReadOnlyAgreedFor(const QString& databasePath) const
{
    return !m_readOnlyAgreedFor.isEmpty() && m_readOnlyAgreedFor == realFilePath(databasePath);
}

void CollectionGuard::close()
{
    m_lockWatch.reset();
    m_lockLostHere = false;
    m_lock.reset();
    m_stamp.reset();
    m_readOnlyChosen.reset();
    m_foreignPictures = {};
    m_picturesTakenAsOwn = {};
    m_toldAlready = false;
}

void CollectionGuard::saved(const QString& databasePath)
{
    if (isOpen(databasePath))
        m_stamp.emplace(databasePath);
}

bool CollectionGuard::isOpen(const QString& databasePath) const
{
    return m_lock && m_lock->databasePath() == realFilePath(databasePath);
}

CollectionLock::State CollectionGuard::lockState() const
{
    return m_lock ? m_lock->state() : CollectionLock::State::NotMade;
}

bool CollectionGuard::isReadOnly() const
{
    switch (lockState()) {
    case CollectionLock::State::Held:
        return !m_foreignPictures.isEmpty();
    case CollectionLock::State::NotMade:
        return m_lock && (m_lockLostHere || m_readOnlyChosen.value_or(false) || !m_foreignPictures.isEmpty());
    case CollectionLock::State::HeldElsewhere:
    case CollectionLock::State::Unwritable:
        break;
    }
    return true;
}

bool CollectionGuard::forbids(const QString& databasePath) const
{
    return isReadOnly() && isOpen(databasePath);
}

bool CollectionGuard::changedOnDisk(const QString& databasePath) const
{
    return isOpen(databasePath) && m_stamp && !(*m_stamp == Stamp(databasePath));
}

std::optional<CollectionLock::Holder> CollectionGuard::holder() const
{
    return m_lock ? m_lock->holder() : std::nullopt;
}

bool CollectionGuard::keepsLock(const QString& databasePath)
{
    if (!isOpen(databasePath))
        return true; // nothing is saved anyway
    if (m_lockLostHere)
        checkLock(); // the save may take back a lock that could not be made
    if (isReadOnly())
        return true;
    // A collection whose folder was removed from outside is written into it anew by the save that asks: its lock goes
    // there first, and the new folder is watched.
    const QString folder = QFileInfo(m_lock->databasePath()).path();
    const bool folderMade = !QFileInfo(folder).isDir() && QDir().mkpath(folder);
    const bool kept = m_lock->reassert();
    if (folderMade && kept)
        watchLock();
    // Unless the user chose to open it without one, a lock that cannot be made is a lock lost.
    return kept || m_lock->state() != CollectionLock::State::NotMade || m_readOnlyChosen.has_value();
}

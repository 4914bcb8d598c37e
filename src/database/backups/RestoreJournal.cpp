#include "database/backups/RestoreJournal.h"

#include "database/FolderProgress.h"
#include "platform/CollectionLock.h"
#include "platform/FileIdentity.h"
#include "platform/TemporaryFolder.h"
#include "support/FileSizes.h"
#include "support/Files.h"
#include "support/RegularFile.h"

#include <QDataStream>
#include <QDir>
#include <QRegularExpression>
#include <QScopeGuard>

#include <cerrno>
#include <cstdio>
#include <memory>

#include <sys/stat.h>

namespace {

const QString kMagic = QStringLiteral("CuratorixSuite restore");
// 1 also held whether the collection had pictures, which nothing needed. Before 3 the folder was named by its shape
// alone, ".restoring-" and six letters or digits, which a person's folder can have.
constexpr quint32 kFormatVersion = 3;
constexpr quint32 kFirstMarkedVersion = 3;
constexpr int kShownNameLength = 80; // of a name that a journal gives, which may be of any length

// Written to restore journals: never renumber.
enum class Phase : quint8 { Staging = 1, Swapping = 2 };

bool isUnmarkedStagingName(const QString& name)
{
    static const QRegularExpression pattern(QStringLiteral("^\\.restoring-[a-z0-9]{6}$"));
    return pattern.match(name).hasMatch();
}

// The name of the folder that a journal of this format gives.
bool isStagingName(const QString& name, quint32 version)
{
    return version >= kFirstMarkedVersion ? isTemporaryFolderName(name, FolderUse::Restore)
                                          : isUnmarkedStagingName(name);
}

// A folder that a restore of any format makes, as far as its name tells.
bool isAnyStagingName(const QString& name)
{
    return isTemporaryFolderName(name, FolderUse::Restore) || isUnmarkedStagingName(name);
}

// The folders of restores that a name given by a journal leads through, such as ".restoring-abc123" in
// ".restoring-abc123/../..": whatever else is wrong with the name, they are not to be taken for dead.
QStringList stagingNamesIn(const QString& named)
{
    QStringList names = named.split('/');
    names.erase(std::remove_if(names.begin(), names.end(), [](const QString& name) { return !isAnyStagingName(name); }),
                names.end());
    return names;
}

// What a name is, seen with lstat: a link is a link, whatever it points to.
enum class Kind { Missing, File, Folder, Other };

Kind kindOf(const QString& path, mode_t* mode = nullptr)
{
    struct stat named {
    };
    if (::lstat(QFile::encodeName(path).constData(), &named) != 0)
        return Kind::Missing;
    if (mode)
        *mode = named.st_mode;
    return S_ISREG(named.st_mode) ? Kind::File : S_ISDIR(named.st_mode) ? Kind::Folder : Kind::Other;
}

bool exists(const QString& path)
{
    return kindOf(path) != Kind::Missing;
}

QString kindCause(const QString& path, Kind expected)
{
    mode_t mode = 0;
    kindOf(path, &mode);
    return ::kindCause(mode, expected == Kind::Folder ? EntryKind::Folder : EntryKind::File);
}

// The first entry of the tree at `path` that is not a plain file or folder, when `path` is of the kind expected.
std::optional<FileFailure> strangerIn(const QString& path, Kind expected)
{
    const Kind kind = kindOf(path);
    if (kind == Kind::Missing)
        return std::nullopt;
    if (kind != expected)
        return FileFailure{path, kindCause(path, expected)};
    if (kind == Kind::Folder) {
        for (const QFileInfo& entry : folderEntries(path)) {
            const Kind inner = kindOf(entry.filePath());
            if (std::optional<FileFailure> stranger =
                    strangerIn(entry.filePath(), inner == Kind::Folder ? Kind::Folder : Kind::File))
                return stranger;
        }
    }
    return std::nullopt;
}

bool move(const QString& from, const QString& to, FileFailure* failure)
{
    errno = 0;
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0)
        return true;
    if (failure)
        *failure = {from, qt_error_string(errno), errno};
    return false;
}

struct JournalRead;

// One restore of the collection at `databasePath`, as its journal describes it.
class Journal
{
public:
    explicit Journal(const QString& databasePath) : m_databasePath(databasePath) {}

    // The journal at `journalPath`, of the database at `databasePath`, when there is one.
    static JournalRead read(const QString& journalPath, const QString& databasePath);

    [[nodiscard]] bool write(Phase phase, FileFailure* failure);
    // Stages the copy. False when it is not all there.
    [[nodiscard]] bool stage(const RestoreCopy& copy, CAppSettings* settings, FileFailure* failure);
    [[nodiscard]] InterruptedRestore::End finish(const KeepVersion& keepVersion, FileFailure* failure);
    // Before the database is replaced only.
    [[nodiscard]] bool undo(FileFailure* failure);

    [[nodiscard]] Phase phase() const { return m_phase; }
    [[nodiscard]] bool restoresPictures() const { return m_restoresPictures; }
    [[nodiscard]] bool keepsReplacedVersion() const { return m_keepsReplacedVersion; }
    [[nodiscard]] QString replacedKeptIn() const { return m_replacedKeptIn; }
    [[nodiscard]] QString staging() const { return folder() + m_stagingName; }

private:
    // Why what the journal names must not be moved.
    [[nodiscard]] std::optional<FileFailure> distrust() const;

    [[nodiscard]] QString folder() const { return QFileInfo(m_databasePath).absolutePath() + '/'; }
    [[nodiscard]] QString pictures() const { return imagesFolderOf(m_databasePath); }
    [[nodiscard]] QString freshDatabase() const { return staging() + "/new.kz"; }
    [[nodiscard]] QString freshPictures() const { return staging() + "/new"; }
    [[nodiscard]] QString replacedDatabase() const { return staging() + "/old.kz"; }
    [[nodiscard]] QString replacedPictures() const { return staging() + "/old"; }
    [[nodiscard]] bool keepsVersion(const KeepVersion& keepVersion) const
    {
        return m_keepsReplacedVersion && keepVersion;
    }
    [[nodiscard]] InterruptedRestore::End undoAfterFailure();
    void removeAll() const;
    // Whether the entry of the folder that a restore's own move left there is the link that it moved.
    [[nodiscard]] bool isMovedLink(const QString& path) const;

    QString m_databasePath;
    QString m_stagingName;
    quint32 m_version = kFormatVersion;
    // The folder of a restore that this program runs, held until the journal is gone.
    std::shared_ptr<TemporaryFolder> m_held;
    Phase m_phase = Phase::Staging;
    bool m_restoresPictures = false;
    bool m_keepsReplacedVersion = false;
    qint64 m_referenceTime = 0;
    // A restore that could not make its folder has none to remove.
    bool m_ownsStaging = true;
    // The collection's pictures folder may be a link that the user took as the collection's own. The restore moves the
    // link itself aside, and it is trusted there as that very link only, known by its device and inode: a link that a
    // received folder brings cannot have them.
    std::optional<std::pair<quint64, quint64>> m_replacedPicturesLink;
    QString m_replacedKeptIn;
};

std::optional<std::pair<quint64, quint64>> linkIdentity(const QString& path)
{
    if (const std::optional<FileIdentity> link = linkIdentityOf(path))
        return std::pair{link->device, link->inode};
    return std::nullopt;
}

struct JournalRead {
    std::optional<Journal> journal;
    std::optional<FileFailure> distrust; // the journal there is not to be followed, for this reason
    // The name of the folder that the journal gives, when that much of it reads, whether it is trusted or not. Missing
    // when the journal does not read that far, or is of a newer program: it could then name any folder.
    std::optional<QString> stagingName;

    [[nodiscard]] bool isThere() const { return journal || distrust; }
};

JournalRead Journal::read(const QString& journalPath, const QString& databasePath)
{
    if (!exists(journalPath))
        return {};
    QFile file;
    if (FileFailure failure; !openOwnedFile(journalPath, file, &failure))
        return {std::nullopt, failure, std::nullopt};

    const auto refuse = [&](const QString& cause, std::optional<QString> stagingName = std::nullopt) {
        return JournalRead{std::nullopt, FileFailure{journalPath, cause}, std::move(stagingName)};
    };
    QDataStream in(&file);
    in.setVersion(QDataStream::Qt_4_6);
    QString magic;
    quint32 version = 0;
    quint8 phase = 0;
    Journal journal(databasePath);
    in >> magic;
    if (in.status() != QDataStream::Ok || magic != kMagic)
        return refuse(QStringLiteral("It is not a restore journal."));
    in >> version;
    if (in.status() == QDataStream::Ok && version > kFormatVersion)
        return refuse(QStringLiteral("A newer program wrote the journal."));
    journal.m_version = version;
    in >> phase >> journal.m_stagingName;
    std::optional<QString> stagingName;
    if (in.status() == QDataStream::Ok)
        stagingName = journal.m_stagingName;
    if (version < 2) {
        bool hadPictures = false;
        in >> hadPictures;
    }
    in >> journal.m_restoresPictures >> journal.m_keepsReplacedVersion >> journal.m_referenceTime;
    if (version >= 2) {
        bool movesLink = false;
        quint64 device = 0;
        quint64 inode = 0;
        in >> movesLink >> device >> inode >> journal.m_replacedKeptIn;
        if (movesLink)
            journal.m_replacedPicturesLink = std::pair{device, inode};
    }
    journal.m_phase = Phase(phase);
    if (file.error() != QFile::NoError)
        return refuse(file.errorString(), stagingName);
    if (in.status() != QDataStream::Ok)
        return refuse(QStringLiteral("The journal is cut short."), stagingName);
    if (journal.m_phase != Phase::Staging && journal.m_phase != Phase::Swapping)
        return refuse(QStringLiteral("The journal names no step of a restore."), stagingName);
    if (std::optional<FileFailure> distrust = journal.distrust())
        return {std::nullopt, distrust, stagingName};
    return {journal, std::nullopt, stagingName};
}

// What in `folder`, beside the collections, the journal may name: every folder of a restore there when it cannot be
// told which.
QStringList foldersNamedBy(const JournalRead& read, const QString& folder)
{
    QStringList named;
    if (read.stagingName) {
        for (const QString& name : stagingNamesIn(*read.stagingName)) {
            if (exists(folder + '/' + name))
                named.append(folder + '/' + name);
        }
        return named;
    }
    for (const QFileInfo& entry : folderEntries(folder)) {
        if (isAnyStagingName(entry.fileName()))
            named.append(entry.filePath());
    }
    return named;
}

std::optional<FileFailure> Journal::distrust() const
{
    // The name comes from a file, which may have been made to lead elsewhere.
    if (!isStagingName(m_stagingName, m_version))
        return FileFailure{restoreJournalPath(m_databasePath),
                           QStringLiteral("It names \"%1\", which is no folder of a restore.")
                               .arg(m_stagingName.left(kShownNameLength))};
    switch (kindOf(staging())) {
    case Kind::Missing:
        // Until the journal says that all of the copy is there, the folder may not have been made yet.
        if (m_phase == Phase::Staging)
            return std::nullopt;
        return FileFailure{staging(), QStringLiteral("The folder that holds what the restore brought is missing.")};
    case Kind::Folder:
        break;
    case Kind::File:
    case Kind::Other:
        return FileFailure{staging(), kindCause(staging(), Kind::Folder)};
    }
    for (const auto& [path, kind] : {std::pair{freshDatabase(), Kind::File},
                                     {replacedDatabase(), Kind::File},
                                     {freshPictures(), Kind::Folder},
                                     {replacedPictures(), Kind::Folder}}) {
        if (isMovedLink(path))
            continue;
        if (std::optional<FileFailure> stranger = strangerIn(path, kind))
            return stranger;
    }
    // Anything else there is only ever removed, but a link in it says that the folder was not made by a restore.
    for (const QFileInfo& entry : folderEntries(staging())) {
        if (isMovedLink(entry.filePath()))
            continue;
        const Kind kind = kindOf(entry.filePath()) == Kind::Folder ? Kind::Folder : Kind::File;
        if (std::optional<FileFailure> stranger = strangerIn(entry.filePath(), kind))
            return stranger;
    }
    return std::nullopt;
}

bool Journal::isMovedLink(const QString& path) const
{
    return m_replacedPicturesLink && QDir::cleanPath(path) == QDir::cleanPath(replacedPictures()) &&
           linkIdentity(path) == m_replacedPicturesLink;
}

bool Journal::write(Phase phase, FileFailure* failure)
{
    const bool written = writeOwnedFile(
        restoreJournalPath(m_databasePath),
        [&](QIODevice& device) {
            QDataStream out(&device);
            out.setVersion(QDataStream::Qt_4_6);
            const auto [linkDevice, linkInode] = m_replacedPicturesLink.value_or(std::pair{0, 0});
            out << kMagic << kFormatVersion << quint8(phase) << m_stagingName << m_restoresPictures
                << m_keepsReplacedVersion << m_referenceTime << m_replacedPicturesLink.has_value() << linkDevice
                << linkInode << m_replacedKeptIn;
            return out.status() == QDataStream::Ok;
        },
        failure);
    if (written)
        m_phase = phase;
    return written;
}

bool Journal::stage(const RestoreCopy& copy, CAppSettings* settings, FileFailure* failure)
{
    m_restoresPictures = !copy.pictures.isEmpty();
    m_replacedKeptIn = copy.replacedKeptIn;
    if (m_restoresPictures)
        m_replacedPicturesLink = linkIdentity(pictures());
    m_keepsReplacedVersion = copy.keepsReplacedVersion;
    m_referenceTime = QFileInfo(m_databasePath).lastModified().toMSecsSinceEpoch();
    // Held from the moment it is made: a sweep that finds it before the journal names it leaves it alone.
    m_held = std::make_shared<TemporaryFolder>(folder(), FolderUse::Restore);
    m_ownsStaging = m_held->isMade();
    if (!m_ownsStaging) {
        if (failure)
            *failure = {folder(), qt_error_string(m_held->error()), m_held->error()};
        return false;
    }
    m_stagingName = QFileInfo(m_held->path()).fileName();
    if (!write(Phase::Staging, failure))
        return false; // the folder goes with its hold, as no journal names it
    m_held->keep();
    if (m_restoresPictures) {
        if (!copyFolderWithProgress(copy.pictures, freshPictures(), settings)) {
            if (failure)
                *failure = failureAt(freshPictures(), folderSize(copy.pictures).bytes);
            return false;
        }
        if (!syncTreeToDisk(freshPictures())) {
            if (failure)
                *failure = failureAt(freshPictures());
            return false;
        }
    }
    return copyToOwnedFile(copy.database, freshDatabase(), failure) && write(Phase::Swapping, failure);
}

InterruptedRestore::End Journal::finish(const KeepVersion& keepVersion, FileFailure* failure)
{
    // Each step is known to be done from what it leaves, so that a finish that stopped can be run again.
    if (m_restoresPictures && exists(freshPictures())) {
        if (exists(pictures()) && !exists(replacedPictures()) && !move(pictures(), replacedPictures(), failure))
            return undoAfterFailure();
        if (!move(freshPictures(), pictures(), failure))
            return undoAfterFailure();
    }
    if (exists(freshDatabase())) {
        // The replaced database is moved aside first, so that the versions change only once the copy is in place.
        if (keepsVersion(keepVersion) && exists(m_databasePath) && !exists(replacedDatabase()) &&
            !move(m_databasePath, replacedDatabase(), failure))
            return undoAfterFailure();
        if (!replaceFile(freshDatabase(), m_databasePath, failure))
            return undoAfterFailure();
    }
    if (keepsVersion(keepVersion) && exists(replacedDatabase())) {
        // Where it is not kept, it is put back: the folder that holds it is removed at the end.
        if (std::optional<FileFailure> notKept = keepVersion(replacedDatabase(), m_databasePath, m_referenceTime)) {
            if (failure)
                *failure = *notKept;
            return undoAfterFailure();
        }
        QFile::remove(replacedDatabase()); // kept once, not again by a finish that runs anew
    }
    removeAll();
    return InterruptedRestore::Finished;
}

// The failure that stopped the finish is the one to tell, not one of the undo.
InterruptedRestore::End Journal::undoAfterFailure()
{
    return undo(nullptr) ? InterruptedRestore::Undone : InterruptedRestore::Stuck;
}

bool Journal::undo(FileFailure* failure)
{
    if (m_phase == Phase::Swapping) {
        // The pictures in place are the copy's only when those that they replaced are kept aside: the folder is
        // removed below, and must never take the collection's own pictures with it.
        if (m_restoresPictures && !exists(freshPictures()) && exists(replacedPictures()) && exists(pictures()) &&
            !move(pictures(), freshPictures(), failure))
            return false;
        if (!exists(pictures()) && exists(replacedPictures()) && !move(replacedPictures(), pictures(), failure))
            return false;
        // So is the database in place, when the one that it replaced waits to become a version.
        if (m_keepsReplacedVersion && !exists(freshDatabase()) && exists(replacedDatabase()) &&
            exists(m_databasePath) && !move(m_databasePath, freshDatabase(), failure))
            return false;
        if (!exists(m_databasePath) && exists(replacedDatabase()) && !move(replacedDatabase(), m_databasePath, failure))
            return false;
    }
    // What the restore replaced is the collection's own, never removed with the folder.
    for (const QString& replaced : {replacedPictures(), replacedDatabase()}) {
        if (exists(replaced)) {
            if (failure)
                *failure = {replaced, QStringLiteral("The restore replaced it, and it cannot be put back.")};
            return false;
        }
    }
    removeAll();
    return true;
}

// The journal first: once it is gone the restore is over, and what the folder still holds is removed by the next
// open when a program stops on the way.
void Journal::removeAll() const
{
    if (!QFile::remove(restoreJournalPath(m_databasePath)) && exists(restoreJournalPath(m_databasePath))) {
        qWarning("The restore journal of %s could not be removed", qUtf8Printable(m_databasePath));
        return;
    }
    std::ignore = syncToDisk(folder());
    if (m_ownsStaging && !removeFolderRecursively(staging()))
        qWarning("%s could not be removed", qUtf8Printable(staging()));
}

// A journal that is put aside keeps naming its folder, and so never takes the place of one put aside before.
QString putAside(const QString& databasePath)
{
    QString aside = untrustedJournalPath(databasePath);
    for (int number = 2; exists(aside); ++number)
        aside = untrustedJournalPath(databasePath) + '-' + QString::number(number);
    if (FileFailure failure; !move(restoreJournalPath(databasePath), aside, &failure)) {
        qWarning("The restore journal of %s could not be put aside: %s", qUtf8Printable(databasePath),
                 qUtf8Printable(failure.cause));
        return {};
    }
    return aside;
}

// Whether the entry is a journal, in place or put aside, and of which database.
std::optional<QString> databaseOfJournal(const QFileInfo& entry)
{
    const QString journalSuffix = restoreJournalPath({});
    const QString asideSuffix = untrustedJournalPath({});
    const QString name = entry.fileName();
    if (name.endsWith(journalSuffix))
        return entry.filePath().chopped(journalSuffix.size());
    if (const int aside = name.lastIndexOf(asideSuffix); aside >= 0)
        return entry.filePath().chopped(name.size() - aside);
    return std::nullopt;
}

// Removes what restores left beside the collections in `folder`, and only what is known to be dead: the folders of
// restores that nobody holds and that no journal names, as a program leaves them that stopped after the journal was
// removed, and the journal and folder of a restore into a new place that stopped before anything was put there. A
// journal put aside, or one that cannot be trusted, still names its folder; where one cannot be read far enough to tell
// which, every folder stays. A folder without the mark of the program's own restores stays, whatever its name.
void removeAbandonedRestoreFolders(const QString& folder)
{
    const QFileInfoList entries = folderEntries(folder);
    if (std::none_of(entries.begin(), entries.end(), [](const QFileInfo& entry) {
            return isTemporaryFolderName(entry.fileName(), FolderUse::Restore);
        }))
        return;
    QStringList named;
    for (const QFileInfo& entry : entries) {
        const std::optional<QString> databasePath = databaseOfJournal(entry);
        if (!databasePath)
            continue;
        JournalRead read = Journal::read(entry.filePath(), *databasePath);
        if (!read.stagingName)
            return;
        // A restore into a new place that stopped while it copied: nothing was put in place, and no list names the
        // database that it was to make, so no open would ever end it.
        const bool isAbandoned = read.journal && entry.filePath() == restoreJournalPath(*databasePath) &&
                                 read.journal->phase() == Phase::Staging && !exists(*databasePath) &&
                                 !CollectionLock::holderOf(*databasePath) && !isHeldFolder(read.journal->staging());
        if (!isAbandoned || !read.journal->undo(nullptr))
            named += stagingNamesIn(*read.stagingName);
    }
    removeLeftoverFolders(folder, FolderUse::Restore, named);
}

// Settles an earlier restore of the collection that stopped, as an open would, before a new one takes its journal's
// name. Why it cannot be settled, if so: its journal and folder are then left as they are.
std::optional<FileFailure> settleEarlierRestore(const QString& databasePath, const KeepVersion& keepVersion)
{
    JournalRead read = Journal::read(restoreJournalPath(databasePath), databasePath);
    if (!read.isThere())
        return std::nullopt;
    if (read.journal) {
        Journal& earlier = *read.journal;
        // Without a way to keep the database that it replaced, that database is put back rather than dropped.
        const bool finishes = earlier.phase() == Phase::Swapping && (keepVersion || !earlier.keepsReplacedVersion());
        const InterruptedRestore::End end = finishes                ? earlier.finish(keepVersion, nullptr)
                                            : earlier.undo(nullptr) ? InterruptedRestore::Undone
                                                                    : InterruptedRestore::Stuck;
        if (end != InterruptedRestore::Stuck)
            return std::nullopt;
        return FileFailure{earlier.staging(),
                           QStringLiteral("An earlier restore of this collection stopped midway and can be neither "
                                          "finished nor undone. This folder keeps what it brought and what it "
                                          "replaced, and nothing is restored over it.")};
    }
    const QString journalPath = restoreJournalPath(databasePath);
    const QStringList named = foldersNamedBy(read, QFileInfo(databasePath).absolutePath());
    if (named.isEmpty())
        return FileFailure{journalPath,
                           QStringLiteral("An earlier restore of this collection could not be trusted, "
                                          "and its journal is kept as it is. Nothing is restored over it.")};
    return FileFailure{named.first(), QStringLiteral("An earlier restore of this collection could not be trusted, "
                                                     "and this folder and its journal %1 are kept as they are. Nothing "
                                                     "is restored over them.")
                                          .arg(QDir::toNativeSeparators(journalPath))};
}

} // namespace

QString restoreJournalPath(const QString& databasePath)
{
    return databasePath + ".restoring";
}

QString untrustedJournalPath(const QString& databasePath)
{
    return restoreJournalPath(databasePath) + "-untrusted";
}

bool restoreCollection(const QString& databasePath, const RestoreCopy& copy, CAppSettings* settings,
                       const KeepVersion& keepVersion, FileFailure* failure, bool* leftMidway)
{
    if (leftMidway)
        *leftMidway = false;
    if (std::optional<FileFailure> unsettled = settleEarlierRestore(databasePath, keepVersion)) {
        if (failure)
            *failure = *unsettled;
        return false;
    }
    Journal journal(databasePath);
    if (!journal.stage(copy, settings, failure)) {
        std::ignore = journal.undo(nullptr);
        return false;
    }
    const InterruptedRestore::End end = journal.finish(keepVersion, failure);
    if (leftMidway)
        *leftMidway = end == InterruptedRestore::Stuck;
    removeAbandonedRestoreFolders(QFileInfo(databasePath).absolutePath());
    return end == InterruptedRestore::Finished;
}

std::optional<InterruptedRestore> replayRestoreJournal(const QString& databasePath, const KeepVersion& keepVersion)
{
    const QString folder = QFileInfo(databasePath).absolutePath();
    const auto cleared = qScopeGuard([&folder] { removeAbandonedRestoreFolders(folder); });
    JournalRead read = Journal::read(restoreJournalPath(databasePath), databasePath);
    if (!read.isThere())
        return std::nullopt;
    InterruptedRestore restore;
    if (read.distrust) {
        restore.end = InterruptedRestore::Untrusted;
        restore.failure = *read.distrust;
        restore.keptIn = putAside(databasePath);
        restore.leftAsTheyAre = foldersNamedBy(read, folder);
        return restore;
    }

    Journal& journal = *read.journal;
    restore.broughtPictures = journal.restoresPictures();
    if (journal.phase() == Phase::Swapping)
        restore.end = journal.finish(keepVersion, &restore.failure);
    else
        restore.end = journal.undo(&restore.failure) ? InterruptedRestore::Undone : InterruptedRestore::Stuck;
    const bool settled = restore.end == InterruptedRestore::Finished || restore.end == InterruptedRestore::Undone;
    if (settled && !journal.replacedKeptIn().isEmpty() && QFileInfo(journal.replacedKeptIn()).isDir())
        restore.replacedKeptIn = journal.replacedKeptIn();
    if (restore.end == InterruptedRestore::Stuck)
        restore.keptIn = journal.staging();
    return restore;
}

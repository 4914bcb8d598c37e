#include "database/backups/RestoreJournal.h"

#include "database/FolderProgress.h"
#include "platform/CollectionLock.h"
#include "support/FileSizes.h"
#include "support/Files.h"

#include <QDataStream>
#include <QDir>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cerrno>
#include <cstdio>

#include <sys/stat.h>

namespace {

const QString kMagic = QStringLiteral("CuratorixSuite restore");
constexpr quint32 kFormatVersion = 1;
const QString kStagingPrefix = QStringLiteral(".restoring-");
const QLatin1String kStagingLetters("abcdefghijklmnopqrstuvwxyz0123456789");
constexpr int kStagingNameLength = 6;
constexpr int kShownNameLength = 80; // of a name that a journal gives, which may be of any length

// Written to restore journals: never renumber.
enum class Phase : quint8 { Staging = 1, Swapping = 2 };

QString freshStagingName()
{
    QString name = kStagingPrefix;
    for (int i = 0; i < kStagingNameLength; ++i)
        name += kStagingLetters[int(QRandomGenerator::global()->bounded(quint32(kStagingLetters.size())))];
    return name;
}

bool isStagingName(const QString& name)
{
    static const QRegularExpression pattern(QString("^%1[%2]{%3}$")
                                                .arg(QRegularExpression::escape(kStagingPrefix), kStagingLetters)
                                                .arg(kStagingNameLength));
    return pattern.match(name).hasMatch();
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
    const Kind kind = kindOf(path, &mode);
    if (kind == Kind::Folder && expected == Kind::File)
        return QStringLiteral("It is a folder, not a file.");
    if (kind == Kind::File && expected == Kind::Folder)
        return QStringLiteral("It is a file, not a folder.");
    if (S_ISLNK(mode))
        return QStringLiteral("It is a symbolic link.");
    if (S_ISFIFO(mode))
        return QStringLiteral("It is a FIFO.");
    if (S_ISSOCK(mode))
        return QStringLiteral("It is a socket.");
    return QStringLiteral("It is a device.");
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
    explicit Journal(const QString& databasePath) : m_databasePath(databasePath), m_stagingName(freshStagingName()) {}

    // The journal beside the database, when there is one.
    static JournalRead read(const QString& databasePath);

    [[nodiscard]] bool write(Phase phase, FileFailure* failure);
    // Stages the copy. False when it is not all there.
    [[nodiscard]] bool stage(const RestoreCopy& copy, CAppSettings* settings, FileFailure* failure);
    [[nodiscard]] InterruptedRestore::End finish(const KeepVersion& keepVersion, FileFailure* failure);
    // Before the database is replaced only.
    [[nodiscard]] bool undo(FileFailure* failure);

    [[nodiscard]] Phase phase() const { return m_phase; }
    [[nodiscard]] bool restoresPictures() const { return m_restoresPictures; }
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

    QString m_databasePath;
    QString m_stagingName;
    Phase m_phase = Phase::Staging;
    bool m_hadPictures = false;
    bool m_restoresPictures = false;
    bool m_keepsReplacedVersion = false;
    qint64 m_referenceTime = 0;
};

struct JournalRead {
    std::optional<Journal> journal;
    std::optional<FileFailure> distrust; // the journal there is not to be followed, for this reason
};

JournalRead Journal::read(const QString& databasePath)
{
    const QString path = restoreJournalPath(databasePath);
    if (!exists(path))
        return {};
    QFile file;
    if (FileFailure failure; !openOwnedFile(path, QIODevice::ReadOnly, file, &failure))
        return {std::nullopt, failure};

    QDataStream in(&file);
    in.setVersion(QDataStream::Qt_4_6);
    QString magic;
    quint32 version = 0;
    quint8 phase = 0;
    Journal journal(databasePath);
    in >> magic;
    if (in.status() != QDataStream::Ok || magic != kMagic)
        return {std::nullopt, FileFailure{path, QStringLiteral("It is not a restore journal.")}};
    in >> version >> phase >> journal.m_stagingName >> journal.m_hadPictures >> journal.m_restoresPictures >>
        journal.m_keepsReplacedVersion >> journal.m_referenceTime;
    journal.m_phase = Phase(phase);
    if (file.error() != QFile::NoError)
        return {std::nullopt, FileFailure{path, file.errorString()}};
    if (in.status() != QDataStream::Ok)
        return {std::nullopt, FileFailure{path, QStringLiteral("The journal is cut short.")}};
    if (version > kFormatVersion)
        return {std::nullopt, FileFailure{path, QStringLiteral("A newer program wrote the journal.")}};
    if (journal.m_phase != Phase::Staging && journal.m_phase != Phase::Swapping)
        return {std::nullopt, FileFailure{path, QStringLiteral("The journal names no step of a restore.")}};
    if (std::optional<FileFailure> distrust = journal.distrust())
        return {std::nullopt, distrust};
    return {journal, std::nullopt};
}

std::optional<FileFailure> Journal::distrust() const
{
    // The name comes from a file, which may have been made to lead elsewhere.
    if (!isStagingName(m_stagingName))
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
        if (std::optional<FileFailure> stranger = strangerIn(path, kind))
            return stranger;
    }
    // Anything else there is only ever removed, but a link in it says that the folder was not made by a restore.
    return strangerIn(staging(), Kind::Folder);
}

bool Journal::write(Phase phase, FileFailure* failure)
{
    const bool written = writeOwnedFile(
        restoreJournalPath(m_databasePath),
        [&](QIODevice& device) {
            QDataStream out(&device);
            out.setVersion(QDataStream::Qt_4_6);
            out << kMagic << kFormatVersion << quint8(phase) << m_stagingName << m_hadPictures << m_restoresPictures
                << m_keepsReplacedVersion << m_referenceTime;
            return out.status() == QDataStream::Ok;
        },
        failure);
    if (written)
        m_phase = phase;
    return written;
}

bool Journal::stage(const RestoreCopy& copy, CAppSettings* settings, FileFailure* failure)
{
    m_hadPictures = kindOf(pictures()) != Kind::Missing;
    m_restoresPictures = !copy.pictures.isEmpty();
    m_keepsReplacedVersion = copy.keepsReplacedVersion;
    m_referenceTime = QFileInfo(m_databasePath).lastModified().toMSecsSinceEpoch();
    if (!write(Phase::Staging, failure))
        return false;
    if (!QDir().mkdir(staging())) {
        if (failure)
            *failure = failureAt(staging());
        return false;
    }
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
        keepVersion(replacedDatabase(), m_databasePath, m_referenceTime);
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
        if (!exists(m_databasePath) && exists(replacedDatabase()) && !move(replacedDatabase(), m_databasePath, failure))
            return false;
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
    if (!removeFolderRecursively(staging()))
        qWarning("%s could not be removed", qUtf8Printable(staging()));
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
                       const KeepVersion& keepVersion, FileFailure* failure)
{
    Journal journal(databasePath);
    if (!journal.stage(copy, settings, failure)) {
        std::ignore = journal.undo(nullptr);
        return false;
    }
    const bool finished = journal.finish(keepVersion, failure) == InterruptedRestore::Finished;
    removeAbandonedRestoreFolders(QFileInfo(databasePath).absolutePath());
    return finished;
}

std::optional<InterruptedRestore> replayRestoreJournal(const QString& databasePath, const KeepVersion& keepVersion)
{
    JournalRead read = Journal::read(databasePath);
    InterruptedRestore restore;
    if (read.distrust) {
        restore.end = InterruptedRestore::Untrusted;
        restore.failure = *read.distrust;
        restore.keptIn = untrustedJournalPath(databasePath);
        if (FileFailure failure; !move(restoreJournalPath(databasePath), restore.keptIn, &failure)) {
            qWarning("The restore journal of %s could not be put aside: %s", qUtf8Printable(databasePath),
                     qUtf8Printable(failure.cause));
            restore.keptIn.clear();
        }
        return restore;
    }
    if (!read.journal)
        return std::nullopt;

    Journal& journal = *read.journal;
    restore.broughtPictures = journal.restoresPictures();
    if (journal.phase() == Phase::Swapping)
        restore.end = journal.finish(keepVersion, &restore.failure);
    else
        restore.end = journal.undo(&restore.failure) ? InterruptedRestore::Undone : InterruptedRestore::Stuck;
    if (restore.end == InterruptedRestore::Stuck)
        restore.keptIn = journal.staging();
    return restore;
}

void removeAbandonedRestoreFolders(const QString& folder)
{
    // The folders first: a restore writes its journal before it makes its folder, so a folder seen here is named by a
    // journal read after it until that restore has ended.
    QStringList abandoned;
    for (const QFileInfo& entry : folderEntries(folder)) {
        if (isStagingName(entry.fileName()) && kindOf(entry.filePath()) == Kind::Folder)
            abandoned.append(entry.filePath());
    }
    if (abandoned.isEmpty())
        return;
    const QString journalSuffix = restoreJournalPath({});
    for (const QFileInfo& entry : folderEntries(folder)) {
        if (!entry.fileName().endsWith(journalSuffix) || kindOf(entry.filePath()) != Kind::File)
            continue;
        const QString databasePath = entry.filePath().chopped(journalSuffix.size());
        JournalRead read = Journal::read(databasePath);
        if (!read.journal)
            continue;
        // A restore into a new place that stopped while it copied: nothing was put in place, and no list names the
        // database that it was to make, so no open would ever end it.
        const bool isAbandoned =
            read.journal->phase() == Phase::Staging && !exists(databasePath) && !CollectionLock::holderOf(databasePath);
        if (!isAbandoned || !read.journal->undo(nullptr))
            abandoned.removeAll(read.journal->staging());
    }
    for (const QString& staging : qAsConst(abandoned)) {
        if (!removeFolderRecursively(staging))
            qWarning("%s could not be removed", qUtf8Printable(staging));
    }
}

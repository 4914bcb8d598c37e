#include "database/backups/RestoreJournal.h"

#include "database/FolderProgress.h"
#include "platform/AtomicFile.h"
#include "support/FileSizes.h"
#include "support/Files.h"

#include <QDataStream>
#include <QDir>
#include <QRandomGenerator>

namespace {

const QString kMagic = QStringLiteral("CuratorixSuite restore");
constexpr quint32 kFormatVersion = 1;
const QString kStagingPrefix = QStringLiteral(".restoring-");
constexpr int kStagingNameLength = 6;

// Written to restore journals: never renumber.
enum class Phase : quint8 { Staging = 1, Swapping = 2 };

QString freshStagingName()
{
    static const QLatin1String kLetters("abcdefghijklmnopqrstuvwxyz0123456789");
    QString name = kStagingPrefix;
    for (int i = 0; i < kStagingNameLength; ++i)
        name += kLetters[int(QRandomGenerator::global()->bounded(quint32(kLetters.size())))];
    return name;
}

bool exists(const QString& path)
{
    return QFileInfo(path).exists() || QFileInfo(path).isSymLink();
}

bool move(const QString& from, const QString& to)
{
    return QDir().rename(from, to);
}

// One restore of the collection at `databasePath`, as its journal describes it.
class Journal
{
public:
    explicit Journal(const QString& databasePath) : m_databasePath(databasePath), m_stagingName(freshStagingName()) {}

    // The journal beside the database, when there is one that names a staging folder beside it.
    static std::optional<Journal> read(const QString& databasePath);

    [[nodiscard]] bool write(Phase phase);
    // Stages the copy. False when it is not all there.
    [[nodiscard]] bool stage(const RestoreCopy& copy, CAppSettings* settings);
    [[nodiscard]] InterruptedRestore::End finish(const PutInPlace& putInPlace);
    // Before the database is replaced only.
    [[nodiscard]] bool undo();

    [[nodiscard]] Phase phase() const { return m_phase; }
    [[nodiscard]] QString staging() const { return folder() + m_stagingName; }

private:
    [[nodiscard]] QString folder() const { return QFileInfo(m_databasePath).absolutePath() + '/'; }
    [[nodiscard]] QString pictures() const { return imagesFolderOf(m_databasePath); }
    [[nodiscard]] QString freshDatabase() const { return staging() + "/new.kz"; }
    [[nodiscard]] QString freshPictures() const { return staging() + "/new"; }
    [[nodiscard]] QString replacedPictures() const { return staging() + "/old"; }
    void removeAll() const;

    QString m_databasePath;
    QString m_stagingName;
    Phase m_phase = Phase::Staging;
    bool m_hadPictures = false;
    bool m_restoresPictures = false;
    bool m_keepsReplacedVersion = false;
    qint64 m_referenceTime = 0;
};

std::optional<Journal> Journal::read(const QString& databasePath)
{
    QFile file(restoreJournalPath(databasePath));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QDataStream in(&file);
    in.setVersion(QDataStream::Qt_4_6);
    QString magic;
    quint32 version = 0;
    quint8 phase = 0;
    Journal journal(databasePath);
    in >> magic >> version >> phase >> journal.m_stagingName >> journal.m_hadPictures >> journal.m_restoresPictures >>
        journal.m_keepsReplacedVersion >> journal.m_referenceTime;
    journal.m_phase = Phase(phase);

    // The name comes from a file, which may have been made to lead elsewhere.
    const QFileInfo staging(journal.staging());
    const bool valid = in.status() == QDataStream::Ok && magic == kMagic && version <= kFormatVersion &&
                       (journal.m_phase == Phase::Staging || journal.m_phase == Phase::Swapping) &&
                       isPlainFileName(journal.m_stagingName) && journal.m_stagingName.startsWith(kStagingPrefix) &&
                       !staging.isSymLink() && (staging.isDir() || !staging.exists());
    if (!valid) {
        qWarning("The restore journal of %s cannot be read", qUtf8Printable(databasePath));
        return std::nullopt;
    }
    return journal;
}

bool Journal::write(Phase phase)
{
    const bool written = writeOwnedFile(restoreJournalPath(m_databasePath), [&](QIODevice& device) {
        QDataStream out(&device);
        out.setVersion(QDataStream::Qt_4_6);
        out << kMagic << kFormatVersion << quint8(phase) << m_stagingName << m_hadPictures << m_restoresPictures
            << m_keepsReplacedVersion << m_referenceTime;
        return out.status() == QDataStream::Ok;
    });
    if (written)
        m_phase = phase;
    return written;
}

bool Journal::stage(const RestoreCopy& copy, CAppSettings* settings)
{
    m_hadPictures = QFileInfo(pictures()).isDir();
    m_restoresPictures = !copy.pictures.isEmpty();
    m_keepsReplacedVersion = copy.keepsReplacedVersion;
    m_referenceTime = QFileInfo(m_databasePath).lastModified().toMSecsSinceEpoch();
    if (!write(Phase::Staging) || !QDir().mkdir(staging()))
        return false;
    if (m_restoresPictures &&
        !(copyFolderWithProgress(copy.pictures, freshPictures(), settings) && syncTreeToDisk(freshPictures())))
        return false;
    return copyToOwnedFile(copy.database, freshDatabase()) && write(Phase::Swapping);
}

InterruptedRestore::End Journal::finish(const PutInPlace& putInPlace)
{
    // Each step is known to be done from what it leaves, so that a finish that stopped can be run again.
    if (exists(freshPictures())) {
        if (exists(pictures()) && !exists(replacedPictures()) && !move(pictures(), replacedPictures()))
            return undo() ? InterruptedRestore::Undone : InterruptedRestore::Stuck;
        if (!move(freshPictures(), pictures()))
            return undo() ? InterruptedRestore::Undone : InterruptedRestore::Stuck;
    }
    if (exists(freshDatabase())) {
        const bool placed = m_keepsReplacedVersion && putInPlace
                                ? putInPlace(freshDatabase(), m_databasePath, m_referenceTime)
                                : replaceFile(freshDatabase(), m_databasePath);
        if (!placed)
            return undo() ? InterruptedRestore::Undone : InterruptedRestore::Stuck;
    }
    removeAll();
    return InterruptedRestore::Finished;
}

bool Journal::undo()
{
    if (m_phase == Phase::Swapping) {
        if (m_restoresPictures && !exists(freshPictures()) && exists(pictures()) && !move(pictures(), freshPictures()))
            return false;
        if (m_hadPictures && !exists(pictures()) && exists(replacedPictures()) && !move(replacedPictures(), pictures()))
            return false;
    }
    removeAll();
    return true;
}

// The journal last: a program that stops on the way leaves the rest to the next open.
void Journal::removeAll() const
{
    if (!removeFolderRecursively(staging()))
        qWarning("%s could not be removed", qUtf8Printable(staging()));
    QFile::remove(restoreJournalPath(m_databasePath));
    std::ignore = syncToDisk(folder());
}

} // namespace

QString restoreJournalPath(const QString& databasePath)
{
    return databasePath + ".restoring";
}

bool restoreCollection(const QString& databasePath, const RestoreCopy& copy, CAppSettings* settings,
                       const PutInPlace& putInPlace)
{
    Journal journal(databasePath);
    if (!journal.stage(copy, settings)) {
        std::ignore = journal.undo();
        return false;
    }
    return journal.finish(putInPlace) == InterruptedRestore::Finished;
}

std::optional<InterruptedRestore> completeInterruptedRestore(const QString& databasePath, const PutInPlace& putInPlace)
{
    std::optional<Journal> journal = Journal::read(databasePath);
    if (!journal)
        return std::nullopt;
    InterruptedRestore restore;
    if (journal->phase() == Phase::Swapping)
        restore.end = journal->finish(putInPlace);
    else
        restore.end = journal->undo() ? InterruptedRestore::Undone : InterruptedRestore::Stuck;
    if (restore.end == InterruptedRestore::Stuck)
        restore.keptIn = journal->staging();
    return restore;
}

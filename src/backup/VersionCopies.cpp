#include "backup/VersionCopies.h"

#include "backup/Copies.h"
#include "database/DataFile.h"
#include "platform/AtomicFile.h"

#include <QDir>
#include <QFileInfo>

#include <chrono>

namespace {

using namespace std::chrono_literals;

constexpr std::chrono::hours kDay = 24h;
constexpr std::chrono::milliseconds kMinimumAges[] = {
    0ms,        15min,      1h,         kDay,        7 * kDay,    31 * kDay,   92 * kDay,
    182 * kDay, 365 * kDay, 730 * kDay, 1095 * kDay, 1460 * kDay, 1825 * kDay, 3650 * kDay,
};
static_assert(std::size(kMinimumAges) == kVersionCount);
constexpr int kLastSlot = kVersionCount - 1;

QString workCopy(const QString& database, int slot)
{
    return versionCopyPath(database, slot) + ".tmpkz";
}

bool readsAsDatabase(const QString& path)
{
    sDBFileInfo info;
    return CDataFile::readFileHeader(path, &info);
}

// Notes the first copy that could not be made.
using LostVersion = std::optional<FileFailure>;

// The copy takes the source's permissions: whoever may not read a database may not read its versions either. The
// slots are names of the program's own, so a link there is replaced, not written through.
void copyVersion(const QString& source, const QString& target, LostVersion& lost)
{
    if (FileFailure failure; !copyToOwnedFile(source, target, &failure) && !lost)
        lost = failure;
}

// Gives the slot a work copy, unless an older version is waiting there already.
void enqueue(const QString& version, const QString& database, int slot, LostVersion& lost)
{
    if (slot < kLastSlot && !QFileInfo::exists(workCopy(database, slot)))
        copyVersion(version, workCopy(database, slot), lost);
}

bool isDue(const QString& version, int slot, qint64 referenceTime)
{
    const QFileInfo file(version);
    return file.exists() && referenceTime - file.lastModified().toMSecsSinceEpoch() >= kMinimumAges[slot].count();
}

// A slot's copy without its work copy is the oldest version that entered the slot, and so the one that waits to move
// on: versions copied without their work copies, or received with a collection, lie so. It becomes the work copy
// before anything is written over the slot. Only a plain file is moved: anything else there is not a version. Whether
// it was moved.
bool moveToWorkCopy(const QString& database, int slot)
{
    const QFileInfo copy(versionCopyPath(database, slot));
    const QFileInfo waiting(workCopy(database, slot));
    return slot < kLastSlot && !waiting.exists() && !waiting.isSymLink() && copy.isFile() && !copy.isSymLink() &&
           QDir().rename(copy.filePath(), waiting.filePath());
}

// Written to no file.
enum class Keeping {
    AsItGoes, // the older versions move on even when the replaced one cannot be kept: a save replaces it all the same
    FirstOrNothing, // no slot changes unless the replaced version is kept: a restore that cannot keep it is undone
};

// `replaced` holds the version that the database held until now: the database itself, before a save replaces it.
// False when it is not kept as the first version.
bool advanceSlots(const QString& database, const QString& replaced, qint64 referenceTime, Keeping keeping,
                  LostVersion& lost)
{
    if (!readsAsDatabase(replaced))
        return false;
    // The slot first: on a full disk the version that this save replaces is the one worth keeping.
    const bool movedAside = moveToWorkCopy(database, 0);
    FileFailure failure;
    const bool kept = copyToOwnedFile(replaced, versionCopyPath(database, 0), &failure);
    if (!kept) {
        lost = lost.value_or(failure);
        if (keeping == Keeping::FirstOrNothing) {
            if (movedAside && !QFileInfo::exists(versionCopyPath(database, 0)))
                QDir().rename(workCopy(database, 0), versionCopyPath(database, 0));
            return false;
        }
    }
    enqueue(replaced, database, 0, lost);

    for (int slot = 1; slot <= kLastSlot; ++slot) {
        const QString previous = versionCopyPath(database, slot - 1);
        const QString waiting = workCopy(database, slot - 1);
        if (!isDue(previous, slot, referenceTime) && !isDue(waiting, slot, referenceTime))
            continue;

        if (QFileInfo::exists(waiting)) {
            if (!readsAsDatabase(waiting)) {
                QFile::remove(waiting);
                return kept;
            }
            moveToWorkCopy(database, slot);
            enqueue(waiting, database, slot, lost);
            FileFailure failure;
            if (!replaceOwnedFile(waiting, versionCopyPath(database, slot), &failure)) {
                lost = lost.value_or(failure);
                continue;
            }
        }
        copyVersion(previous, waiting, lost);
    }
    return kept;
}

bool isSameVersion(const QFileInfo& first, const QFileInfo& second)
{
    return first.exists() && second.exists() && first.lastModified() == second.lastModified() &&
           first.size() == second.size();
}

// Of neighbouring slots that hold one version, only the highest keeps it. The first slot always stays.
void pruneSlots(const QString& database)
{
    for (int slot = kLastSlot; slot > 1; --slot) {
        const QFileInfo kept(versionCopyPath(database, slot));
        for (int lower = slot - 1; lower > 0 && isSameVersion(kept, versionCopyPath(database, lower)); --lower) {
            QFile::remove(versionCopyPath(database, lower));
            if (isSameVersion(kept, workCopy(database, lower)))
                QFile::remove(workCopy(database, lower));
        }
    }
}

} // namespace

SaveOutcome rotateVersionCopies(const QString& databasePath, const QString& temporaryPath, qint64 referenceTime)
{
    SaveOutcome outcome;
    outcome.replacedKept =
        advanceSlots(databasePath, databasePath, referenceTime, Keeping::AsItGoes, outcome.lostVersion);
    pruneSlots(databasePath);
    if (FileFailure failure; !replaceFile(temporaryPath, databasePath, &failure))
        outcome.failure = failure;
    return outcome;
}

std::optional<FileFailure> keepReplacedVersion(const QString& databasePath, const QString& replaced,
                                               qint64 referenceTime)
{
    LostVersion lost;
    if (!advanceSlots(databasePath, replaced, referenceTime, Keeping::FirstOrNothing, lost))
        return lost.value_or(FileFailure{replaced, QStringLiteral("It does not read as a database.")});
    pruneSlots(databasePath);
    if (lost)
        qWarning("An older version of %s could not move on: %s", qUtf8Printable(databasePath),
                 qUtf8Printable(lost->cause));
    return std::nullopt;
}

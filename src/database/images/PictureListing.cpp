#include "database/images/PictureListing.h"

#include "database/images/Storage.h"
#include "support/Parallel.h"

#include <QDir>
#include <QMutex>

#include <algorithm>
#include <ctime>

#include <sys/stat.h>

namespace {

// How long a listing serves: the looks of one open, not those of the next.
constexpr qint64 kServesNs = 10'000'000'000;
// Fewer names are not worth a thread of their own.
constexpr int kNamesPerWorker = 4096;
constexpr qint64 kSettledNs = qint64(PictureListing::kSettledSeconds) * 1'000'000'000;

qint64 nanoseconds(const timespec& time)
{
    return qint64(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}

qint64 now()
{
    timespec time{};
    ::clock_gettime(CLOCK_REALTIME, &time);
    return nanoseconds(time);
}

// What the folder is, and when it last changed: an entry added, removed or renamed changes it.
struct FolderStamp {
    dev_t device = 0;
    ino_t inode = 0;
    qint64 modified = 0;
    qint64 changed = 0;

    bool operator==(const FolderStamp& other) const
    {
        return device == other.device && inode == other.inode && modified == other.modified && changed == other.changed;
    }
};

std::optional<FolderStamp> stampOf(const QString& folder)
{
    struct stat status {
    };
    if (folder.isEmpty() || ::stat(QFile::encodeName(folder).constData(), &status) != 0 || !S_ISDIR(status.st_mode))
        return std::nullopt;
    return FolderStamp{status.st_dev, status.st_ino, nanoseconds(status.st_mtim), nanoseconds(status.st_ctim)};
}

struct Kept {
    QString folder;
    FolderStamp stamp;
    qint64 listedAt = 0;
    std::shared_ptr<const PictureListing> listing;
};

QMutex keptMutex;
Kept kept;

} // namespace

PictureListing::PictureListing(std::vector<FolderEntry> listed) : entries(std::move(listed))
{
    const int count = int(entries.size());
    const int workers = workerThreadCount(count / kNamesPerWorker);
    std::vector<std::vector<std::pair<int, int>>> found(workers);
    parallelFor(0, count, workers, [&](int i, int chunk) {
        if (const int number = CStorage::imageNumberOf(entries[i].name); number != CStorage::kNoImage)
            found[chunk].emplace_back(number, i);
    });
    for (const auto& chunk : found)
        m_byNumber.insert(m_byNumber.end(), chunk.begin(), chunk.end());
    std::sort(m_byNumber.begin(), m_byNumber.end());
}

const FolderEntry* PictureListing::picture(int number) const
{
    // Names differ in the case of their digits only where someone else put a file.
    const FolderEntry* found = nullptr;
    for (auto at = std::lower_bound(m_byNumber.begin(), m_byNumber.end(), std::make_pair(number, 0));
         at != m_byNumber.end() && at->first == number; ++at) {
        found = &entries[at->second];
        if (found->isPlainFile)
            break;
    }
    return found;
}

std::shared_ptr<const PictureListing> PictureListing::of(const QString& folder)
{
    const QString path = QDir::cleanPath(folder);
    const qint64 start = now();
    const std::optional<FolderStamp> stamp = stampOf(path);
    const QMutexLocker lock(&keptMutex);
    if (stamp && kept.listing && kept.folder == path && kept.stamp == *stamp && start - kept.listedAt < kServesNs)
        return kept.listing;

    const std::shared_ptr<const PictureListing> listing(new PictureListing(listFolder(path, EntryDetails::Status)));
    const bool settled = stamp && start - std::max(stamp->modified, stamp->changed) > kSettledNs;
    // Only a listing that later looks can trust is kept.
    kept = settled ? Kept{path, *stamp, start, listing} : Kept{};
    return listing;
}

void PictureListing::forget()
{
    const QMutexLocker lock(&keptMutex);
    kept = Kept{};
}

#include "database/DataFile.h"
#include "database/images/PictureListing.h"
#include "database/images/PicturePlace.h"
#include "database/images/Storage.h"
#include "dialogs/ProgressDialog.h"
#include "support/Files.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSet>

#include <algorithm>
#include <functional>

namespace {

constexpr int kHex = 16;
constexpr int kCopyProgressStart = 1;
constexpr int kCopyProgressSpan = 98;

void showProgress(CProgressDialog* progress, double value)
{
    if (progress)
        progress->setValueWait(value);
}

ImageEntries importPictures(CStorage& storage, const QStringList& paths, QString* failure)
{
    ImageEntries entries;
    for (const QString& path : paths) {
        const sStoredImage stored = storage.importImageFile(path);
        if (stored.number != CStorage::kNoImage)
            entries.append({stored.number, QFileInfo(path).baseName()});
        else if (failure && failure->isEmpty() && !stored.writeFailure.isEmpty())
            *failure = pictureFailureText(path, stored.writeFailure);
    }
    return entries;
}

// Gives each entry a picture file of its own. One that cannot be copied goes on sharing the original.
void duplicatePictures(CStorage& storage, ImageEntries& entries, CProgressDialog* progress, int from, int share)
{
    for (int i = 0; i < entries.size(); ++i) {
        const int number = storage.importImageFile(storage.getImagePath(entries[i].number)).number;
        if (number != CStorage::kNoImage)
            entries[i].number = number;
        showProgress(progress, from + double(share) * (i + 1) / entries.size());
    }
}

void collectPictures(const sImageListValue& list, QSet<int>& numbers)
{
    for (const sImageEntry& entry : list.entries)
        numbers.insert(entry.number);
}

enum class Icons { Skip, Collect };

void collectPictures(const slinedata& record, Icons icons, QSet<int>& numbers)
{
    for (const FieldValuePtr& value : record.values) {
        if (const auto* list = valueCast<sImageListValue>(value.get()))
            collectPictures(*list, numbers);
        else if (const auto* icon = valueCast<sIconValue>(value.get()); icon && icon->value && icons == Icons::Collect)
            numbers.insert(icon->value);
    }
}

QSet<int> picturesOfItems(const sDocument& doc, Icons icons)
{
    QSet<int> numbers;
    for (const auto& record : doc.records)
        collectPictures(*record, icons, numbers);
    return numbers;
}

QSet<int> picturesInUse(const sDocument& doc)
{
    QSet<int> used = picturesOfItems(doc, Icons::Collect);
    collectPictures(*doc.templateRecord, Icons::Collect, used);
    for (const sPerson& person : doc.persons)
        collectPictures(person.photos, used);
    return used;
}

// The plain files of the folder whose names begin so, in any case, from one listing that looks at no file: a picture
// folder may hold a hundred thousand.
QStringList filesIn(const QString& folder, QLatin1String prefix)
{
    QStringList names;
    for (const FolderEntry& entry : listFolder(folder, EntryDetails::Kind)) {
        if (entry.isPlainFile && entry.name.startsWith(prefix, Qt::CaseInsensitive))
            names.append(entry.name);
    }
    return names;
}

} // namespace

void CDataFile::initRecord(slinedata* record)
{
    record->values.reserve(record->values.size() + doc.fieldCount());
    for (const sFieldDesc& field : std::as_const(doc.docHeader))
        record->values.push_back(createValue(field.type, field.key));
    record->id = doc.nextId++;
    record->staticId = 0;
    record->touch();
}

void CDataFile::initRecordFromTemplate(slinedata* record, const QStringList& picturePaths, QString* failure)
{
    initRecord(record);
    for (int i = 0; i < doc.fieldCount(); ++i) {
        const sFieldDesc& field = doc.docHeader.at(i);
        if (field.type == FIELD_IMAGE_LIST) {
            if (m_pStorage)
                record->setImageList(i, importPictures(*m_pStorage, picturePaths, failure), field.key);
        } else if (field.type != FIELD_ICON) {
            if (const sFieldValue* preset = doc.templateRecord->findValue(i, field.type, field.key))
                assignFieldValue(record->valueAt(i), preset);
            else
                record->setInt(i, 0, field.type, field.key); // no default date or rating either
        }
    }
}

void CDataFile::copyRecordValues(const slinedata* source, slinedata* target, CProgressDialog* progress)
{
    showProgress(progress, kCopyProgressStart);
    for (int i = 0; i < doc.fieldCount(); ++i) {
        const int share = kCopyProgressSpan / doc.fieldCount();
        const int done = kCopyProgressStart + i * share;
        const sFieldDesc& field = doc.docHeader.at(i);
        const sFieldValue* original = source->findValue(i, field.type, field.key);
        sFieldValue* copy = target->findValue(i, field.type, field.key);
        assignFieldValue(copy, original);
        if (auto* list = valueCast<sImageListValue>(copy); list && original && m_pStorage)
            duplicatePictures(*m_pStorage, list->entries, progress, done, share);
        showProgress(progress, done + share);
    }
}

slinedata* CDataFile::appendRecord(std::unique_ptr<slinedata> record)
{
    m_indexById.insert(record->id, doc.recordCount());
    return doc.records.emplace_back(std::move(record)).get();
}

void CDataFile::assignStaticIds()
{
    std::vector<slinedata*> drawing;
    std::vector<quint64> used; // sorted once filled
    used.reserve(doc.records.size());
    for (const auto& record : doc.records) {
        if (record->staticId == 0)
            drawing.push_back(record.get());
        else
            used.push_back(record->staticId);
    }
    if (drawing.empty())
        return;
    std::sort(used.begin(), used.end());
    const auto isUsed = [&used](quint64 id) { return id == 0 || std::binary_search(used.begin(), used.end(), id); };

    // Drawn ids seldom clash, so the new ones are compared among themselves once all are drawn, and those that repeat
    // one before them are drawn again.
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    while (!drawing.empty()) {
        std::vector<std::pair<quint64, slinedata*>> drawn;
        for (slinedata* record : drawing) {
            do
                record->staticId = quint64(now + qint32(QRandomGenerator::global()->generate()));
            while (isUsed(record->staticId));
            drawn.emplace_back(record->staticId, record);
        }
        std::sort(drawn.begin(), drawn.end());
        drawing.clear();
        const auto oldEnd = std::ptrdiff_t(used.size());
        for (size_t i = 0; i < drawn.size(); ++i) {
            if (i > 0 && drawn[i].first == drawn[i - 1].first)
                drawing.push_back(drawn[i].second);
            else
                used.push_back(drawn[i].first);
        }
        std::inplace_merge(used.begin(), used.begin() + oldEnd, used.end());
    }
}

void CDataFile::removeRecords(const QList<int>& indexes)
{
    QList<int> removed;
    for (const int index : indexes) {
        if (doc.recordAt(index)) {
            doc.records[index].reset();
            removed.append(index);
        }
    }
    doc.records.erase(std::remove(doc.records.begin(), doc.records.end(), nullptr), doc.records.end());
    if (m_pStorage)
        m_pStorage->removeFromCache(removed);
}

QStringList CDataFile::listUnusedImageFiles() const
{
    if (!m_pStorage)
        return {};
    const QSet<int> used = picturesInUse(doc);

    const QString folder = m_pStorage->imageFolder();
    QStringList unused;
    for (const QString& name : filesIn(folder, QLatin1String("img"))) {
        const int number = CStorage::imageNumberOf(name); // a file without one was put there by the user
        if (number != CStorage::kNoImage && !used.contains(number))
            unused.append(folder + name);
    }
    return unused;
}

QSet<int> CDataFile::missingPictures() const
{
    if (!m_pStorage)
        return {};
    QSet<int> missing = picturesInUse(doc);
    if (missing.isEmpty())
        return missing;
    // Asked as the collection opens, of the listing that the open took.
    const std::shared_ptr<const PictureListing> listed = PictureListing::of(m_pStorage->imageFolder());
    for (auto number = missing.begin(); number != missing.end();) {
        const FolderEntry* picture = listed->picture(*number);
        number = picture && picture->isPlainFile ? missing.erase(number) : std::next(number);
    }
    return missing;
}

CDataFile::Trash CDataFile::listTrash() const
{
    Trash trash;
    QStringList& unused = trash.files;
    unused = listUnusedImageFiles();
    // What lies outside the collection is not its to delete, unless the user said so at its opening.
    const PictureRule rule = guard.pictureRule(databasePath());
    unused.erase(
        std::remove_if(unused.begin(), unused.end(), [&rule](const QString& path) { return !rule.isOwn(path); }),
        unused.end());
    const auto leaveOut = [&unused](const QSet<int>& needed) {
        const auto isNeeded = [&needed](const QString& path) {
            return needed.contains(CStorage::imageNumberOf(QFileInfo(path).fileName()));
        };
        const int before = unused.size();
        unused.erase(std::remove_if(unused.begin(), unused.end(), isNeeded), unused.end());
        return before - unused.size();
    };
    if (CDataFile saved(nullptr, settings);
        !unused.isEmpty() && viewState.modified && saved.loadFile(databasePath()) == LOAD_OK)
        leaveOut(picturesInUse(saved.doc));

    // Even when the user took the folder for this collection's own, the pictures that another names are that one's.
    const QDir folder = QFileInfo(databasePath()).absoluteDir();
    for (const QString& other : databasesSharingPictures(databasePath())) {
        CDataFile sharing(nullptr, settings);
        if (unused.isEmpty())
            break;
        if (sharing.loadFile(folder.filePath(other)) != LOAD_OK) {
            trash.unreadable.append(other);
        } else if (const int kept = leaveOut(picturesInUse(sharing.doc)); kept > 0) {
            trash.kept += kept;
            trash.keptFor.append(other);
        }
    }
    if (!trash.unreadable.isEmpty()) {
        trash.kept += unused.size();
        unused.clear();
    }
    return trash;
}

void CDataFile::removeFiles(const QStringList& paths)
{
    for (const QString& path : paths)
        QFile::remove(path);
}

void CDataFile::sweepThumbnailCache() const
{
    const QString folder = m_pStorage ? m_pStorage->thumbFolder() : QString();
    const QStringList names = filesIn(folder, QLatin1String("i"));
    if (names.isEmpty())
        return;

    constexpr int kDigits = 16;
    const QSet<int> used = picturesOfItems(doc, Icons::Skip);
    for (const QString& name : names) {
        const int number = int(name.rightRef(kDigits).toULongLong(nullptr, kHex));
        if (!used.contains(number) || name.startsWith(QLatin1String("it")))
            QFile::remove(folder + name);
    }
}

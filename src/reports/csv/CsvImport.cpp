#include "reports/csv/CsvImport.h"

#include "database/DataFile.h"
#include "database/PersonFinder.h"
#include "database/images/Storage.h"
#include "database/search/Categories.h"
#include "reports/csv/CsvValues.h"
#include "settings/Translation.h"
#include "support/Files.h"

#include <QDir>
#include <QSet>

#include <algorithm>

namespace {

constexpr qint64 kLargestFile = 1'000'000'000; // a QString ends just short of 2^30 characters
constexpr int kPictureLimit = 50;              // an item that has this many takes no further cell of pictures
constexpr int kMostNamesShown = 10;            // of those added to a list, in the message
constexpr const char* kPictureEndings[] = {"bmp", "gif", "png", "jpg", "jpeg"};

// The parts between semicolons, simplified, without the empty ones.
QStringList listOfCell(const QString& cell)
{
    QStringList parts;
    for (const QString& part : cell.split(';')) {
        if (const QString name = part.simplified(); !name.isEmpty())
            parts.append(name);
    }
    return parts;
}

QStringList pictureNamesOfCell(const QString& cell)
{
    const QLatin1String spelledReturn("\\r");
    QStringList names;
    for (QString& name : cell.split('\n', Qt::SkipEmptyParts)) {
        name.remove('\r');
        while (name.endsWith(spelledReturn))
            name.chop(spelledReturn.size());
        const auto endsIn = [&](const char* end) { return name.endsWith(QLatin1String(end), Qt::CaseInsensitive); };
        if (std::any_of(std::begin(kPictureEndings), std::end(kPictureEndings), endsIn))
            names.append(name);
    }
    return names;
}

// Makes items of the rows of one file.
class RowBuilder
{
public:
    RowBuilder(CDataFile& data, const QStringList& keys, const QString& folder);

    // Null for a row with the wrong number of cells.
    std::unique_ptr<slinedata> csvRowToRecord(const QStringList& cells);

    QStringList failedPictures;
    QStringList failureCauses;
    QMap<int, QStringList> addedNames;

private:
    void storeCell(slinedata& record, int index, const QString& cell);
    void keepOnList(int index, const QString& category);
    void addTags(slinedata& record, int index, const QString& cell);
    void addAuthors(slinedata& record, int index, const QString& cell);
    void addPictures(slinedata& record, int index, const QString& cell);
    QString picturePath(QString name) const;

    CDataFile& m_data;
    const QDir m_folder;
    const FolderListing m_listing;                // of m_folder, where most pictures are named
    QVector<int> m_columns;                       // the field of each column, or -1
    QHash<int, QHash<QString, int>> m_tagsByName; // for each Tags field; the names are case-folded
    QHash<int, QSet<QString>> m_listedCategories; // for each Category field, its list
    QHash<QString, QString> m_authorNames;        // so that every mention gives the same display name
    PersonFinder m_persons;
};

RowBuilder::RowBuilder(CDataFile& data, const QStringList& keys, const QString& folder)
    : m_data(data), m_folder(folder), m_listing(m_folder.path()), m_persons(data.doc.persons)
{
    for (const QString& key : keys)
        m_columns.append(data.fieldIndexByKey(key));

    for (int index = 0; index < data.doc.fieldCount(); ++index) {
        const sFieldDesc& field = data.doc.docHeader.at(index);
        if (field.type == FIELD_CATEGORY)
            m_listedCategories.insert(index, QSet<QString>(field.values.cbegin(), field.values.cend()));
        if (field.type != FIELD_TAGS)
            continue;
        for (int tag = field.values.size() - 1; tag >= 0; --tag) // backwards, so that the first of equal names stays
            m_tagsByName[index].insert(field.values[tag].simplified().toCaseFolded(), tag);
    }
}

std::unique_ptr<slinedata> RowBuilder::csvRowToRecord(const QStringList& cells)
{
    if (cells.size() != m_columns.size())
        return nullptr;

    auto record = std::make_unique<slinedata>();
    m_data.initRecord(record.get());
    m_data.copyRecordValues(m_data.doc.templateRecord.get(), record.get());
    for (int column = 0; column < cells.size(); ++column) {
        const int index = m_columns.at(column);
        const int type = m_data.doc.fieldType(index);
        // An empty cell leaves the default value, but for a Rating it is how "no stars" is written.
        if (type == FIELD_ICON || type == FIELD_TYPE12)
            record->setInt(index, type == FIELD_ICON ? 0 : -1, type);
        else if (type == FIELD_RATING || (index >= 0 && !cells[column].isEmpty()))
            storeCell(*record, index, cells[column]);
    }
    return record;
}

// A new record has its values in field order, so they need no key to be found.
void RowBuilder::storeCell(slinedata& record, int index, const QString& cell)
{
    const int type = m_data.doc.fieldType(index);
    switch (type) {
    case FIELD_NUMBER:
        return record.setNumber(index, numberOfCell(cell));
    case FIELD_INTEGER:
        return record.setInt(index, integerOfCell(cell), type);
    case FIELD_RATING:
        return record.setRating(index, ratingOfCell(cell));
    case FIELD_CATEGORY:
        keepOnList(index, cell);
        [[fallthrough]];
    case FIELD_STRING:
    case FIELD_TEXT:
    case FIELD_FIXED_CATEGORY:
        return record.setText(index, cell, type);
    case FIELD_TAGS:
        return addTags(record, index, cell);
    case FIELD_AUTHORS:
        return addAuthors(record, index, cell);
    case FIELD_IMAGE_LIST:
        return addPictures(record, index, cell);
    case FIELD_DATE:
        if (const std::optional<int> date = dateOfCell(cell, m_data.doc.curSettings.dateFormat))
            record.setDate(index, *date);
        return;
    case FIELD_TIME:
        if (const std::optional<int> time = timeOfCell(cell))
            record.setTime(index, *time);
        return;
    case FIELD_LOCATION:
        if (const auto location = locationOfCell(cell))
            record.setLocation(index, location->first, location->second);
        return;
    }
}

// As when it is chosen in the entry dialog: the list keeps the text on offer once no item has it any more.
void RowBuilder::keepOnList(int index, const QString& category)
{
    QSet<QString>& listed = m_listedCategories[index];
    if (category.size() >= kOfferedCategoryLength || listed.contains(category))
        return;
    listed.insert(category);
    m_data.doc.docHeader[index].values.append(category);
    addedNames[index].append(category);
}

void RowBuilder::addTags(slinedata& record, int index, const QString& cell)
{
    QHash<QString, int>& tags = m_tagsByName[index];
    QStringList& values = m_data.doc.docHeader[index].values;
    for (const QString& name : listOfCell(cell)) {
        auto known = tags.constFind(name.toCaseFolded());
        if (known == tags.cend()) {
            // As when it is typed in the entry dialog: the list gains the name, in the spelling met first.
            known = tags.insert(name.toCaseFolded(), values.size());
            values.append(name);
            addedNames[index].append(name);
        }
        if (!record.getTags(index).contains(*known))
            record.addTag(index, *known);
    }
}

void RowBuilder::addAuthors(slinedata& record, int index, const QString& cell)
{
    if (!m_data.doc.isBooksCollection())
        return;
    const QStringList preset = record.getAuthors(index);
    for (const QString& name : listOfCell(cell)) {
        QString& known = m_authorNames[name];
        if (known.isEmpty())
            known = m_persons.findOrAdd(name);
        if (!preset.contains(known))
            record.addAuthor(index, known);
    }
}

void RowBuilder::addPictures(slinedata& record, int index, const QString& cell)
{
    if (record.imageCount(index) >= kPictureLimit)
        return;
    for (const QString& name : pictureNamesOfCell(cell)) {
        const QString path = picturePath(name);
        const QFileInfo file(path);
        // Reading a pipe or a device might never end.
        const bool isFile = m_listing.mayHold(name) && file.isFile();
        const sStoredImage stored = isFile ? m_data.m_pStorage->importImageFile(path) : sStoredImage{};
        if (!isFile || stored.number == CStorage::kNoImage) {
            failedPictures.append(path);
            failureCauses.append(stored.writeFailure);
        } else {
            record.addImage(index, {stored.number, file.baseName()});
        }
    }
}

// A file from Windows has backslashes between folders, which elsewhere may be part of a name.
QString RowBuilder::picturePath(QString name) const
{
    if (name.contains('\\') && !m_folder.exists(name))
        name.replace('\\', '/');
    return m_folder.filePath(name);
}

} // namespace

std::optional<QByteArray> readCsvFile(const QString& path)
{
    const QFileInfo file(path);
    return file.isFile() && file.size() <= kLargestFile ? readFile(path) : std::nullopt;
}

CsvImportResult importCsv(CDataFile& data, const QByteArray& bytes, const CsvFormat& format, const QString& folder,
                          const std::function<void(double done)>& progress)
{
    CsvReader reader(bytes, format);
    RowBuilder builder(data, reader.readRow(), folder);
    std::ignore = reader.readRow(); // the captions

    const int countBefore = data.doc.recordCount();
    const FormulaPass formulas(data);
    for (QStringList cells = reader.readRow(); !cells.isEmpty(); cells = reader.readRow()) {
        if (std::unique_ptr<slinedata> record = builder.csvRowToRecord(cells)) {
            data.recalcFormulas(record.get(), data.doc.recordCount());
            data.appendRecord(std::move(record));
        }
        progress(reader.shareRead());
    }
    data.assignStaticIds();
    if (!builder.addedNames.isEmpty())
        data.rebuildIconFieldList(); // the grid's columns hold copies of the lists
    return {data.doc.recordCount() - countBefore, builder.failedPictures, builder.failureCauses, builder.addedNames};
}

QString importResultText(const CsvImportResult& result, const CDataFile& data)
{
    QString text = QString::number(result.itemCount) + ' ' + translateText("items successfully imported");
    for (auto added = result.addedNames.cbegin(); added != result.addedNames.cend(); ++added) {
        const sFieldDesc* field = data.doc.fieldAt(added.key());
        QStringList names = added.value().mid(0, kMostNamesShown);
        if (added.value().size() > kMostNamesShown)
            names.append(QStringLiteral("..."));
        const char* told = added.value().size() == 1 ? "%1 new name added to the list of %2:"
                                                     : "%1 new names added to the list of %2:";
        text += '\n' + translateText(told).arg(added.value().size()).arg(field ? field->caption : QString()) + ' ' +
                names.join(QLatin1String(", "));
    }
    return text;
}

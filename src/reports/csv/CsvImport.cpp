#include "reports/csv/CsvImport.h"

#include "database/DataFile.h"
#include "database/PersonFinder.h"
#include "database/images/Storage.h"
#include "database/search/Categories.h"
#include "platform/AtomicFile.h"
#include "reports/csv/CsvValues.h"
#include "settings/Translation.h"
#include "support/Files.h"

#include <QDateTime>
#include <QDir>
#include <QSet>

#include <algorithm>

namespace {

constexpr qint64 kLargestFile = 1'000'000'000; // a QString ends just short of 2^30 characters
constexpr int kPictureLimit = 50;              // an item that has this many takes no further cell of pictures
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

// A caption matches whatever its case and its spaces.
QString captionKey(const QString& text)
{
    return text.simplified().toCaseFolded();
}

// Whether a column of the field gives its items a value. Formulas are computed, icons are made from the pictures.
bool takesCell(const CDataFile& data, int index)
{
    switch (data.doc.fieldType(index)) {
    case FIELD_FORMULA:
    case FIELD_ICON:
    case FIELD_TYPE12:
    case FIELD_NONE:
    case FIELD_INVALID:
        return false;
    case FIELD_AUTHORS:
        return data.doc.isBooksCollection();
    default:
        return true;
    }
}

// All of them: the message that shows them scrolls.
QString namesText(const QStringList& names)
{
    return names.join(QLatin1String(", "));
}

// The program's own export writes the keys on the first line and the captions on the second, which may since have
// been renamed or translated: after a first line of keys, the second is the captions row whatever it holds. A first
// line that names a field by its caption was made by hand, with an item on the second.
CsvSecondLine secondLineOf(const CDataFile& data, const QStringList& header, const QVector<int>& columns,
                           const QStringList& cells)
{
    if (cells.isEmpty())
        return CsvSecondLine::Captions; // there is none, and nothing to tell of it
    int fields = 0;
    int matches = 0;
    for (int column = 0; column < columns.size(); ++column) {
        if (const sFieldDesc* field = data.doc.fieldAt(columns[column])) {
            if (header[column] != field->key)
                return CsvSecondLine::Item;
            ++fields;
            matches += column < cells.size() && captionKey(cells[column]) == captionKey(field->caption);
        }
    }
    return matches == fields && cells.size() == columns.size() ? CsvSecondLine::Captions
                                                               : CsvSecondLine::UnsureCaptions;
}

// Makes items of the rows of one file.
class RowBuilder
{
public:
    RowBuilder(CDataFile& data, const QVector<int>& columns, const QString& folder);

    // Null for a row with the wrong number of cells.
    std::unique_ptr<slinedata> csvRowToRecord(const QStringList& cells);

    QStringList failedPictures;
    QStringList failureCauses;
    QMap<int, QStringList> addedNames;

private:
    void storeCell(slinedata& record, int index, const QString& cell);
    void addTags(slinedata& record, int index, const QString& cell);
    void addAuthors(slinedata& record, int index, const QString& cell);
    void addPictures(slinedata& record, int index, const QString& cell);
    QString picturePath(QString name) const;

    CDataFile& m_data;
    const QDir m_folder;
    const FolderListing m_listing;                // of m_folder, where most pictures are named
    const QVector<int> m_columns;                 // the field of each column, or -1
    QHash<int, QHash<QString, int>> m_tagsByName; // for each Tags field; the names are case-folded
    QHash<int, QSet<QString>> m_listedCategories; // for each Category field, its list
    QHash<QString, QString> m_authorNames;        // so that every mention gives the same display name
    PersonFinder m_persons;
};

RowBuilder::RowBuilder(CDataFile& data, const QVector<int>& columns, const QString& folder)
    : m_data(data), m_folder(folder), m_listing(m_folder.path()), m_columns(columns), m_persons(data.doc.persons)
{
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
        // As when it is chosen in the entry dialog: the list keeps the text on offer once no item has it any more.
        if (keepOnCategoryList(m_data.doc.docHeader[index], m_listedCategories[index], cell))
            addedNames[index].append(cell);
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

void RowBuilder::addTags(slinedata& record, int index, const QString& cell)
{
    QHash<QString, int>& tags = m_tagsByName[index];
    QStringList& values = m_data.doc.docHeader[index].values;
    const QList<int> preset = record.getTags(index);
    QSet<int> given(preset.cbegin(), preset.cend()); // looked up for each name, so that a long cell takes linear time
    QList<int> added;
    for (const QString& name : listOfCell(cell)) {
        const QString key = name.toCaseFolded();
        auto known = tags.constFind(key);
        if (known == tags.cend()) {
            // As when it is typed in the entry dialog: the list gains the name, in the spelling met first.
            known = tags.insert(key, values.size());
            values.append(name);
            addedNames[index].append(name);
        }
        if (!given.contains(*known)) {
            given.insert(*known);
            added.append(*known);
        }
    }
    if (!added.isEmpty())
        record.setTags(index, preset + added);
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

ImportMark::ImportMark(const QString& databasePath) : m_mark(std::make_unique<TemporaryFile>(targetFor(databasePath)))
{
    if (!m_mark->isOpen())
        qWarning("No mark of the import can be made beside %s", qUtf8Printable(databasePath));
}

ImportMark::~ImportMark() = default;

QStringList picturesLeftByImport(const CDataFile& data)
{
    const QString target = ImportMark::targetFor(data.databasePath());
    const QStringList marks = leftoversOf(target);
    if (marks.isEmpty())
        return {};
    // What the import wrote is newer than its mark; what no item uses was never saved with one.
    QDateTime started;
    for (const QString& mark : marks) {
        if (const QDateTime made = QFileInfo(mark).lastModified(); !started.isValid() || made < started)
            started = made;
    }
    QStringList left;
    for (const QString& path : data.listUnusedImageFiles()) {
        if (QFileInfo(path).lastModified() >= started)
            left.append(path);
    }
    removeLeftoverTemporaries({target});
    return left;
}

std::optional<QByteArray> readCsvFile(const QString& path)
{
    const QFileInfo file(path);
    return file.isFile() && file.size() <= kLargestFile ? readFile(path) : std::nullopt;
}

QVector<int> csvColumnFields(const CDataFile& data, const QStringList& header)
{
    QHash<QString, int> byCaption; // the first field of each caption
    for (int index = data.doc.fieldCount() - 1; index >= 0; --index)
        byCaption.insert(captionKey(data.doc.docHeader.at(index).caption), index);

    QVector<int> columns;
    for (const QString& cell : header) {
        const int byKey = data.fieldIndexByKey(cell);
        columns.append(byKey >= 0 ? byKey : byCaption.value(captionKey(cell), -1));
    }
    return columns;
}

CsvImportResult importCsv(CDataFile& data, const QByteArray& bytes, const CsvFormat& format, const QString& folder,
                          const std::function<void(double done)>& progress)
{
    CsvImportResult result;
    CsvReader reader(bytes, format);
    const QStringList header = reader.readRow();
    const QVector<int> columns = csvColumnFields(data, header);
    for (int column = 0; column < columns.size(); ++column) {
        const int index = columns[column];
        if (index >= 0 && takesCell(data, index))
            result.readColumns.append(data.doc.docHeader.at(index).caption);
        else if (index >= 0)
            result.leftOutColumns.append(data.doc.docHeader.at(index).caption);
        else if (!header[column].trimmed().isEmpty())
            result.leftOutColumns.append(header[column]);
    }
    if (std::all_of(columns.cbegin(), columns.cend(), [](int index) { return index < 0; })) {
        result.namesNoField = true;
        return result;
    }

    RowBuilder builder(data, columns, folder);
    const int countBefore = data.doc.recordCount();
    const FormulaPass formulas(data);
    QStringList cells = reader.readRow();
    // The program's own files have the captions on the second line; a file made by hand may have an item there.
    result.secondLine = secondLineOf(data, header, columns, cells);
    if (result.secondLine != CsvSecondLine::Item)
        cells = reader.readRow();
    for (; !cells.isEmpty(); cells = reader.readRow()) {
        if (std::unique_ptr<slinedata> record = builder.csvRowToRecord(cells)) {
            data.recalcFormulas(record.get(), data.doc.recordCount());
            data.appendRecord(std::move(record));
        } else {
            ++result.rowsLeftOut;
        }
        progress(reader.shareRead());
    }
    data.assignStaticIds();
    if (!builder.addedNames.isEmpty())
        data.rebuildIconFieldList(); // the grid's columns hold copies of the lists
    result.itemCount = data.doc.recordCount() - countBefore;
    result.failedPictures = builder.failedPictures;
    result.failureCauses = builder.failureCauses;
    result.addedNames = builder.addedNames;
    return result;
}

QString importResultText(const CsvImportResult& result, const CDataFile& data)
{
    if (result.namesNoField) {
        QStringList captions;
        for (int index = 0; index < data.doc.fieldCount(); ++index) {
            if (takesCell(data, index))
                captions.append(data.doc.docHeader.at(index).caption);
        }
        return translateText("The first line of the file names no field of %1, so nothing was imported.")
                   .arg(data.doc.docName) +
               '\n' +
               translateText("It should name a field in each column, by the key that an export writes there or by "
                             "its caption: %1.")
                   .arg(namesText(captions));
    }

    QString text = translateCount(result.itemCount, "%1 item successfully imported", "%1 items successfully imported");
    text +=
        '\n' + (result.readColumns.isEmpty() ? translateText("No column was read.")
                                             : translateText("Columns read: %1").arg(namesText(result.readColumns)));
    if (!result.leftOutColumns.isEmpty())
        text += '\n' + translateText("Columns left out: %1").arg(namesText(result.leftOutColumns));
    if (result.secondLine == CsvSecondLine::UnsureCaptions)
        text += '\n' + translateText("Line 2 was taken for the captions of the columns and not imported.");
    if (result.rowsLeftOut > 0) {
        text += '\n' + translateCount(result.rowsLeftOut,
                                      "%1 line was left out: its number of cells differs from the first line's.",
                                      "%1 lines were left out: their number of cells differs from the first line's.");
    }
    if (!result.failedPictures.isEmpty()) {
        QStringList names;
        for (const QString& path : result.failedPictures)
            names.append(QFileInfo(path).fileName());
        text += '\n' + translateText("Pictures not added: %1").arg(namesText(names));
    }
    for (auto added = result.addedNames.cbegin(); added != result.addedNames.cend(); ++added) {
        const sFieldDesc* field = data.doc.fieldAt(added.key());
        text += '\n' +
                translateCount(added.value().size(),
                               "%1 new name added to the list of %2:", "%1 new names added to the list of %2:")
                    .arg(field ? field->caption : QString()) +
                ' ' + namesText(added.value());
    }
    return text;
}

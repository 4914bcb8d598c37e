#include "support/database/TestCollection.h"

#include "support/PackedDate.h"

#include <QPixmap>
#include <QUuid>

namespace {

struct FieldRow {
    int type;
    const char* key;
    const char* values = ""; // joined by ","
};

constexpr FieldRow kFields[] = {
    {FIELD_ICON, "icon"},
    {FIELD_IMAGE_LIST, "images"},
    {FIELD_STRING, "title"},
    {FIELD_TEXT, "notes"},
    {FIELD_NUMBER, "price"},
    {FIELD_INTEGER, "quantity"},
    {FIELD_DATE, "date"},
    {FIELD_CATEGORY, "country", "UK,US,France"},
    {FIELD_FIXED_CATEGORY, "condition", "Mint,Good,Poor"},
    {FIELD_TAGS, "tags", "red,green,blue"},
    {FIELD_RATING, "rating"},
    {FIELD_AUTHORS, "authors"},
    {FIELD_FORMULA, "total", "f_price * f_quantity"},
    {FIELD_LOCATION, "place"},
    {FIELD_TIME, "time"},
    {FIELD_TYPE12, "code"},
};
static_assert(std::size(kFields) == TestCollection::FieldCount);

// In units of 8 pixels.
constexpr int tile(int across, int down)
{
    return across | down << 8;
}

// Two columns of captions and editors, each row high enough for any editor.
void placeOnPage(sFieldDesc& field, int index)
{
    const int left = 1 + index % 2 * 42;
    const int top = 1 + index / 2 * 11;
    const bool tall = field.type == FIELD_IMAGE_LIST || field.type == FIELD_TEXT || field.type == FIELD_TAGS ||
                      field.type == FIELD_AUTHORS || field.type == FIELD_ICON;
    field.page = 1;
    field.position = {tile(left, top), tile(left + 10, top)};
    field.size = {tile(10, 3), tile(30, tall ? 10 : 3)};
}

} // namespace

TestCollection::TestCollection(int docType)
{
    doc.docName = "Coins";
    doc.cfuid = QUuid::createUuid().toString(QUuid::Id128);
    doc.docType = docType;
    doc.icon = plainImage(Qt::darkYellow, {96, 96});
    doc.forms.append({"Main", QIcon(QPixmap::fromImage(plainImage(Qt::darkCyan, {32, 32})))});
    doc.titleFieldIndex = Title;
    data.initRecord(doc.templateRecord.get());
    for (const FieldRow& row : kFields)
        addField(row.type, row.key, QString(row.values).split(',', Qt::SkipEmptyParts));
    doc.docHeader[Price].flags = sFieldDesc::Currency;

    if (!saveAndReopen())
        qFatal("Cannot make the test collection");
}

int TestCollection::addField(int type, const QString& key, const QStringList& values)
{
    const int index = doc.fieldCount();
    sFieldDesc field;
    field.type = type;
    field.key = key;
    field.caption = key.left(1).toUpper() + key.mid(1);
    field.values = values;
    if (type != FIELD_IMAGE_LIST && type != FIELD_TYPE12) {
        field.inGrid = 1;
        field.gridOrder = 1 + int(std::count_if(doc.docHeader.cbegin(), doc.docHeader.cend(),
                                                [](const sFieldDesc& other) { return other.inGrid == 1; }));
    }
    if (type != FIELD_TYPE12)
        placeOnPage(field, index);
    doc.docHeader.append(field);

    doc.templateRecord->appendValue(CDataFile::createValue(type, key), key);
    for (const auto& item : doc.records)
        item->appendValue(CDataFile::createValue(type, key), key);
    data.rebuildIconFieldList();
    return index;
}

slinedata* TestCollection::addItem(const QString& title)
{
    auto item = std::make_unique<slinedata>();
    data.initRecord(item.get());
    item->setText(Title, title, FIELD_STRING);
    return data.appendRecord(std::move(item));
}

slinedata* TestCollection::addFullItem(const QString& title)
{
    slinedata* item = addItem(title);
    item->setText(Notes, "First line\nSecond line", FIELD_TEXT);
    item->setNumber(Price, 12.5);
    item->setInt(Quantity, 4, FIELD_INTEGER);
    item->setDate(Date, packDate(2021, 3, 7));
    item->setCategory(Country, "UK");
    item->setFixedCategory(Condition, "Good");
    item->setTags(Tags, {0, 2});
    item->setRating(Rating, 3);
    item->setAuthors(Authors, {"Jane Austen", "Mark Twain"});
    item->setLocation(Place, 51.5, -0.125);
    item->setTime(Time, packTime(14, 5, 30));
    item->setInt(Code, 7, FIELD_TYPE12);
    data.recalcFormulas(item, doc.recordCount() - 1);
    return item;
}

sImageEntry TestCollection::addPicture(slinedata* item, const QColor& color, QSize size)
{
    const sImageEntry entry = storage.storeImage(plainImage(color, size));
    item->addImage(Images, entry);
    if (const int index = data.recordIndexById(item->id); index >= 0)
        storage.prepareItemThumbnails(index, true);
    return entry;
}

QString TestCollection::writePictureFile(const QString& name, const QColor& color, QSize size) const
{
    const QString file = folder.filePath(name);
    if (!plainImage(color, size).save(file))
        qFatal("Cannot write %s", qPrintable(file));
    return file;
}

bool TestCollection::reopen()
{
    if (data.loadFile(path()) != CDataFile::LOAD_OK)
        return false;
    data.ensureDefaultLayout();
    data.reloadLayouts();
    return true;
}

QImage TestCollection::plainImage(const QColor& color, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

#include "Sample.h"

#include "artwork/Failure.h"
#include "database/search/Categories.h"
#include "newcollection/CollectionBuilder.h"
#include "newcollection/CollectionFiles.h"
#include "support/FileSizes.h"

#include <QDir>
#include <QPainter>

namespace {

QImage render(QSize size, const Shape& shape)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    shape(painter);
    return image;
}

// The index of the value in the field's list, which gains it when it is new.
int listed(sFieldDesc& field, const QString& value)
{
    if (!field.values.contains(value))
        field.values.append(value);
    return field.values.indexOf(value);
}

} // namespace

Sample::Sample(const QString& fileName, const QString& name, int docType, const QString& icon,
               const QString& dataFolder)
    : m_path(newDatabasePath(dataFolder + "samples", fileName))
{
    const QString imagesFolder = dataFolder + "images/";
    buildCollection(m_database, docType, {name, QImage(imagesFolder + icon)}, imagesFolder);
    sDocument& doc = m_database.doc;
    doc.cfuid = fileName.toUtf8().toHex(); // the same in every build, and longer than any that the wizard gives
    doc.curSettings = {sCurSettings::SymbolBefore, "$", sCurSettings::TwoDecimals};

    m_storage.setImageFolder(imagesFolderOf(m_path) + '/');
    if (!QDir().mkpath(m_storage.imageFolder()))
        fail("cannot create " + m_storage.imageFolder());
}

void Sample::addField(const FieldRow& row)
{
    m_database.doc.docHeader.append(row.toField());
    m_database.doc.templateRecord->appendValue(CDataFile::createValue(row.type, row.key), row.key);
}

void Sample::setColumns(std::initializer_list<std::pair<const char*, int>> columns)
{
    for (sFieldDesc& field : m_database.doc.docHeader)
        field.gridOrder = 0;
    int order = 0;
    for (const auto& [key, width] : columns) {
        sFieldDesc& field = m_database.doc.docHeader[indexOf(key)];
        field.gridOrder = ++order;
        field.gridWidth = width;
    }
}

void Sample::hideInPreview(std::initializer_list<const char*> keys)
{
    for (const char* key : keys)
        m_database.doc.docHeader[indexOf(key)].defaultEntryB = FieldRow::Hidden;
}

void Sample::addItem(Values values, QSize pictureSize, const Shape& picture)
{
    auto item = std::make_unique<slinedata>();
    m_database.initRecordFromTemplate(item.get(), {});
    item->staticId = quint64(item->id);
    for (const auto& [key, value] : values)
        setValue(*item, indexOf(key), value);

    const QString title = item->getString(indexOf("title"), FIELD_STRING);
    const sImageEntry entry = m_storage.storeImage(render(pictureSize, picture), title);
    if (entry.number == CStorage::kNoImage)
        fail("cannot store the picture of " + title);
    item->addImage(indexOf("images"), entry);

    m_database.recalcFormulas(item.get(), m_database.doc.recordCount());
    m_database.appendRecord(std::move(item));
}

void Sample::addFilter(const QString& name, const char* key, FILTERS_OP comparison, const QString& text)
{
    sFormulaElement condition;
    condition.field = indexOf(key);
    condition.op = comparison;
    condition.text = text;
    m_database.doc.filters.append({{condition}, name});
}

void Sample::save(const char* categoryKey)
{
    sDocument& doc = m_database.doc;
    doc.categoryFieldIndex = categoryFieldIndexes(doc).indexOf(indexOf(categoryKey));
    if (!m_database.saveFile(m_path))
        fail("cannot write " + m_path);
}

int Sample::indexOf(const char* key) const
{
    const int index = m_database.fieldIndexByKey(key);
    if (index < 0)
        fail(m_path + " has no field " + key);
    return index;
}

void Sample::setValue(slinedata& item, int index, const QVariant& value)
{
    sFieldDesc& field = m_database.doc.docHeader[index];
    const QString text = value.toString();
    switch (field.type) {
    case FIELD_NUMBER:
        item.setNumber(index, value.toDouble());
        break;
    case FIELD_INTEGER:
    case FIELD_RATING:
    case FIELD_DATE:
        item.setInt(index, value.toInt(), field.type);
        break;
    case FIELD_TAGS:
        for (const QString& tag : text.split(", "))
            item.addTag(index, listed(field, tag));
        break;
    case FIELD_AUTHORS:
        for (const QString& name : text.split(", "))
            item.addAuthor(index, m_database.findOrAddPerson(name));
        break;
    case FIELD_CATEGORY:
    case FIELD_FIXED_CATEGORY:
        listed(field, text);
        [[fallthrough]];
    default:
        item.setText(index, text, field.type);
    }
}

#include "views/grid/GridDataProvider.h"

#include "database/DataFile.h"
#include "database/model/Prefetch.h"
#include "views/grid/CategorySelection.h"
#include "views/grid/GridRoles.h"

#include <QApplication>
#include <QPalette>

namespace {

QVariant alignmentOf(const sFieldDesc& field)
{
    switch (field.gridAlign) {
    case sFieldDesc::AlignLeft:
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    case sFieldDesc::AlignCenter:
        return int(Qt::AlignCenter);
    case sFieldDesc::AlignRight:
        return int(Qt::AlignRight | Qt::AlignVCenter);
    default:
        return {};
    }
}

// The last and the first word of the first author; without authors a blank, which sorts before all names.
QString authorSortName(const QStringList& authors)
{
    if (authors.isEmpty())
        return QStringLiteral(" ");
    const QString name = authors.first().simplified();
    const int firstBlank = name.indexOf(' ');
    if (firstBlank < 0)
        return name;
    return name.midRef(name.lastIndexOf(' ') + 1) + ' ' + name.leftRef(firstBlank);
}

bool hasTagNamed(const QList<int>& tags, const QStringList& names, const QString& name)
{
    return std::any_of(tags.begin(), tags.end(),
                       [&](int tag) { return tag >= 0 && tag < names.size() && names[tag] == name; });
}

} // namespace

DataFileGridDataProvider::DataFileGridDataProvider(const CDataFile* dataFile) : m_dataFile(dataFile) {}

int DataFileGridDataProvider::rowCount() const
{
    return m_dataFile ? m_dataFile->doc.recordCount() : 0;
}

int DataFileGridDataProvider::columnCount() const
{
    return m_dataFile ? m_dataFile->viewState.gridColumns.size() : 0;
}

const sGridColumn* DataFileGridDataProvider::columnAt(int column) const
{
    return column >= 0 && column < columnCount() ? &m_dataFile->viewState.gridColumns[column] : nullptr;
}

const slinedata* DataFileGridDataProvider::recordAt(int row) const
{
    return m_dataFile ? m_dataFile->doc.recordAt(row) : nullptr;
}

QVariant DataFileGridDataProvider::data(const QModelIndex& index, int role) const
{
    return cellData(index.row(), index.column(), role);
}

QVariant DataFileGridDataProvider::cellData(int row, int columnNumber, int role) const
{
    const slinedata* record = recordAt(row);
    const sGridColumn* column = columnAt(columnNumber);
    if (!record || !column)
        return {};
    const int fieldIndex = column->fieldIndex;
    const sFieldDesc* field = m_dataFile->doc.fieldAt(fieldIndex);
    if (!field || !record->isValidIndex(fieldIndex))
        return {};

    switch (role) {
    case Qt::DisplayRole:
        return record->hasValueAt(fieldIndex) ? m_dataFile->getFieldValueText(record, fieldIndex, true) : QString();
    case Qt::FontRole:
        return QApplication::font();
    case Qt::TextAlignmentRole:
        return alignmentOf(*field);
    case Qt::BackgroundRole:
        return QApplication::palette().base();
    case RoleSortValue:
        return sortValue(*record, fieldIndex);
    case RoleFieldKey:
        return field->key;
    case RoleRecordId:
        return columnNumber == 0 ? record->id : QVariant();
    default:
        return {};
    }
}

QVariant DataFileGridDataProvider::sortValue(const slinedata& record, int fieldIndex) const
{
    const sFieldDesc& field = m_dataFile->doc.docHeader[fieldIndex];
    switch (field.type) {
    case FIELD_FORMULA:
        if (const QString text = record.getFormulaText(fieldIndex, field.key); !text.isEmpty())
            return text;
        [[fallthrough]];
    case FIELD_NUMBER:
        return record.getDouble(fieldIndex, field.type, field.key);
    case FIELD_INTEGER:
    case FIELD_DATE:
    case FIELD_RATING:
    case FIELD_TIME:
        return record.getInt(fieldIndex, field.type, field.key);
    case FIELD_AUTHORS:
        return QStringList(authorSortName(record.getAuthors(fieldIndex, field.key)));
    case FIELD_STRING:
    case FIELD_TEXT:
    case FIELD_CATEGORY:
    case FIELD_FIXED_CATEGORY:
    case FIELD_TAGS:
    case FIELD_ICON:
    case FIELD_LOCATION:
        return record.hasValueAt(fieldIndex) ? m_dataFile->getFieldValueText(&record, fieldIndex) : QString();
    default:
        return {};
    }
}

QVariant DataFileGridDataProvider::headerData(int section, Qt::Orientation orientation, int role) const
{
    const sGridColumn* column = columnAt(section);
    if (!column || orientation != Qt::Horizontal)
        return {};

    switch (role) {
    case Qt::DisplayRole:
        return column->caption;
    case RoleFieldIndex:
        return column->fieldIndex;
    case RoleColumnPosition:
        return column->order;
    default:
        return {};
    }
}

int DataFileGridDataProvider::columnWidth(int column) const
{
    const sGridColumn* entry = columnAt(column);
    return entry ? entry->width : 0;
}

bool DataFileGridDataProvider::columnHidden(int column) const
{
    const sGridColumn* entry = columnAt(column);
    return !entry || entry->order == 0;
}

bool DataFileGridDataProvider::rowHidden(int row) const
{
    const slinedata* record = recordAt(row);
    return !(record && m_category && isInCategory(*record) && m_dataFile->isInSelectedCategories(record));
}

QVector<int> DataFileGridDataProvider::shownRows() const
{
    QVector<int> rows;
    if (!m_dataFile || !m_category)
        return rows;
    const QVector<int> passing = m_dataFile->selectedRecordIndexes();
    const QVector<int> fieldsRead = m_category->fieldIndex >= 0 ? QVector<int>{m_category->fieldIndex} : QVector<int>();
    const auto itemAt = [this, &passing](std::size_t position) { return recordAt(passing[int(position)]); };
    for (int position = 0; position < passing.size(); ++position) {
        prefetchAhead(itemAt, passing.size(), position, fieldsRead);
        if (isInCategory(*recordAt(passing[position])))
            rows.append(passing[position]);
    }
    return rows;
}

std::vector<QVariant> DataFileGridDataProvider::sortValues(const QVector<int>& rows, int column) const
{
    const sGridColumn* entry = columnAt(column);
    const QVector<int> fieldsRead = entry ? QVector<int>{entry->fieldIndex} : QVector<int>();
    const auto itemAt = [this, &rows](std::size_t position) { return recordAt(rows[int(position)]); };
    std::vector<QVariant> values;
    values.reserve(rows.size());
    for (int position = 0; position < rows.size(); ++position) {
        prefetchAhead(itemAt, rows.size(), position, fieldsRead);
        values.push_back(cellData(rows[position], column, RoleSortValue));
    }
    return values;
}

bool DataFileGridDataProvider::isInCategory(const slinedata& record) const
{
    const auto& [fieldIndex, value] = *m_category;
    if (fieldIndex == -1)
        return true;

    const sFieldDesc* field = m_dataFile->doc.fieldAt(fieldIndex);
    if (!field || !record.hasValueAt(fieldIndex))
        return value.isEmpty();
    if (field->type == FIELD_TAGS && !value.isEmpty())
        return hasTagNamed(record.getTags(fieldIndex, field->type, field->key), field->values, value);
    return m_dataFile->getFieldValueText(&record, fieldIndex) == value;
}

bool DataFileGridDataProvider::setDataFile(const CDataFile* dataFile)
{
    if (!dataFile || dataFile == m_dataFile)
        return false;
    m_dataFile = dataFile;
    return true;
}

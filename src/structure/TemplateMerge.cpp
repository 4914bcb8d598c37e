#include "structure/TemplateMerge.h"

#include "database/DataFile.h"
#include "structure/ValueConversion.h"

namespace {

constexpr int kNoField = -1;

// One field of the new structure.
struct Column {
    sFieldDesc field;
    int oldIndex = kNoField;
    bool changesType = false;
};

// The editor owns a field's name, type, place and look. How the grid and the preview show it stays.
void takeEdits(sFieldDesc& field, const sFieldDesc& edited)
{
    // Items hold their tags as positions in this list.
    if (field.type != FIELD_TAGS || edited.type != FIELD_TAGS)
        field.values = edited.values;
    // The values that the tag filter has ticked may not outlive the conversion, and it would then hide every item.
    if (field.type != edited.type) {
        field.catFilter = false;
        field.catSelection.clear();
    }
    field.type = edited.type;
    field.caption = edited.caption;
    field.position = edited.position;
    field.size = edited.size;
    field.page = edited.page;
    field.flags = edited.flags;
    field.style = edited.style;
    field.properties = edited.properties;
}

// Each edited field is matched once, so that a file that repeats a key keeps both fields and their values.
QVector<Column> planColumns(const QVector<sFieldDesc>& oldFields, QVector<sFieldDesc> unmatched)
{
    QVector<Column> columns;
    for (int index = 0; index < oldFields.size(); ++index) {
        const int match = CDataFile::indexOfKeyIn(unmatched, oldFields[index].key);
        if (match < 0)
            continue;
        const sFieldDesc edited = unmatched.takeAt(match);
        Column column{oldFields[index], index, edited.type != oldFields[index].type};
        takeEdits(column.field, edited);
        columns.append(column);
    }
    for (const sFieldDesc& field : std::as_const(unmatched))
        columns.append({field});
    return columns;
}

// Works in place: a kept value only ever moves towards the front, and the new ones come last.
template <typename Convert>
void reshape(slinedata& record, const QVector<Column>& columns, int oldCount, Convert convert)
{
    std::vector<FieldValuePtr>& values = record.values;
    values.reserve(columns.size()); // growing by itself would double the slots of every item
    values.resize(qMax(oldCount, columns.size()));
    for (int index = 0; index < columns.size(); ++index) {
        const Column& column = columns[index];
        if (column.oldIndex == kNoField)
            values[index] = createFieldValue(column.field.type, column.field.key);
        else if (column.changesType)
            values[index] = convert(values[column.oldIndex].get(), column.field);
        else if (column.oldIndex != index)
            values[index] = std::move(values[column.oldIndex]);
    }
    values.resize(columns.size());
}

void reshapeRecords(sDocument& doc, const QVector<Column>& columns)
{
    const bool keepFoldedCopy = doc.ignoresDiaeresis();
    for (const auto& record : doc.records) {
        reshape(*record, columns, doc.fieldCount(), [=](const sFieldValue* value, const sFieldDesc& field) {
            return convertValue(value, field.type, field.key, keepFoldedCopy);
        });
    }
    if (doc.templateRecord) {
        reshape(*doc.templateRecord, columns, doc.fieldCount(),
                [](const sFieldValue*, const sFieldDesc& field) { return createFieldValue(field.type, field.key); });
    }
}

void renumberConditions(QVector<sFormulaElement>& conditions, const QVector<int>& newIndexes)
{
    for (sFormulaElement& condition : conditions) {
        condition.field = newIndexes.value(condition.field, kNoField);
        renumberConditions(condition.subConditions, newIndexes);
    }
}

void renumberFieldReferences(CDataFile& database, const QVector<Column>& columns)
{
    sDocument& doc = database.doc;
    QVector<int> newIndexes(doc.fieldCount(), kNoField);
    for (int index = 0; index < columns.size(); ++index) {
        if (columns[index].oldIndex != kNoField)
            newIndexes[columns[index].oldIndex] = index;
    }

    for (sFilter& filter : doc.filters)
        renumberConditions(filter.conditions, newIndexes);
    renumberConditions(database.viewState.quickSearch.conditions, newIndexes);
    doc.titleFieldIndex = qMax(newIndexes.value(doc.titleFieldIndex), 0);
}

} // namespace

void applyTemplate(CDataFile& database, const QVector<sFieldDesc>& fields, const QVector<sForm>& pages)
{
    sDocument& doc = database.doc;
    const QVector<Column> columns = planColumns(doc.docHeader, fields);
    reshapeRecords(doc, columns);
    renumberFieldReferences(database, columns);

    doc.docHeader.clear();
    for (const Column& column : columns)
        doc.docHeader.append(column.field);
    doc.forms = pages;
    doc.categoryFilterOn &=
        std::any_of(columns.begin(), columns.end(), [](const Column& column) { return column.field.catFilter; });

    database.rebuildIconFieldList();
    database.applyPictureOptions();
}

#include "editing/categories/TagValues.h"

#include "database/DataFile.h"

namespace {

constexpr int kRemoved = -1;

} // namespace

TagRenumbering::TagRenumbering(int fieldIndex, int valueCount, const QVector<int>& kept)
    : m_fieldIndex(fieldIndex), m_newIds(valueCount, kRemoved), m_removedCount(valueCount - kept.size())
{
    for (int position = 0; position < kept.size(); ++position)
        m_newIds[kept[position]] = position;
}

void TagRenumbering::apply(QList<int>& tags) const
{
    // An id beyond the values stays as far beyond them, so it never comes to name one.
    for (int& tag : tags) {
        if (tag >= 0)
            tag = m_newIds.value(tag, tag - m_removedCount);
    }
    if (m_removedCount > 0)
        tags.removeAll(kRemoved);
}

void TagRenumbering::apply(slinedata& record) const
{
    if (auto* value = record.valueAs<sTagsValue>(m_fieldIndex))
        apply(value->tags);
}

QVector<int> countTaggedItems(const CDataFile& database, int fieldIndex)
{
    const sFieldDesc* field = database.doc.fieldAt(fieldIndex);
    QVector<int> counts(field ? field->values.size() : 0);
    QVector<const slinedata*> lastCounted(counts.size()); // an item may list a tag twice
    for (const auto& record : database.doc.records) {
        const auto* value = std::as_const(*record).valueAs<sTagsValue>(fieldIndex);
        if (!value)
            continue;
        for (const int tag : value->tags) {
            if (tag >= 0 && tag < counts.size() && std::exchange(lastCounted[tag], record.get()) != record.get())
                ++counts[tag];
        }
    }
    return counts;
}

TagRenumbering rearrangeTagValues(CDataFile& database, int fieldIndex, const QVector<int>& kept)
{
    sDocument& doc = database.doc;
    QStringList& values = doc.docHeader[fieldIndex].values;
    const TagRenumbering renumbering(fieldIndex, values.size(), kept);
    for (const auto& record : doc.records)
        renumbering.apply(*record);
    if (doc.templateRecord)
        renumbering.apply(*doc.templateRecord);

    QStringList rearranged;
    for (const int position : kept)
        rearranged << values.at(position);
    values = rearranged;
    database.rebuildIconFieldList();
    return renumbering;
}

#include "database/search/Categories.h"

#include "database/DataFile.h"
#include "database/model/Prefetch.h"
#include "settings/Translation.h"
#include "support/Parallel.h"

#include <QSet>

#include <algorithm>

namespace {

const QList<int>& tagsOf(const slinedata* record, int fieldIndex)
{
    static const QList<int> none;
    const auto* value = record->valueAs<sTagsValue>(fieldIndex);
    return value ? value->tags : none;
}

// Records come one after the other, so a repeat can only be the last entry.
void appendOnce(RecordList& list, const slinedata* record)
{
    if (list.empty() || list.back() != record)
        list.push_back(record);
}

// Collects groups by value. The first is that of the items without one.
class Grouping
{
public:
    static constexpr int kWithoutValue = 0;

    explicit Grouping(const QStringList& listedValues)
    {
        add(QString());
        for (const QString& value : listedValues) {
            if (find(value) < 0 && !meansNoValue(value))
                add(value);
        }
    }

    static bool meansNoValue(const QString& value) { return translationKeyOf(value) == kUncategorized; }

    int find(const QString& value) const { return m_positions.value(value, -1); }

    int add(const QString& value)
    {
        m_groups.push_back({value, {}});
        return m_positions[value] = int(m_groups.size()) - 1;
    }

    void put(int group, const slinedata* record) { appendOnce(m_groups[group].records, record); }

    // Adds the groups of the items that follow those already grouped. New values keep the order they first came in.
    void append(Grouping&& later)
    {
        for (CategoryGroup& group : later.m_groups) {
            if (group.records.empty())
                continue;
            int position = find(group.value);
            if (position < 0)
                position = add(group.value);
            RecordList& records = m_groups[position].records;
            records.insert(records.end(), group.records.cbegin(), group.records.cend());
        }
    }

    std::vector<CategoryGroup> takeFilled()
    {
        const auto isEmpty = [](const CategoryGroup& group) { return group.records.empty(); };
        m_groups.erase(std::remove_if(m_groups.begin(), m_groups.end(), isEmpty), m_groups.end());
        return std::move(m_groups);
    }

private:
    QHash<QString, int> m_positions;
    std::vector<CategoryGroup> m_groups;
};

void groupByText(Grouping& groups, const slinedata& record, int fieldIndex, bool admitsNewValues)
{
    static const QString none;
    const auto* value = record.valueAs<sTextualValue>(fieldIndex);
    const QString& text = value ? value->text : none;
    int group = groups.find(text);
    if (group < 0 && admitsNewValues && !Grouping::meansNoValue(text))
        group = groups.add(text);
    if (group >= 0)
        groups.put(group, &record);
}

// `groupOfTag` gives the group of each entry of the field's list.
void groupByTags(Grouping& groups, const slinedata& record, int fieldIndex, const std::vector<int>& groupOfTag)
{
    bool tagged = false;
    for (const int tag : tagsOf(&record, fieldIndex)) {
        if (tag >= 0 && tag < int(groupOfTag.size())) {
            groups.put(groupOfTag[tag], &record);
            tagged = true;
        }
    }
    if (!tagged)
        groups.put(Grouping::kWithoutValue, &record);
}

// Adds up, item by item, how many items have each value of one field.
class ValueCounter
{
public:
    ValueCounter(const sDocument& doc, int fieldIndex)
        : m_fieldIndex(fieldIndex), m_field(doc.fieldAt(fieldIndex)), m_isTags(m_field && m_field->type == FIELD_TAGS)
    {
        if (m_isTags) {
            m_perTag.resize(m_field->values.size());
            m_countedFor.resize(m_field->values.size());
        }
    }

    void add(const slinedata& record)
    {
        if (!m_field)
            return;
        if (m_isTags)
            return addTags(tagsOf(&record, m_fieldIndex));
        static const QString none;
        const auto* value = record.valueAs<sTextualValue>(m_fieldIndex);
        ++m_perText[value ? value->text : none];
    }

    // In list order, or for a Category sorted by code unit, then the items without a value. Unused values are left out.
    std::vector<ValueCount> take()
    {
        if (!m_field)
            return {};
        auto counts = m_isTags ? tagCounts() : textCounts();
        const auto isUnused = [](const ValueCount& entry) { return entry.count == 0; };
        counts.erase(std::remove_if(counts.begin(), counts.end(), isUnused), counts.end());
        return counts;
    }

private:
    // A tag given twice counts once. Marking each tag with the item that counted it last keeps an item with a
    // million tags from comparing each with all the others.
    void addTags(const QList<int>& tags)
    {
        ++m_items;
        if (tags.isEmpty())
            ++m_untagged;
        for (const int tag : tags) {
            if (tag >= 0 && tag < int(m_perTag.size()) && std::exchange(m_countedFor[tag], m_items) != m_items)
                ++m_perTag[tag];
        }
    }

    std::vector<ValueCount> tagCounts() const
    {
        std::vector<ValueCount> counts;
        for (int tag = 0; tag < int(m_perTag.size()); ++tag)
            counts.push_back({m_field->values[tag], m_perTag[tag]});
        counts.push_back({{}, m_untagged});
        return counts;
    }

    std::vector<ValueCount> textCounts()
    {
        const QString none;
        const int withoutValue = m_perText.take(none);
        QStringList values = m_field->values;
        if (m_field->type == FIELD_CATEGORY) {
            values = m_perText.keys();
            values.sort();
        }
        std::vector<ValueCount> counts;
        for (const QString& value : qAsConst(values))
            counts.push_back({value, m_perText.take(value)});
        counts.push_back({none, withoutValue});
        return counts;
    }

    const int m_fieldIndex;
    const sFieldDesc* m_field;
    const bool m_isTags;
    std::vector<int> m_perTag;
    std::vector<int> m_countedFor; // by tag: the number of the item that counted it last, from 1
    int m_items = 0;
    int m_untagged = 0;
    QHash<QString, int> m_perText;
};

} // namespace

QVector<int> categoryFieldIndexes(const sDocument& doc)
{
    QVector<int> indexes;
    for (int index = 0; index < doc.fieldCount(); ++index) {
        const int type = doc.fieldType(index);
        if (type == FIELD_CATEGORY || type == FIELD_FIXED_CATEGORY || type == FIELD_TAGS)
            indexes.append(index);
    }
    return indexes;
}

std::vector<std::vector<ValueCount>> countItemsPerValue(const sDocument& doc, const QVector<int>& fieldIndexes)
{
    std::vector<ValueCounter> counters;
    for (const int fieldIndex : fieldIndexes)
        counters.emplace_back(doc, fieldIndex);
    // One pass for all fields: each item is read from memory once.
    for (const auto& record : doc.records) {
        for (ValueCounter& counter : counters)
            counter.add(*record);
    }
    std::vector<std::vector<ValueCount>> counts;
    for (ValueCounter& counter : counters)
        counts.push_back(counter.take());
    return counts;
}

std::vector<CategoryGroup> groupByCategory(const CDataFile& database, int fieldIndex)
{
    const sFieldDesc* field = database.doc.fieldAt(fieldIndex);
    if (!field)
        return {};

    std::vector<int> groupOfTag;
    if (field->type == FIELD_TAGS) {
        const Grouping listed(field->values);
        for (const QString& name : field->values)
            groupOfTag.push_back(std::max(listed.find(name), Grouping::kWithoutValue));
    }

    // The filters are tested first, on this thread: a condition prepares its matcher when first used.
    RecordList passing;
    for (const int index : database.selectedRecordIndexes())
        passing.push_back(database.doc.records[index].get());

    // Reading the values from memory is all the work, so each worker groups a stretch of the items; the stretches
    // joined in order give the groups a single pass would.
    const int count = int(passing.size());
    const int workers = workerThreadCount(count);
    std::vector<Grouping> parts(workers, Grouping(field->values));
    const QVector<int> grouped{fieldIndex};
    parallelFor(0, count, workers, [&](int index, int chunk) {
        prefetchAhead([&passing](std::size_t item) { return passing[item]; }, passing.size(), index, grouped);
        if (field->type == FIELD_TAGS)
            groupByTags(parts[chunk], *passing[index], fieldIndex, groupOfTag);
        else
            groupByText(parts[chunk], *passing[index], fieldIndex, field->type == FIELD_CATEGORY);
    });

    Grouping groups(field->values);
    for (Grouping& part : parts)
        groups.append(std::move(part));
    return groups.takeFilled();
}

QHash<int, QStringList> categoryTextsInUse(const sDocument& doc, const QVector<int>& fieldIndexes, int lengthLimit)
{
    // Reading the items from memory is all the work, so each worker gathers a part of them.
    const int workers = workerThreadCount(doc.recordCount());
    std::vector<std::vector<QSet<QString>>> found(workers, std::vector<QSet<QString>>(fieldIndexes.size()));
    parallelFor(0, doc.recordCount(), workers, [&](int index, int chunk) {
        const slinedata& record = *doc.records[index];
        for (int i = 0; i < fieldIndexes.size(); ++i) {
            const auto* value = record.valueAs<sCategoryValue>(fieldIndexes[i]);
            if (value && !value->text.isEmpty() && value->text.size() < lengthLimit)
                found[chunk][i].insert(value->text);
        }
    });

    QHash<int, QStringList> sorted;
    for (int i = 0; i < fieldIndexes.size(); ++i) {
        const QStringList& listed = doc.docHeader.at(fieldIndexes[i]).values;
        QSet<QString> texts(listed.cbegin(), listed.cend());
        for (const std::vector<QSet<QString>>& part : found)
            texts.unite(part[i]);
        QStringList& list = sorted[fieldIndexes[i]] = QStringList(texts.cbegin(), texts.cend());
        list.sort();
    }
    return sorted;
}

void keepOnCategoryList(sFieldDesc& field, const QStringList& texts)
{
    QSet<QString> listed(field.values.cbegin(), field.values.cend());
    for (const QString& text : texts)
        keepOnCategoryList(field, listed, text);
}

bool keepOnCategoryList(sFieldDesc& field, QSet<QString>& listed, const QString& text)
{
    if (text.isEmpty() || text.size() >= kOfferedCategoryLength || listed.contains(text))
        return false;
    listed.insert(text);
    field.values.append(text);
    return true;
}

#include "database/DataFile.h"

#include "database/model/Prefetch.h"
#include "support/CaselessMatcher.h"
#include "support/NumberText.h"
#include "support/PackedDate.h"
#include "support/Text.h"

#include <QSet>
#include <QStringMatcher>

#include <limits>
#include <map>
#include <optional>

// The text of a condition in the forms that its comparisons need, made once for all records.
struct ConditionTarget {
    ConditionTarget(const sFormulaElement& condition, int type, const QString& datePattern, bool accentBlind);

    [[nodiscard]] bool isFor(const sFormulaElement& condition, int type, const QString& datePattern,
                             bool accentBlind) const
    {
        return fieldType == type && folded == accentBlind && sensitivity == sensitivityOf(condition) &&
               (source.isSharedWith(condition.text) || source == condition.text) &&
               (type != FIELD_DATE || dateFormat == datePattern);
    }

    static Qt::CaseSensitivity sensitivityOf(const sFormulaElement& condition)
    {
        return condition.caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
    }

    QString source;
    int fieldType;
    QString dateFormat;
    bool folded;
    Qt::CaseSensitivity sensitivity;

    [[nodiscard]] bool occursIn(const QString& haystack) const
    {
        return sensitivity == Qt::CaseSensitive ? matcher.indexIn(haystack) >= 0 : caseless.isIn(haystack);
    }

    QString text;
    QStringMatcher matcher;
    CaselessMatcher caseless;
    double number = 0;
};

namespace {

// Below every time of day: hour, minute and second of an invalid time are all -1.
constexpr int kInvalidTime = -(1 << 16) - (1 << 8) - 1;

double numberOf(const QString& text, int fieldType, const QString& dateFormat)
{
    if (fieldType == FIELD_DATE) {
        // Stored patterns come in either letter case; QDate knows only one.
        return packDate(QDate::fromString(text, dateFormat.toLower().replace('m', 'M')));
    }
    if (fieldType == FIELD_TIME) {
        const QTime time = QTime::fromString(text, QStringLiteral("HH:mm"));
        return time.isValid() ? packTime(time) : kInvalidTime;
    }
    // As the boxes of the entry dialog read it. A number in doubt compares as none: equal to nothing, unequal to all.
    return numberInBox(text).value_or(std::numeric_limits<double>::quiet_NaN());
}

// The value of a field that compares as a number.
std::optional<double> numericValue(const slinedata& record, int index, const sFieldDesc& field)
{
    switch (field.type) {
    case FIELD_NUMBER:
    case FIELD_FORMULA:
        return record.getDouble(index, field.type, field.key);
    case FIELD_INTEGER:
    case FIELD_DATE:
    case FIELD_RATING:
    case FIELD_TIME:
        return record.getInt(index, field.type, field.key);
    default:
        return std::nullopt;
    }
}

bool isOrdering(int op)
{
    return op == OP_EQUAL || op == OP_NOT_EQUAL || (op >= OP_GREATER && op <= OP_LESS_OR_EQUAL);
}

bool compareNumbers(int op, double value, double target)
{
    switch (op) {
    case OP_EQUAL:
        return value == target;
    case OP_NOT_EQUAL:
        return value != target;
    case OP_GREATER:
        return value > target;
    case OP_GREATER_OR_EQUAL:
        return value >= target;
    case OP_LESS:
        return value < target;
    case OP_LESS_OR_EQUAL:
        return value <= target;
    default:
        return true;
    }
}

bool compareTexts(int op, const QString& text, const ConditionTarget& target)
{
    switch (op) {
    case OP_CONTAINS:
        return target.occursIn(text);
    case OP_NOT_CONTAINS:
        return !target.occursIn(text);
    case OP_STARTS_WITH:
        return target.text.isEmpty() || text.startsWith(target.text, target.sensitivity);
    case OP_ENDS_WITH:
        return target.text.isEmpty() || text.endsWith(target.text, target.sensitivity);
    default:
        return compareNumbers(op, text.compare(target.text, target.sensitivity), 0);
    }
}

// Tests conditions against one record.
class RecordTest
{
public:
    RecordTest(const CDataFile& database, const slinedata& record)
        : m_database(database), m_record(record), m_accentBlind(database.doc.isAccentBlindSearch())
    {
    }

    // A sum of products: AND binds tighter than OR.
    [[nodiscard]] bool passesAny(const QVector<sFormulaElement>& conditions) const
    {
        bool term = passesGroup(conditions.first());
        for (auto next = conditions.begin() + 1; next != conditions.end(); ++next) {
            if (term && (next->logic == LOGIC_OR || next->logic == LOGIC_OR_NOT))
                return true;
            term = join(term, *next, &RecordTest::passesGroup);
        }
        return term;
    }

    [[nodiscard]] bool passes(const sFormulaElement& condition) const
    {
        const int index = condition.field;
        const sFieldDesc* field = m_database.doc.fieldAt(index);
        if (!field || !m_record.isValidIndex(index))
            return false;

        const ConditionTarget& target = targetOf(condition, field->type);
        if (isOrdering(condition.op)) {
            if (const auto number = numericValue(m_record, index, *field))
                return compareNumbers(condition.op, *number, target.number);
        }
        if (const auto* value = m_record.valueAs<sStringValue>(index); value && field->type == FIELD_STRING)
            return compareTexts(condition.op, m_accentBlind ? value->foldedText() : value->text, target);
        if (const auto* value = m_record.valueAs<sTextualValue>(index))
            return passesText(condition.op, value->text, target);
        return passesText(condition.op,
                          m_record.hasValueAt(index) ? m_database.getFieldValueText(&m_record, index) : QString(),
                          target);
    }

private:
    using Test = bool (RecordTest::*)(const sFormulaElement&) const;

    [[nodiscard]] bool passesText(int op, const QString& text, const ConditionTarget& target) const
    {
        if (!m_accentBlind)
            return compareTexts(op, text, target);
        if ((op == OP_CONTAINS || op == OP_NOT_CONTAINS) && target.sensitivity == Qt::CaseInsensitive)
            return target.caseless.isInFoldedToAscii(text) == (op == OP_CONTAINS);
        // Folding into one buffer is quicker than keeping a second copy of every long text.
        thread_local QString folded;
        folded.setUnicode(text.constData(), text.size());
        foldToAscii(folded);
        return compareTexts(op, folded, target);
    }

    // Sub-conditions replace their condition, and join strictly from left to right.
    [[nodiscard]] bool passesGroup(const sFormulaElement& condition) const
    {
        const QVector<sFormulaElement>& parts = condition.subConditions;
        if (parts.isEmpty())
            return passes(condition);
        bool result = passes(parts.first());
        for (auto next = parts.begin() + 1; next != parts.end(); ++next)
            result = join(result, *next, &RecordTest::passes);
        return result;
    }

    [[nodiscard]] bool join(bool left, const sFormulaElement& right, Test test) const
    {
        switch (right.logic) {
        case LOGIC_OR:
            return left || (this->*test)(right);
        case LOGIC_OR_NOT:
            return left || !(this->*test)(right);
        case LOGIC_AND:
            return left && (this->*test)(right);
        case LOGIC_AND_NOT:
            return left && !(this->*test)(right);
        default:
            return left;
        }
    }

    [[nodiscard]] const ConditionTarget& targetOf(const sFormulaElement& condition, int fieldType) const
    {
        const QString& dateFormat = m_database.doc.curSettings.dateFormat;
        if (!condition.target || !condition.target->isFor(condition, fieldType, dateFormat, m_accentBlind))
            condition.target = std::make_shared<ConditionTarget>(condition, fieldType, dateFormat, m_accentBlind);
        return *condition.target;
    }

    const CDataFile& m_database;
    const slinedata& m_record;
    const bool m_accentBlind;
};

// A selection can hold as many values as there are items, so it is hashed once for all of them.
const QSet<QString>& selectedValues(int index, const sFieldDesc& field)
{
    struct Selection {
        QStringList list; // shared with the field's until that changes
        QSet<QString> values;
    };
    thread_local std::map<int, Selection> byField;
    Selection& known = byField[index];
    if (const QStringList& list = field.catSelection; !known.list.isSharedWith(list))
        known = {list, {list.begin(), list.end()}};
    return known.values;
}

bool isInSelection(const slinedata& record, int index, const sFieldDesc& field)
{
    const QSet<QString>& selected = selectedValues(index, field);
    if (field.type == FIELD_CATEGORY || field.type == FIELD_FIXED_CATEGORY) {
        const QString category = record.getString(index, field.type, field.key);
        return selected.contains(category) || (category.isEmpty() && selected.contains(kUncategorized));
    }
    if (field.type != FIELD_TAGS)
        return true;

    const QList<int> tags = record.getTags(index, field.type, field.key);
    if (tags.isEmpty())
        return selected.contains(kUncategorized);
    return std::any_of(tags.begin(), tags.end(), [&](int tag) {
        return tag >= 0 && tag < field.values.size() && selected.contains(field.values[tag]);
    });
}

// Those of the quick search or of the chosen saved filter; null when neither is active.
const QVector<sFormulaElement>* activeConditions(const sDocument& doc, const sViewState& view)
{
    const int active = view.activeFilter;
    if (active == sViewState::QuickSearch)
        return &view.quickSearch.conditions;
    if (active >= sViewState::FirstSavedFilter && active - sViewState::FirstSavedFilter < doc.filters.size())
        return &doc.filters[active - sViewState::FirstSavedFilter].conditions;
    return nullptr;
}

void addFieldsOf(const QVector<sFormulaElement>& conditions, QVector<int>& fields)
{
    for (const sFormulaElement& condition : conditions) {
        fields.append(condition.field);
        addFieldsOf(condition.subConditions, fields);
    }
}

} // namespace

ConditionTarget::ConditionTarget(const sFormulaElement& condition, int type, const QString& datePattern,
                                 bool accentBlind)
    : source(condition.text),
      fieldType(type),
      dateFormat(datePattern),
      folded(accentBlind),
      sensitivity(sensitivityOf(condition)),
      text(condition.text)
{
    // The condition's own `foldedText` is of no use here: that of a saved filter is often a plain copy.
    if (accentBlind)
        foldToAscii(text);
    if (sensitivity == Qt::CaseSensitive)
        matcher = QStringMatcher(text, sensitivity);
    else
        caseless = CaselessMatcher(text);
    number = numberOf(text, type, datePattern);
}

bool CDataFile::matchCondition(const sFormulaElement* condition, const slinedata* record) const
{
    return condition && record && RecordTest(*this, *record).passes(*condition);
}

bool CDataFile::matchFilter(const slinedata* record, const QVector<sFormulaElement>* conditions) const
{
    if (!record || !conditions || conditions->isEmpty())
        return true;
    const bool negated = conditions->first().logic == LOGIC_NEGATE_ALL;
    return RecordTest(*this, *record).passesAny(*conditions) != negated;
}

bool CDataFile::isInSelectedCategories(const slinedata* record) const
{
    if (record && doc.categoryFilterOn) {
        for (int index = 0; index < doc.fieldCount(); ++index) {
            const sFieldDesc& field = doc.docHeader[index];
            if (field.catFilter && !isInSelection(*record, index, field))
                return false;
        }
    }
    const QVector<sFormulaElement>* conditions = activeConditions(doc, viewState);
    return !conditions || matchFilter(record, conditions);
}

QVector<int> CDataFile::fieldsOfSelection() const
{
    QVector<int> fields;
    for (int index = 0; doc.categoryFilterOn && index < doc.fieldCount(); ++index) {
        if (doc.docHeader[index].catFilter)
            fields.append(index);
    }
    if (const QVector<sFormulaElement>* conditions = activeConditions(doc, viewState))
        addFieldsOf(*conditions, fields);
    return fields;
}

QVector<int> CDataFile::selectedRecordIndexes() const
{
    if (m_selectedIndexes)
        return *m_selectedIndexes;
    QVector<int> indexes;
    const QVector<int> fieldsRead = fieldsOfSelection();
    const auto itemAt = [this](std::size_t index) { return doc.records[index].get(); };
    for (int index = 0; index < doc.recordCount(); ++index) {
        prefetchAhead(itemAt, doc.records.size(), index, fieldsRead);
        if (const slinedata* record = doc.records[index].get(); record && isInSelectedCategories(record))
            indexes.append(index);
    }
    if (m_openSelectionPasses > 0)
        m_selectedIndexes = indexes;
    return indexes;
}

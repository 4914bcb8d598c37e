#include "database/model/Values.h"

#include "support/Text.h"

#include <QDateTime>
#include <QRandomGenerator>

#include <iterator>

namespace {

struct ValueKind {
    FieldValuePtr (*create)() = nullptr;
    void (*assign)(sFieldValue& target, const sFieldValue& source) = nullptr;
    void (*destroy)(sFieldValue* value) = nullptr;
};

template <typename Value>
constexpr ValueKind kKindOf = {
    []() -> FieldValuePtr { return std::make_unique<Value>(); },
    [](sFieldValue& target, const sFieldValue& source) {
        static_cast<Value&>(target) = static_cast<const Value&>(source);
    },
    [](sFieldValue* value) { delete static_cast<Value*>(value); },
};

// By type code.
constexpr ValueKind kKinds[] = {
    kKindOf<sNumberValue>,    kKindOf<sIntegerValue>,  kKindOf<sDateValue>,
    kKindOf<sStringValue>,    kKindOf<sTextValue>,     ValueKind(),
    kKindOf<sImageListValue>, kKindOf<sCategoryValue>, kKindOf<sFixedCategoryValue>,
    kKindOf<sTagsValue>,      kKindOf<sRatingValue>,   kKindOf<sIconValue>,
    kKindOf<sType12Value>,    kKindOf<sAuthorsValue>,  kKindOf<sFormulaValue>,
    kKindOf<sLocationValue>,  kKindOf<sTimeValue>,
};
static_assert(std::size(kKinds) == FIELD_TIME + 1);

} // namespace

void FieldValueDeleter::operator()(sFieldValue* value) const
{
    kKinds[value->type].destroy(value);
}

FieldValuePtr createFieldValue(int type, const QString& key)
{
    if (!fieldTypeHasValue(type))
        return nullptr;
    FieldValuePtr value = kKinds[type].create();
    value->name = key;
    return value;
}

FieldValuePtr cloneFieldValue(const sFieldValue* value)
{
    FieldValuePtr copy = value ? createFieldValue(value->type, value->name) : nullptr;
    assignFieldValue(copy.get(), value);
    return copy;
}

void assignFieldValue(sFieldValue* target, const sFieldValue* source)
{
    if (!target || !source || target->type != source->type)
        return;
    const QString name = target->name;
    kKinds[target->type].assign(*target, *source);
    target->name = name;
}

qint64 sIconValue::freshStamp()
{
    constexpr int kRandomShift = 24;
    return QDateTime::currentMSecsSinceEpoch() + (qint64(QRandomGenerator::global()->generate()) << kRandomShift);
}

void sStringValue::setSearchText(const QString& copy)
{
    m_searchText = copy;
    m_foldedFrom = QString();
}

void sStringValue::foldSearchText() const
{
    m_foldedFrom = text;
    m_searchText = text;
    foldToAscii(m_searchText);
}

QList<int> sImageListValue::numbers() const
{
    QList<int> result;
    result.reserve(entries.size());
    for (const sImageEntry& entry : entries)
        result.append(entry.number);
    return result;
}

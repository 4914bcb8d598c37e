#include "database/model/Record.h"

#include "database/DataFile.h"
#include "settings/Services.h"
#include "support/NumberText.h"
#include "support/PackedDate.h"
#include "support/Text.h"

#include <utility>

namespace {

template <typename Value, typename Record>
auto* find(Record* record, int hint, int type, const QString& key)
{
    return valueCast<Value>(record->findValue(hint, type, key));
}

// A member of the value found, else an empty one.
template <typename Value, typename Member>
Member get(const slinedata* record, Member Value::*member, int hint, int type, const QString& key)
{
    const Value* value = find<Value>(record, hint, type, key);
    return value ? value->*member : Member();
}

template <typename Value, typename Member>
void set(slinedata* record, Member Value::*member, const Member& content, int hint, int type, const QString& key)
{
    if (Value* value = find<Value>(record, hint, type, key))
        value->*member = content;
}

template <typename Value>
Value copyOrDefault(const slinedata* record, int hint, const QString& key)
{
    Value copy;
    copy.name = key;
    const Value* value = find<Value>(record, hint, copy.type, key);
    return value ? *value : copy;
}

template <typename List, typename Entry>
void replaceIfInside(List& list, int position, const Entry& entry)
{
    if (position >= 0 && position < list.size())
        list[position] = entry;
}

bool matches(const sFieldValue* value, int type, const QString& key)
{
    return value && value->type == type && (key.isEmpty() || value->name == key);
}

QString imageNames(const ImageEntries& entries)
{
    QStringList names;
    for (const sImageEntry& entry : entries)
        names.append(entry.name);
    return names.isEmpty() ? slinedata::kNoValue : names.join(QLatin1String(", "));
}

QString valueAsText(const sFieldValue* value, const QString& dateFormat)
{
    if (const auto* date = valueCast<sDateValue>(value))
        return formatPackedDate(date->value, dateFormat);
    if (const auto* integer = valueCast<sIntegerValue>(value); integer && integer->type != FIELD_ICON)
        return QString::number(integer->value);
    if (const auto* number = valueCast<sNumberValue>(value))
        return shownNumber(number->value);
    if (const auto* textual = valueCast<sTextualValue>(value))
        return textual->text;
    if (const auto* images = valueCast<sImageListValue>(value))
        return imageNames(images->entries);
    if (const auto* formula = valueCast<sFormulaValue>(value))
        return formula->textResult.isEmpty() ? shownNumber(formula->result) : formula->textResult;
    if (const auto* location = valueCast<sLocationValue>(value))
        return genMapUrl(location->latitude, location->longitude);
    return slinedata::kNoValue;
}

} // namespace

slinedata::slinedata(const slinedata& other)
    : modifiedTime(other.modifiedTime), staticId(other.staticId), id(other.id), isTemplate(other.isTemplate)
{
    values.reserve(other.values.size());
    for (const FieldValuePtr& value : other.values)
        values.push_back(cloneFieldValue(value.get()));
}

slinedata& slinedata::operator=(const slinedata& other)
{
    return *this = slinedata(other);
}

void slinedata::touch()
{
    modifiedTime = QDateTime::currentDateTimeUtc();
}

void slinedata::appendValue(FieldValuePtr value, const QString& key)
{
    values.emplace_back();
    setValueAt(valueCount() - 1, std::move(value), key);
}

void slinedata::setValueAt(int idx, FieldValuePtr value, const QString& key)
{
    if (!isValidIndex(idx))
        return;
    if (value)
        value->name = key;
    values[idx] = std::move(value);
}

bool slinedata::removeValueAt(int idx, int type, const QString& key)
{
    return isValidIndex(idx) && (!values[idx] || CDataFile::deleteValue(values[idx], type, key));
}

bool CDataFile::deleteValue(FieldValuePtr& value, int type, const QString& key)
{
    if (!matches(value.get(), type, key))
        return false;
    value.reset();
    return true;
}

void slinedata::freeValueAt(int idx)
{
    setValueAt(idx, nullptr, {});
}

const sFieldValue* slinedata::findValue(int hint, int type, const QString& key) const
{
    if (!isValidIndex(hint))
        return nullptr;
    int slot = hint;
    do {
        if (matches(values[slot].get(), type, key))
            return values[slot].get();
        slot = (slot + 1) % valueCount();
    } while (slot != hint);
    return nullptr;
}

sFieldValue* slinedata::findValue(int hint, int type, const QString& key)
{
    return const_cast<sFieldValue*>(std::as_const(*this).findValue(hint, type, key));
}

int slinedata::getInt(int hint, int type, const QString& key) const
{
    return get(this, &sIntegerValue::value, hint, type, key);
}

void slinedata::setInt(int hint, int value, int type, const QString& key)
{
    set(this, &sIntegerValue::value, value, hint, type, key);
}

double slinedata::getDouble(int hint, int type, const QString& key) const
{
    return type == FIELD_FORMULA ? get(this, &sFormulaValue::result, hint, type, key)
                                 : get(this, &sNumberValue::value, hint, type, key);
}

void slinedata::setNumber(int hint, double value, const QString& key)
{
    set(this, &sNumberValue::value, value, hint, FIELD_NUMBER, key);
}

QString slinedata::getString(int hint, int type, const QString& key) const
{
    return get(this, &sTextualValue::text, hint, type, key);
}

void slinedata::setText(int hint, const QString& text, int type, const QString& key)
{
    setString(hint, text, type, key);
    if (const auto* value = find<sStringValue>(this, hint, type, key))
        value->foldedText();
}

void slinedata::setString(int hint, const QString& text, int type, const QString& key)
{
    set(this, &sTextualValue::text, text, hint, type, key);
}

void slinedata::setCategory(int hint, const QString& text, const QString& key)
{
    setString(hint, text, FIELD_CATEGORY, key);
}

void slinedata::setFixedCategory(int hint, const QString& text, const QString& key)
{
    setString(hint, text, FIELD_FIXED_CATEGORY, key);
}

QString slinedata::getSearchText(int hint, int type, const QString& key) const
{
    const auto* value = find<sStringValue>(this, hint, type, key);
    return value ? value->searchText() : QString();
}

void slinedata::setSearchText(int hint, const QString& text, int type, const QString& key)
{
    if (auto* value = find<sStringValue>(this, hint, type, key))
        value->setSearchText(text);
}

void slinedata::setSearchTextFolded(int hint, const QString& text, int type, const QString& key)
{
    QString folded = text;
    foldToAscii(folded);
    setSearchText(hint, folded, type, key);
}

QList<int> slinedata::getTags(int hint, int type, const QString& key) const
{
    return get(this, &sTagsValue::tags, hint, type, key);
}

void slinedata::setTags(int hint, const QList<int>& tags, const QString& key)
{
    set(this, &sTagsValue::tags, tags, hint, FIELD_TAGS, key);
}

void slinedata::setTagAt(int hint, int position, int tag, const QString& key)
{
    if (auto* value = find<sTagsValue>(this, hint, FIELD_TAGS, key))
        replaceIfInside(value->tags, position, tag);
}

void slinedata::addTag(int hint, int tag, const QString& key)
{
    if (auto* value = find<sTagsValue>(this, hint, FIELD_TAGS, key))
        value->tags.append(tag);
}

QStringList slinedata::getAuthors(int hint, const QString& key) const
{
    return get(this, &sAuthorsValue::names, hint, FIELD_AUTHORS, key);
}

void slinedata::setAuthors(int hint, const QStringList& names, const QString& key)
{
    set(this, &sAuthorsValue::names, names, hint, FIELD_AUTHORS, key);
}

void slinedata::addAuthor(int hint, const QString& name, const QString& key)
{
    if (auto* value = find<sAuthorsValue>(this, hint, FIELD_AUTHORS, key))
        value->names.append(name);
}

ImageEntries slinedata::getImageList(int hint, const QString& key) const
{
    return get(this, &sImageListValue::entries, hint, FIELD_IMAGE_LIST, key);
}

void slinedata::setImageList(int hint, const ImageEntries& entries, const QString& key)
{
    set(this, &sImageListValue::entries, entries, hint, FIELD_IMAGE_LIST, key);
}

void slinedata::setImageAt(int hint, int i, const sImageEntry& entry, const QString& key)
{
    if (auto* value = find<sImageListValue>(this, hint, FIELD_IMAGE_LIST, key))
        replaceIfInside(value->entries, i, entry);
}

void slinedata::addImage(int hint, const sImageEntry& entry, const QString& key)
{
    if (auto* value = find<sImageListValue>(this, hint, FIELD_IMAGE_LIST, key))
        value->entries.append(entry);
}

void slinedata::setIconStamp(int hint, qint64 stamp, const QString& key)
{
    set(this, &sIconValue::stamp, stamp, hint, FIELD_ICON, key);
}

QList<QImage> slinedata::getIconImages(int hint, int type, const QString& key) const
{
    return get(this, &sIconValue::images, hint, type, key);
}

void slinedata::setIconValue(int hint, const sIconValue& icon, const QString& key)
{
    assignFieldValue(findValue(hint, FIELD_ICON, key), &icon);
}

QString slinedata::getFormulaText(int hint, const QString& key) const
{
    return get(this, &sFormulaValue::textResult, hint, FIELD_FORMULA, key);
}

QString slinedata::getFormulaScript(int hint, const QString& key) const
{
    return get(this, &sFormulaValue::script, hint, FIELD_FORMULA, key);
}

void slinedata::setFormulaScript(int hint, const QString& script, const QString& key)
{
    set(this, &sFormulaValue::script, script, hint, FIELD_FORMULA, key);
}

void slinedata::setFormulaValue(int hint, const sFormulaValue& formula, const QString& key)
{
    assignFieldValue(findValue(hint, FIELD_FORMULA, key), &formula);
}

void slinedata::setLocation(int hint, double latitude, double longitude, const QString& key)
{
    if (auto* value = find<sLocationValue>(this, hint, FIELD_LOCATION, key)) {
        value->latitude = latitude;
        value->longitude = longitude;
    }
}

void slinedata::setLocationValue(int hint, const sLocationValue& location, const QString& key)
{
    setLocation(hint, location.latitude, location.longitude, key);
}

sIconValue slinedata::copyIconValue(int hint, const QString& key) const
{
    return copyOrDefault<sIconValue>(this, hint, key);
}

sTagsValue slinedata::copyTagsValue(int hint, const QString& key) const
{
    return copyOrDefault<sTagsValue>(this, hint, key);
}

sStringValue slinedata::copyStringValue(int hint, const QString& key) const
{
    return copyOrDefault<sStringValue>(this, hint, key);
}

sLocationValue slinedata::getLocationValue(int hint, const QString& key) const
{
    return copyOrDefault<sLocationValue>(this, hint, key);
}

sFormulaValue slinedata::copyFormulaValue(int idx, const QString& key, bool* validIndex) const
{
    if (validIndex)
        *validIndex = isValidIndex(idx);
    return copyOrDefault<sFormulaValue>(this, idx, key);
}

sTimeValue slinedata::copyTimeValue(int idx, const QString& key) const
{
    return copyOrDefault<sTimeValue>(this, idx, key);
}

QString slinedata::getValueAsText(int idx, const CDataFile* database, bool fallbackToFirst) const
{
    const int slot = fallbackToFirst && !isValidIndex(idx) ? 0 : idx;
    return valueAsText(valueAt(slot), database ? database->doc.curSettings.dateFormat : sCurSettings().dateFormat);
}

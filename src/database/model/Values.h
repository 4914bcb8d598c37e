#pragma once

#include "database/model/FieldType.h"

#include <QImage>
#include <QList>
#include <QStringList>
#include <QVector>

#include <memory>

// The common start of every value of an item. Each kind says by `holds` which field types have its payload.
// A large collection has millions of values, so they carry no table of virtual functions: `type` does its work.
struct sFieldValue {
    static constexpr bool holds(int) { return true; }

    QString name; // the key of the field
    int type;     // fixed by the kind of value

protected:
    explicit sFieldValue(int fieldType) : type(fieldType) {}
    sFieldValue(const sFieldValue&) = default;
    sFieldValue& operator=(const sFieldValue&) = default;
    ~sFieldValue() = default;
};

// Deletes a value as the kind that its type names.
struct FieldValueDeleter {
    FieldValueDeleter() = default;
    // Lets the result of std::make_unique<sDateValue>() and the like become a FieldValuePtr.
    template <typename Value>
    FieldValueDeleter(std::default_delete<Value>)
    {
    }

    void operator()(sFieldValue* value) const;
};

using FieldValuePtr = std::unique_ptr<sFieldValue, FieldValueDeleter>;

// A value with its type's defaults; null for a type that has no values.
FieldValuePtr createFieldValue(int type, const QString& key);
FieldValuePtr cloneFieldValue(const sFieldValue* value);
// Copies the payload, not the name. Does nothing unless both are values of the same type.
void assignFieldValue(sFieldValue* target, const sFieldValue* source);

// The value as a `Value`; null when it is null or has another payload.
template <typename Value>
Value* valueCast(sFieldValue* value)
{
    return value && Value::holds(value->type) ? static_cast<Value*>(value) : nullptr;
}

template <typename Value>
const Value* valueCast(const sFieldValue* value)
{
    return value && Value::holds(value->type) ? static_cast<const Value*>(value) : nullptr;
}

// Makes `Base` the value of exactly one field type.
template <int Type, typename Base = sFieldValue>
struct sValueOf : Base {
    sValueOf() : Base(Type) {}
    static constexpr bool holds(int type) { return type == Type; }
};

struct sNumberValue : sValueOf<FIELD_NUMBER> {
    double value = 0;
};

// An Integer, and the payload of all values that are one int.
struct sIntegerValue : sFieldValue {
    sIntegerValue() : sFieldValue(FIELD_INTEGER) {}
    static constexpr bool holds(int type)
    {
        return type == FIELD_INTEGER || type == FIELD_DATE || type == FIELD_RATING || type == FIELD_ICON ||
               type == FIELD_TYPE12 || type == FIELD_TIME;
    }

    int value = 0;

protected:
    explicit sIntegerValue(int fieldType) : sFieldValue(fieldType) {}
};

// A packed date; a part that is not known is 0.
struct sDateValue : sValueOf<FIELD_DATE, sIntegerValue> {
    static constexpr int kDefault = 0x07D00101; // 2000-01-01
    sDateValue() { value = kDefault; }
};

// A packed time.
struct sTimeValue : sValueOf<FIELD_TIME, sIntegerValue> {
};

struct sRatingValue : sValueOf<FIELD_RATING, sIntegerValue> {
    static constexpr int kMaxStars = 5;
    sRatingValue() { value = 1; }
};

struct sType12Value : sValueOf<FIELD_TYPE12, sIntegerValue> {
    sType12Value() { value = -1; }
};

// `value` is the number of a picture in the image store, 0 for none.
struct sIconValue : sValueOf<FIELD_ICON, sIntegerValue> {
    // A stamp that differs from the earlier ones.
    static qint64 freshStamp();

    qint64 stamp = 0;     // changes when the thumbnails must be made again
    QList<QImage> images; // not stored
};

// The payload of String, Text, Category and Fixed Category values.
struct sTextualValue : sFieldValue {
    static constexpr bool holds(int type)
    {
        return type == FIELD_STRING || type == FIELD_TEXT || type == FIELD_CATEGORY || type == FIELD_FIXED_CATEGORY;
    }

    QString text;

protected:
    explicit sTextualValue(int fieldType) : sFieldValue(fieldType) {}
};

struct sCategoryValue : sValueOf<FIELD_CATEGORY, sTextualValue> {
};
struct sFixedCategoryValue : sValueOf<FIELD_FIXED_CATEGORY, sTextualValue> {
};

// A String, and the payload of a Text: the text and the copy of it that searches look at, which is not stored.
struct sStringValue : sTextualValue {
    sStringValue() : sTextualValue(FIELD_STRING) {}
    static constexpr bool holds(int type) { return type == FIELD_STRING || type == FIELD_TEXT; }

    const QString& searchText() const { return m_searchText; }
    void setSearchText(const QString& copy);

    // `text` folded to plain letters, which also becomes the search copy. Folds once per text, however it was set.
    const QString& foldedText() const
    {
        if (!m_foldedFrom.isSharedWith(text) || text.isEmpty())
            foldSearchText();
        return m_searchText;
    }

protected:
    explicit sStringValue(int fieldType) : sTextualValue(fieldType) {}

private:
    void foldSearchText() const;

    mutable QString m_searchText;
    mutable QString m_foldedFrom; // shares its data with `text` for as long as the search copy is that text folded
};

struct sTextValue : sValueOf<FIELD_TEXT, sStringValue> {
};

// One picture of an item or a person.
struct sImageEntry {
    int number = 0; // in the image store; 0 is no picture, -1 one that could not be stored
    QString name;

    bool operator==(const sImageEntry& other) const { return number == other.number && name == other.name; }
    bool operator!=(const sImageEntry& other) const { return !(*this == other); }
};
Q_DECLARE_TYPEINFO(sImageEntry, Q_MOVABLE_TYPE);

using ImageEntries = QVector<sImageEntry>;

struct sImageListValue : sValueOf<FIELD_IMAGE_LIST> {
    QList<int> numbers() const;

    ImageEntries entries;
};

struct sTagsValue : sValueOf<FIELD_TAGS> {
    QList<int> tags; // indexes into the field's `values`; may be out of range, -1 marks a deleted tag
};

struct sAuthorsValue : sValueOf<FIELD_AUTHORS> {
    QStringList names;
};

struct sFormulaValue : sValueOf<FIELD_FORMULA> {
    double result = 0;
    QString textResult;  // shown in place of `result` unless empty; not stored
    QString storedText;  // the result of a text formula
    QString script;      // this item's formula; empty follows the field's default
    int extraNumber = 0; // this and the next are only carried through load and save
    QString extraText;
};

struct sLocationValue : sValueOf<FIELD_LOCATION> {
    double latitude = 0;
    double longitude = 0;
};

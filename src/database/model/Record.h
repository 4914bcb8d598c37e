#pragma once

#include "database/model/Values.h"

#include <QDateTime>

#include <vector>

class CDataFile;

// One item: a value slot per field, in field order. A slot may be empty. The record owns its values, and a copy of
// it copies them (but not the picture files: see CDataFile::copyRecordValues).
//
// Typed accessors find their value by `findValue(hint, type, key)`; the hint is the field's index. When there is no
// such value a getter returns 0 or an empty result, and a setter does nothing.
struct slinedata {
    slinedata() = default;
    slinedata(const slinedata& other);
    slinedata(slinedata&&) = default;
    slinedata& operator=(const slinedata& other);
    slinedata& operator=(slinedata&&) = default;
    ~slinedata() = default;

    QDateTime modifiedTime;  // UTC
    quint64 staticId = 0;    // permanent; 0 until the item is given one
    int id = 0;              // unique while the database is open; not stored
    bool isTemplate = false; // the record holds the default values of new items; not stored
    std::vector<FieldValuePtr> values;

    // Sets `modifiedTime` to now.
    void touch();

    // Slots
    int valueCount() const { return int(values.size()); }
    bool isValidIndex(int idx) const { return idx >= 0 && idx < valueCount(); }
    sFieldValue* valueAt(int idx) { return isValidIndex(idx) ? values[idx].get() : nullptr; }
    const sFieldValue* valueAt(int idx) const { return isValidIndex(idx) ? values[idx].get() : nullptr; }
    bool hasValueAt(int idx) const { return valueAt(idx) != nullptr; }
    bool isFieldNull(int idx) const { return !hasValueAt(idx); }
    int valueType(int idx) const { return hasValueAt(idx) ? values[idx]->type : FIELD_INVALID; }

    // The value of exactly this slot, without a copy; null when there is none with that payload.
    template <typename Value>
    Value* valueAs(int idx)
    {
        return valueCast<Value>(valueAt(idx));
    }
    template <typename Value>
    const Value* valueAs(int idx) const
    {
        return valueCast<Value>(valueAt(idx));
    }

    void appendValue(FieldValuePtr value, const QString& key);
    // Replaces whatever an existing slot holds; null empties it.
    void setValueAt(int idx, FieldValuePtr value, const QString& key);
    void setValueList(std::vector<FieldValuePtr> list) { values = std::move(list); }
    void clearSlots() { values.clear(); }
    // Empties the slot if its value has the type and (when given) the key. True when the slot is empty afterwards.
    bool removeValueAt(int idx, int type, const QString& key = {});
    void freeValueAt(int idx);

    // The first value of the type and (when given) the key, from the hint on and then from the start. Null when the
    // hint is no slot.
    sFieldValue* findValue(int hint, int type, const QString& key = {});
    const sFieldValue* findValue(int hint, int type, const QString& key = {}) const;

    // Numbers, dates and times
    int getInt(int hint, int type, const QString& key = {}) const;
    void setInt(int hint, int value, int type, const QString& key = {});
    void setDate(int hint, int packed, const QString& key = {}) { setInt(hint, packed, FIELD_DATE, key); }
    void setTime(int hint, int packed, const QString& key = {}) { setInt(hint, packed, FIELD_TIME, key); }
    void setRating(int hint, int stars, const QString& key = {}) { setInt(hint, stars, FIELD_RATING, key); }
    // A Number's value or a Formula's result.
    double getDouble(int hint, int type, const QString& key = {}) const;
    void setNumber(int hint, double value, const QString& key = {});

    // Texts
    QString getString(int hint, int type, const QString& key = {}) const;
    // Sets the text and, of a String or Text, the folded search copy too.
    void setText(int hint, const QString& text, int type, const QString& key = {});
    // Sets the text alone; the search copy stays.
    void setString(int hint, const QString& text, int type, const QString& key = {});
    void setCategory(int hint, const QString& text, const QString& key = {});
    void setFixedCategory(int hint, const QString& text, const QString& key = {});
    QString getSearchText(int hint, int type, const QString& key = {}) const;
    void setSearchText(int hint, const QString& text, int type, const QString& key = {});
    void setSearchTextFolded(int hint, const QString& text, int type, const QString& key = {});

    // Tags
    QList<int> getTags(int hint, int type = FIELD_TAGS, const QString& key = {}) const;
    void setTags(int hint, const QList<int>& tags, const QString& key = {});
    void setTagAt(int hint, int position, int tag, const QString& key = {});
    void clearTags(int hint, const QString& key = {}) { setTags(hint, {}, key); }
    void addTag(int hint, int tag, const QString& key = {});

    // Authors
    QStringList getAuthors(int hint, const QString& key = {}) const;
    void setAuthors(int hint, const QStringList& names, const QString& key = {});
    QString getAuthorAt(int hint, int i, const QString& key = {}) const { return getAuthors(hint, key).value(i); }
    void addAuthor(int hint, const QString& name, const QString& key = {});

    // Pictures
    ImageEntries getImageList(int hint, const QString& key = {}) const;
    void setImageList(int hint, const ImageEntries& entries, const QString& key = {});
    int imageCount(int hint, const QString& key = {}) const { return getImageList(hint, key).size(); }
    sImageEntry getImageAt(int hint, int i, const QString& key = {}) const { return getImageList(hint, key).value(i); }
    void setImageAt(int hint, int i, const sImageEntry& entry, const QString& key = {});
    void clearImages(int hint, const QString& key = {}) { setImageList(hint, {}, key); }
    void addImage(int hint, const sImageEntry& entry, const QString& key = {});
    void setIconStamp(int hint, qint64 stamp, const QString& key = {});
    QList<QImage> getIconImages(int hint, int type = FIELD_ICON, const QString& key = {}) const;
    void setIconValue(int hint, const sIconValue& icon, const QString& key = {});

    // Formulas
    QString getFormulaText(int hint, const QString& key = {}) const;
    QString getFormulaScript(int hint, const QString& key = {}) const;
    void setFormulaScript(int hint, const QString& script, const QString& key = {});
    void setFormulaValue(int hint, const sFormulaValue& formula, const QString& key = {});

    // Locations
    void setLocation(int hint, double latitude, double longitude, const QString& key = {});
    void setLocationValue(int hint, const sLocationValue& location, const QString& key = {});

    // Copies to edit: the value found, else a default one named with the key.
    sIconValue copyIconValue(int hint, const QString& key = {}) const;
    sTagsValue copyTagsValue(int hint, const QString& key = {}) const;
    sStringValue copyStringValue(int hint, const QString& key = {}) const;
    sLocationValue getLocationValue(int hint, const QString& key = {}) const;
    sFormulaValue copyFormulaValue(int idx, const QString& key = {}, bool* validIndex = nullptr) const;
    sTimeValue copyTimeValue(int idx, const QString& key = {}) const;

    // A one-line text for lists and charts, or `kNoValue`. What views show is CDataFile::getFieldValueText.
    QString getValueAsText(int idx, const CDataFile* database, bool fallbackToFirst) const;
    static constexpr char kNoValue[] = "NO_VALUE";
};

#include "controller/MassEditing.h"

#include "database/model/Document.h"
#include "database/search/Categories.h"

#include <QSet>

#include <algorithm>

namespace {

bool takesPart(const sDocument& doc, int type)
{
    if (type == FIELD_AUTHORS)
        return doc.isBooksCollection();
    return fieldTypeHasValue(type) && type != FIELD_IMAGE_LIST && type != FIELD_ICON && type != FIELD_TYPE12;
}

bool holdEqualValues(const slinedata& left, const slinedata& right, int index, const sFieldDesc& field)
{
    const int type = field.type;
    const QString& key = field.key;
    switch (type) {
    case FIELD_NUMBER:
        return left.getDouble(index, type, key) == right.getDouble(index, type, key);
    case FIELD_TAGS:
        return left.getTags(index, type, key) == right.getTags(index, type, key);
    case FIELD_AUTHORS:
        return left.getAuthors(index, key) == right.getAuthors(index, key);
    case FIELD_FORMULA:
        return left.getFormulaScript(index, key) == right.getFormulaScript(index, key);
    case FIELD_LOCATION: {
        const sLocationValue here = left.getLocationValue(index, key);
        const sLocationValue there = right.getLocationValue(index, key);
        return here.latitude == there.latitude && here.longitude == there.longitude;
    }
    default:
        return sTextualValue::holds(type) ? left.getString(index, type, key) == right.getString(index, type, key)
                                          : left.getInt(index, type, key) == right.getInt(index, type, key);
    }
}

// What the form offers as the items' common value. Of a location, one coordinate in common is enough.
bool haveSameValue(const slinedata& left, const slinedata& right, int index, const sFieldDesc& field)
{
    if (field.type != FIELD_LOCATION)
        return holdEqualValues(left, right, index, field);
    const sLocationValue here = left.getLocationValue(index, field.key);
    const sLocationValue there = right.getLocationValue(index, field.key);
    return here.latitude == there.latitude || here.longitude == there.longitude;
}

void copyValue(const slinedata& source, slinedata& target, int index, const sFieldDesc& field)
{
    if (field.type == FIELD_FORMULA)
        target.setFormulaScript(index, source.getFormulaScript(index, field.key), field.key);
    else
        assignFieldValue(target.findValue(index, field.type, field.key),
                         source.findValue(index, field.type, field.key));
}

} // namespace

void fillCommonValues(slinedata& scratch, const sDocument& doc, const QVector<int>& indexes)
{
    if (indexes.isEmpty())
        return;
    const slinedata& first = *doc.recordAt(indexes.first());
    for (int index = 0; index < doc.fieldCount(); ++index) {
        const sFieldDesc& field = doc.docHeader.at(index);
        const auto agrees = [&](int item) { return haveSameValue(first, *doc.recordAt(item), index, field); };
        if (takesPart(doc, field.type) && std::all_of(indexes.cbegin() + 1, indexes.cend(), agrees))
            copyValue(first, scratch, index, field);
    }
}

int applyMassEdit(const slinedata& scratch, sDocument& doc, const QVector<int>& indexes)
{
    QSet<int> changed;
    for (int index = 0; index < doc.fieldCount(); ++index) {
        sFieldDesc& field = doc.docHeader[index];
        if (scratch.isFieldNull(index) || !takesPart(doc, field.type))
            continue;
        QSet<QString> replaced;
        for (const int item : indexes) {
            slinedata& record = *doc.recordAt(item);
            if (field.type == FIELD_CATEGORY)
                replaced.insert(record.getString(index, field.type, field.key));
            if (!holdEqualValues(scratch, record, index, field))
                changed.insert(item);
            copyValue(scratch, record, index, field);
        }
        QStringList texts(replaced.cbegin(), replaced.cend());
        texts.sort(); // an order that does not change from run to run
        keepOnCategoryList(field, texts);
    }
    return changed.size();
}

#include "views/grid/SortKey.h"

#include <QDate>
#include <QStringList>
#include <QVariant>
#include <QtNumeric>

#include <algorithm>

SortKey::SortKey(const QVariant& value)
{
    switch (value.userType()) {
    case QMetaType::QStringList:
        text = value.toStringList().value(0);
        break;
    case QMetaType::QDate:
        number = double(value.toDate().toJulianDay());
        isNumber = true;
        break;
    case QMetaType::QString:
        // Both forms are kept, because a Formula column can mix numbers and texts.
        text = value.toString();
        numberUnread = true;
        break;
    default:
        text = value.toString();
        setNumber(value.toDouble());
        isNumber = value.userType() == QMetaType::Int || value.userType() == QMetaType::Double;
    }
    for (int i = 0; i < kUnitsAtStart; ++i) {
        quint64& word = textStart[i / kUnitsPerWord];
        word = word << kUnitBits | (i < text.size() ? text.at(i).unicode() : 0);
    }
}

void SortKey::setNumber(double value)
{
    // The result of 0 / 0 is neither less nor more than any number, and would leave the rows around it unsorted.
    number = qIsNaN(value) ? -qInf() : value;
}

void prepareForComparison(std::vector<SortKey>& keys)
{
    if (std::none_of(keys.cbegin(), keys.cend(), [](const SortKey& key) { return key.isNumber; }))
        return;
    for (SortKey& key : keys) {
        if (std::exchange(key.numberUnread, false))
            key.setNumber(key.text.toDouble());
    }
}

bool SortKey::canHold(const QVariant& value)
{
    const int type = value.userType();
    return type == QMetaType::QString || type == QMetaType::QStringList || type == QMetaType::Int ||
           type == QMetaType::Double || type == QMetaType::QDate;
}

#include "views/grid/SortKey.h"

#include <QDate>
#include <QStringList>
#include <QVariant>
#include <QtNumeric>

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
    default:
        // Both forms are kept, because a Formula column can mix numbers and texts.
        text = value.toString();
        number = value.toDouble();
        // The result of 0 / 0 is neither less nor more than any number, and would leave the rows around it unsorted.
        if (qIsNaN(number))
            number = -qInf();
        isNumber = value.userType() == QMetaType::Int || value.userType() == QMetaType::Double;
    }
}

bool SortKey::canHold(const QVariant& value)
{
    const int type = value.userType();
    return type == QMetaType::QString || type == QMetaType::QStringList || type == QMetaType::Int ||
           type == QMetaType::Double || type == QMetaType::QDate;
}

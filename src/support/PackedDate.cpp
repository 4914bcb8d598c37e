#include "support/PackedDate.h"

#include <QVector>

namespace {

void appendDatePart(QString& text, int value, int digits)
{
    if (value <= 0)
        text += QLatin1Char('-');
    if (value != 0)
        text += QString::number(qAbs(qint64{value})).rightJustified(digits, QLatin1Char('0'));
}

} // namespace

int packDate(QDate date)
{
    return date.isValid() ? packDate(date.year(), date.month(), date.day()) : 0;
}

int packTime(QTime time)
{
    return time.isValid() ? packTime(time.hour(), time.minute(), time.second()) : 0;
}

QDate unpackDate(int date)
{
    return {packedYear(date), packedMonth(date), packedDay(date)};
}

QTime unpackTime(int time)
{
    return {packedHour(time), packedMinute(time), packedSecond(time)};
}

QString formatDate(int year, int month, int day, const QString& pattern)
{
    const QString used = pattern.count(QLatin1Char('/')) == 2 ? pattern.toUpper() : QStringLiteral("YYYY/MM/DD");
    const QVector<QStringRef> parts = used.splitRef(QLatin1Char('/'));

    QString text;
    for (int i = 0; i < parts.size(); ++i) {
        const QStringRef& part = parts[i];
        if (part.size() != 2 && part.size() != 4)
            continue;
        if (i > 0)
            text += QLatin1Char('/');
        if (part == QLatin1String("YYYY"))
            appendDatePart(text, year, 4);
        else if (part == QLatin1String("MM"))
            appendDatePart(text, month, 2);
        else if (part == QLatin1String("DD"))
            appendDatePart(text, day, 2);
    }
    return text;
}

QString formatPackedDate(int date, const QString& pattern)
{
    return formatDate(packedYear(date), packedMonth(date), packedDay(date), pattern);
}

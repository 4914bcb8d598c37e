#pragma once

#include <QDate>
#include <QString>
#include <QTime>

// Dates and times as databases store them, in one integer each. Any part of a date may be 0 for "unknown", and the
// year may be negative, so not every packed date is a QDate.

constexpr int packDate(int year, int month, int day)
{
    return static_cast<int>(static_cast<unsigned>(year) << 16 | (month & 0xFF) << 8 | (day & 0xFF));
}

constexpr int packedYear(int date)
{
    return date >> 16;
}

constexpr int packedMonth(int date)
{
    return (date >> 8) & 0xFF;
}

constexpr int packedDay(int date)
{
    return date & 0xFF;
}

constexpr int packTime(int hour, int minute, int second)
{
    return packDate(hour, minute, second);
}

constexpr int packedHour(int time)
{
    return packedYear(time);
}

constexpr int packedMinute(int time)
{
    return packedMonth(time);
}

constexpr int packedSecond(int time)
{
    return packedDay(time);
}

// An invalid date or time packs to 0.
[[nodiscard]] int packDate(QDate date);
[[nodiscard]] int packTime(QTime time);

// Invalid when a part is unknown or out of range.
[[nodiscard]] QDate unpackDate(int date);
[[nodiscard]] QTime unpackTime(int time);

// Writes the date by a pattern of three parts such as "DD/MM/YYYY", an unknown part as "-". Any other pattern counts
// as "YYYY/MM/DD".
[[nodiscard]] QString formatDate(int year, int month, int day, const QString& pattern);
[[nodiscard]] QString formatPackedDate(int date, const QString& pattern);

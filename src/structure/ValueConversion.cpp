#include "structure/ValueConversion.h"

#include "editing/fields/DateText.h"
#include "support/PackedDate.h"

#include <cmath>
#include <limits>
#include <optional>

namespace {

constexpr int kNumberDigits = 15; // all that a double holds for certain
constexpr QChar kDateSeparator = u'.';

struct Content {
    QString text;
    QString searchText;
    double number = 0;
};

// "nan" and "inf" are words here, though QString reads them as numbers.
double numberIn(const QStringRef& text)
{
    const double number = text.toDouble();
    return std::isfinite(number) ? number : 0;
}

QString numberText(double number)
{
    return QString::number(number, 'g', kNumberDigits);
}

int roundedHalfUp(double number)
{
    using Limits = std::numeric_limits<int>;
    const double rounded = std::floor(number + 0.5);
    return rounded >= Limits::min() && rounded <= Limits::max() ? int(rounded) : 0;
}

// Dates and times are read by hand: Qt's parser takes seconds for a large collection, and knows no missing parts.
std::optional<int> digitsIn(const QStringRef& text, int count)
{
    const auto isDigit = [](QChar c) { return c >= u'0' && c <= u'9'; };
    if (text.size() != count || !std::all_of(text.begin(), text.end(), isDigit))
        return std::nullopt;
    return text.toInt();
}

// 0 for a missing part.
std::optional<int> datePartIn(const QStringRef& block, int digits, bool mayBeNegative = false)
{
    if (block == DateBlocks::kMissing)
        return 0;
    const bool negative = mayBeNegative && block.startsWith(u'-');
    const int part = digitsIn(block.mid(negative ? 1 : 0), digits).value_or(0);
    if (part == 0)
        return std::nullopt;
    return negative ? -part : part;
}

// "05.03.2021", or "-.-.1985" with missing parts.
QString dateText(int packed)
{
    if (packed == 0 || !PartialDate::unpacked(packed).isPossible())
        return {};
    return formatPackedDate(packed, QStringLiteral("DD/MM/YYYY")).replace(DateBlocks::kSeparator, kDateSeparator);
}

int dateIn(const QString& text)
{
    const QVector<QStringRef> blocks = text.splitRef(kDateSeparator);
    if (blocks.size() != DateBlocks::kCount)
        return 0;
    const std::optional<int> day = datePartIn(blocks[0], 2);
    const std::optional<int> month = datePartIn(blocks[1], 2);
    const std::optional<int> year = datePartIn(blocks[2], 4, true);
    if (!day || !month || !year)
        return 0;
    const PartialDate date{*year, *month, *day};
    return date.isPossible() ? date.packed() : 0;
}

QString timeText(int packed)
{
    const QTime time = unpackTime(packed);
    return time.isValid() ? QString::asprintf("%02d:%02d", time.hour(), time.minute()) : QString();
}

int timeIn(const QString& text)
{
    const QVector<QStringRef> blocks = text.splitRef(u':');
    if (blocks.size() != 2)
        return 0;
    return packTime(QTime(digitsIn(blocks[0], 2).value_or(-1), digitsIn(blocks[1], 2).value_or(-1)));
}

Content textualContent(const sTextualValue& value, bool keepFoldedCopy)
{
    Content content{value.text, {}, numberIn(&value.text)};
    if (const auto* string = valueCast<sStringValue>(&value))
        content.searchText = keepFoldedCopy ? string->searchText() : string->text;
    return content;
}

// A formula that has no script, or whose arithmetic failed, shows "undefined" or "nan": nothing to keep for good.
Content formulaContent(const sFormulaValue& value)
{
    const bool hasNumber = std::isfinite(value.result);
    if (value.textResult.isEmpty())
        return hasNumber ? Content{numberText(value.result), {}, value.result} : Content();
    if (value.textResult == QLatin1String("undefined"))
        return {};
    return {value.textResult, {}, hasNumber ? value.result : 0};
}

Content contentOf(const sFieldValue* value, bool keepFoldedCopy)
{
    if (const auto* textual = valueCast<sTextualValue>(value))
        return textualContent(*textual, keepFoldedCopy);
    if (const auto* number = valueCast<sNumberValue>(value))
        return {numberText(number->value), {}, number->value};
    if (const auto* formula = valueCast<sFormulaValue>(value))
        return formulaContent(*formula);
    if (const auto* date = valueCast<sDateValue>(value))
        return {dateText(date->value), {}, 0};
    if (const auto* time = valueCast<sTimeValue>(value))
        return {timeText(time->value), {}, 0};
    if (const auto* place = valueCast<sLocationValue>(value))
        return {QString::number(place->latitude) + u' ' + QString::number(place->longitude), {}, 0};
    if (const auto* integer = valueCast<sIntegerValue>(value); integer && integer->type == FIELD_INTEGER)
        return {QString::number(integer->value), {}, double(integer->value)};
    return {};
}

void fill(sFieldValue* value, const Content& content)
{
    if (auto* textual = valueCast<sTextualValue>(value)) {
        textual->text = content.text;
        if (auto* string = valueCast<sStringValue>(value))
            string->setSearchText(content.searchText);
    } else if (auto* number = valueCast<sNumberValue>(value)) {
        number->value = content.number;
    } else if (auto* date = valueCast<sDateValue>(value)) {
        date->value = dateIn(content.text);
    } else if (auto* time = valueCast<sTimeValue>(value)) {
        time->value = timeIn(content.text);
    } else if (auto* place = valueCast<sLocationValue>(value)) {
        if (const QVector<QStringRef> parts = content.text.splitRef(u' ', Qt::SkipEmptyParts); parts.size() >= 2) {
            place->latitude = numberIn(parts[0]);
            place->longitude = numberIn(parts[1]);
        }
    } else if (auto* integer = valueCast<sIntegerValue>(value); integer && integer->type == FIELD_INTEGER) {
        integer->value = roundedHalfUp(content.number);
    }
}

} // namespace

FieldValuePtr convertValue(const sFieldValue* value, int newType, const QString& key, bool keepFoldedCopy)
{
    FieldValuePtr converted = createFieldValue(newType, key);
    fill(converted.get(), contentOf(value, keepFoldedCopy));
    return converted;
}

#include "reports/csv/CsvValues.h"

#include "database/model/Values.h"
#include "support/NumberText.h"
#include "support/PackedDate.h"

#include <QVector>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr int kLastMonth = 12;
constexpr int kLastDay = 31;
constexpr int kLastYear = std::numeric_limits<qint16>::max(); // what a packed date has room for
constexpr int kDateParts = 3;

bool isDigit(QChar character)
{
    return character >= '0' && character <= '9';
}

std::optional<double> finiteNumber(const QStringRef& text)
{
    bool ok = false;
    const double number = text.toDouble(&ok);
    return ok && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

// Whether a minus sign stands directly before `position`. After a letter or a digit it is a hyphen.
bool hasSignBefore(const QString& text, int position)
{
    return position > 0 && text[position - 1] == '-' && (position == 1 || !text[position - 2].isLetterOrNumber());
}

struct DatePart {
    int value = 0; // stops growing beyond every valid year
    bool hasDigits = false;
    bool negative = false;
};

QVector<DatePart> datePartsOf(const QString& text)
{
    constexpr int kDecimal = 10;
    QVector<DatePart> parts(1);
    for (int i = 0; i < text.size(); ++i) {
        if (isDigit(text[i])) {
            DatePart& part = parts.last();
            if (!std::exchange(part.hasDigits, true))
                part.negative = hasSignBefore(text, i);
            part.value = std::min(part.value * kDecimal + text[i].digitValue(), kLastYear + 1);
        } else if (QLatin1String(".,/\\;").contains(text[i])) {
            parts.append(DatePart());
        }
    }
    return parts;
}

} // namespace

double numberOfCell(const QString& text)
{
    return readNumber(text).value;
}

int integerOfCell(const QString& text)
{
    using Limits = std::numeric_limits<int>;
    return int(std::clamp<double>(numberOfCell(text), Limits::min(), Limits::max()));
}

int ratingOfCell(const QString& text)
{
    bool isNumber = false;
    const qint64 number = text.toLongLong(&isNumber);
    return int(std::clamp<qint64>(isNumber ? number : text.size() - text.count(' '), 0, sRatingValue::kMaxStars));
}

std::optional<int> dateOfCell(const QString& text, const QString& pattern)
{
    const QVector<DatePart> parts = datePartsOf(text);
    const QVector<QStringRef> names = pattern.splitRef('/');
    if (parts.size() != kDateParts || names.size() != kDateParts)
        return std::nullopt;

    const auto partNamed = [&](const char* name) {
        for (int i = 0; i < kDateParts; ++i) {
            if (names[i].compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
                return parts[i];
        }
        return DatePart();
    };
    const DatePart year = partNamed("YYYY");
    const int month = partNamed("MM").value;
    const int day = partNamed("DD").value;
    if (year.value > kLastYear || month > kLastMonth || day > kLastDay)
        return std::nullopt;
    return packDate(year.negative ? -year.value : year.value, month, day);
}

std::optional<int> timeOfCell(const QString& text)
{
    // By hand, because QTime::fromString parses its pattern anew for every cell.
    if (text.size() != QLatin1String("HH:mm").size() || text[2] != ':' ||
        std::count_if(text.begin(), text.end(), isDigit) != text.size() - 1)
        return std::nullopt;
    const QTime time(text.leftRef(2).toInt(), text.rightRef(2).toInt());
    return time.isValid() ? std::optional(packTime(time)) : std::nullopt;
}

std::optional<std::pair<double, double>> locationOfCell(const QString& text)
{
    // The exported form comes first, since it may hold exponents.
    if (const int cut = text.indexOf(';'); cut > 0) {
        const std::optional<double> latitude = finiteNumber(text.leftRef(cut));
        const std::optional<double> longitude = finiteNumber(text.midRef(cut + 1));
        if (latitude && longitude)
            return std::pair(*latitude, *longitude);
    }

    QVector<double> numbers;
    for (int end = 0; end < text.size() && numbers.size() < 2; ++end) {
        const int start = end;
        while (end < text.size() && (isDigit(text[end]) || text[end] == '.'))
            ++end;
        if (end > start) {
            const double number = finiteNumber(text.midRef(start, end - start)).value_or(0);
            numbers.append(hasSignBefore(text, start) ? -number : number);
        }
    }
    return numbers.size() == 2 ? std::optional(std::pair(numbers[0], numbers[1])) : std::nullopt;
}

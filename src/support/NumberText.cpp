#include "support/NumberText.h"

#include <QVector>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr int kDigitsPerGroup = 3;
constexpr int kShownDigits = 15;
constexpr double kFirstWithExponent = 1e15;

bool isDigit(QChar character)
{
    return character >= '0' && character <= '9';
}

bool isMark(QChar character)
{
    return character == '.' || character == ',';
}

// Besides the marks, what may set groups of thousands apart.
bool isGroupSeparator(QChar character)
{
    static const QString separators = QStringLiteral(" '`\u00A0\u2019\u202F");
    return separators.contains(character);
}

std::optional<double> finiteNumber(const QString& text)
{
    bool ok = false;
    const double number = text.toDouble(&ok);
    return ok && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

// "-$5" is negative, "A-5" is not.
bool hasSignBeforeDigits(const QString& text)
{
    for (int i = 0; i < text.size() && !isDigit(text[i]); ++i) {
        if (text[i] == '-' && (i == 0 || !text[i - 1].isLetter()))
            return true;
    }
    return false;
}

// Whether the characters from `first` to `last`, which are digits, fit one number whose decimal mark is at
// `decimalMark` and whose groups of thousands are set apart by one kind of separator.
bool isOneNumber(const QString& text, int first, int last, int decimalMark)
{
    QVector<int> separators;
    for (int i = first; i <= last; ++i) {
        if (isDigit(text[i]))
            continue;
        if (!isMark(text[i]) && !isGroupSeparator(text[i]))
            return false;
        if (!separators.isEmpty() && separators.last() == i - 1)
            return false;
        separators.append(i);
    }
    if (decimalMark >= 0 && (decimalMark < first || decimalMark > last))
        return false; // the reading would put the decimal point where no one meant it

    separators.removeOne(decimalMark);
    if (separators.isEmpty()) // a lone mark after one to three digits may as well group thousands
        return decimalMark < 0 || last - decimalMark != kDigitsPerGroup || decimalMark - first > kDigitsPerGroup ||
               text[first] == '0';

    const QChar separator = text[separators.first()];
    if (separators.first() - first > kDigitsPerGroup || (decimalMark >= 0 && text[decimalMark] == separator))
        return false;
    const int end = decimalMark >= 0 ? decimalMark : last + 1;
    for (int k = 0; k < separators.size(); ++k) {
        const int next = k + 1 < separators.size() ? separators[k + 1] : end;
        if (text[separators[k]] != separator || next - separators[k] - 1 != kDigitsPerGroup)
            return false;
    }
    return true;
}

} // namespace

NumberReading readNumber(const QString& text)
{
    if (const std::optional<double> whole = finiteNumber(text))
        return {*whole, true};

    const int decimalMark = std::max(text.lastIndexOf('.'), text.lastIndexOf(','));
    QString digits;
    int first = -1;
    int last = -1;
    for (int i = 0; i < text.size(); ++i) {
        if (i == decimalMark) {
            digits += '.';
        } else if (isDigit(text[i])) {
            digits += text[i];
            last = i;
            if (first < 0)
                first = i;
        }
    }
    const double number = finiteNumber(digits).value_or(0);
    return {number != 0 && hasSignBeforeDigits(text) ? -number : number,
            first >= 0 && isOneNumber(text, first, last, decimalMark)};
}

std::optional<double> numberInBox(const QString& text)
{
    const QString typed = text.trimmed();
    if (typed.isEmpty())
        return 0.0;
    const NumberReading reading = readNumber(typed);
    return reading.isCertain ? std::optional(reading.value) : std::nullopt;
}

std::optional<int> integerInBox(const QString& text)
{
    using Limits = std::numeric_limits<int>;
    const std::optional<double> number = numberInBox(text);
    if (!number || std::trunc(*number) != *number || *number < Limits::min() || *number > Limits::max())
        return std::nullopt;
    return int(*number);
}

QString shownNumber(double number)
{
    if (number == 0)
        return QStringLiteral("0"); // also for -0
    if (!std::isfinite(number) || std::abs(number) >= kFirstWithExponent)
        return QString::number(number, 'g', kShownDigits);
    // 'g' would write small numbers with an exponent too.
    const int decimals = std::max(0, kShownDigits - 1 - int(std::floor(std::log10(std::abs(number)))));
    QString text = QString::number(number, 'f', decimals);
    if (text.contains('.')) {
        while (text.endsWith('0'))
            text.chop(1);
        if (text.endsWith('.'))
            text.chop(1);
    }
    return text;
}

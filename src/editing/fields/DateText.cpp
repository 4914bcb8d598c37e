#include "editing/fields/DateText.h"

#include "support/PackedDate.h"

namespace {

constexpr int kMaxMonth = 12;
constexpr int kMaxDay = 31;
constexpr int kMaxSteppedYear = 9998;
constexpr int kMaxPastedYear = 7999;

} // namespace

PartialDate PartialDate::unpacked(int packed)
{
    return {packedYear(packed), packedMonth(packed), packedDay(packed)};
}

int PartialDate::packed() const
{
    return packDate(year, month, day);
}

QDate PartialDate::withPlaceholders() const
{
    constexpr PartialDate other = placeholders();
    return {year ? year : other.year, month ? month : other.month, day ? day : other.day};
}

PartialDate PartialDate::withDayInMonth() const
{
    const QDate first = PartialDate{year, month, 0}.withPlaceholders();
    return {year, month, first.isValid() ? qMin(day, first.daysInMonth()) : day};
}

int PartialDate::stepLimit(DatePart part) const
{
    if (part == DatePart::Day)
        return QDate(year, month, 1).daysInMonth();
    return part == DatePart::Month ? kMaxMonth : kMaxSteppedYear;
}

int DateBlocks::start(int block) const
{
    return block > 0 ? end(block - 1) + 1 : 0;
}

int DateBlocks::blockAt(int position) const
{
    int block = 0;
    while (block < kCount - 1 && position > end(block))
        ++block;
    return block;
}

QString DateBlocks::replaced(int block, const QString& replacement) const
{
    QStringList blocks = m_blocks;
    blocks.replace(block, replacement);
    return blocks.join(kSeparator);
}

std::optional<DateFormat> DateFormat::fromPattern(const QString& pattern)
{
    const QStringList names{"yyyy", "mm", "dd"}; // as DatePart
    const QStringList given = pattern.toLower().split(DateBlocks::kSeparator);
    if (!std::is_permutation(names.begin(), names.end(), given.begin(), given.end()))
        return std::nullopt;

    DateFormat format;
    format.m_pattern = pattern;
    std::transform(given.begin(), given.end(), format.m_order.begin(),
                   [&names](const QString& name) { return DatePart(names.indexOf(name)); });
    return format;
}

QString DateFormat::text(const PartialDate& date) const
{
    return formatDate(date.year, date.month, date.day, m_pattern);
}

DateFormat::Reading DateFormat::read(const QString& text) const
{
    const DateBlocks blocks(text);
    if (!blocks.isWhole())
        return {};

    PartialDate date;
    bool blank = false;
    for (int block = 0; block < DateBlocks::kCount; ++block) {
        const QString digits = blocks.text(block);
        if (digits == DateBlocks::kMissing)
            continue;
        bool isNumber = false;
        const int value = digits.toInt(&isNumber);
        if (!isNumber && !digits.isEmpty())
            return {};
        blank = blank || value == 0;
        date[partOf(block)] = value;
    }

    const auto within = [](int value, int least, int most) { return value >= least && value <= most; };
    if (!within(date.year, -kMaxYear, kMaxYear) || !within(date.month, 0, kMaxMonth) || !within(date.day, 0, kMaxDay))
        return {Verdict::Refused, date};
    if (blank)
        return {Verdict::Blank, date};
    return {date.isPossible() ? Verdict::Date : Verdict::NoSuchDay, date};
}

std::optional<PartialDate> DateFormat::readPasted(const QString& text) const
{
    PartialDate date = read(text).date;
    if (std::min({date.year, date.month, date.day}) < 1 || date.month > kMaxMonth ||
        qMax(date.year, date.day) > kMaxYear)
        return std::nullopt;
    date.year = qMin(date.year, kMaxPastedYear);
    return date.withDayInMonth();
}

bool DateFormat::isComplete(DatePart part, const QString& digits)
{
    const int value = digits.toInt();
    if (part == DatePart::Year)
        return value > kMaxYear / 10;
    const int maximum = part == DatePart::Month ? kMaxMonth : kMaxDay;
    return value > maximum / 10 || (value > 0 && digits.size() > 1);
}

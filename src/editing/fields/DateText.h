#pragma once

#include <QDate>
#include <QStringList>

#include <array>
#include <optional>

// The text side of the date editor.

enum class DatePart { Year, Month, Day };

// A date in which 0 stands for a missing part.
struct PartialDate {
    static constexpr PartialDate placeholders() { return {2000, 1, 1}; }
    [[nodiscard]] static PartialDate unpacked(int packed);

    [[nodiscard]] int packed() const;
    // Invalid when the parts that are there make no date.
    [[nodiscard]] QDate withPlaceholders() const;
    [[nodiscard]] bool isPossible() const { return withPlaceholders().isValid(); }
    // With a day beyond the end of the month cut to its last day.
    [[nodiscard]] PartialDate withDayInMonth() const;
    // The value up to which the Up key raises a part.
    [[nodiscard]] int stepLimit(DatePart part) const;

    int& operator[](DatePart part) { return part == DatePart::Year ? year : part == DatePart::Month ? month : day; }

    int year = 0;
    int month = 0;
    int day = 0;
};

// A text cut at its slashes. A cursor position next to a slash belongs to the block on its own side.
class DateBlocks
{
public:
    static constexpr int kCount = 3;
    static constexpr QChar kSeparator = u'/';
    static constexpr QChar kMissing = u'-';

    explicit DateBlocks(const QString& text) : m_blocks(text.split(kSeparator)) {}

    [[nodiscard]] bool isWhole() const { return m_blocks.size() == kCount; }
    [[nodiscard]] QString text(int block) const { return m_blocks.value(block); }
    [[nodiscard]] int start(int block) const;
    [[nodiscard]] int end(int block) const { return start(block) + text(block).size(); }
    [[nodiscard]] int blockAt(int position) const;
    // The whole text with one block replaced.
    [[nodiscard]] QString replaced(int block, const QString& replacement) const;

private:
    QStringList m_blocks;
};

// The order in which the parts of a date are shown.
class DateFormat
{
public:
    enum class Verdict {
        Date,
        NoSuchDay, // every part is in range, but the month is too short
        Blank,     // a block is empty or 0
        Refused,
    };
    struct Reading {
        Verdict verdict = Verdict::Refused;
        PartialDate date;
    };

    // Nothing unless the pattern is "yyyy", "MM" and "dd" between slashes, in any order and letter case.
    [[nodiscard]] static std::optional<DateFormat> fromPattern(const QString& pattern);

    [[nodiscard]] DatePart partOf(int block) const { return m_order.at(size_t(block)); }
    [[nodiscard]] QString text(const PartialDate& date) const;
    [[nodiscard]] Reading read(const QString& text) const;
    // The nearest date to a pasted text; nothing when a part is missing or far out of range.
    [[nodiscard]] std::optional<PartialDate> readPasted(const QString& text) const;

    // Whether no further digit can follow those of a block.
    [[nodiscard]] static bool isComplete(DatePart part, const QString& digits);

    static constexpr int kMaxYear = 9999;

private:
    QString m_pattern = QStringLiteral("yyyy/MM/dd");
    std::array<DatePart, DateBlocks::kCount> m_order{DatePart::Year, DatePart::Month, DatePart::Day};
};

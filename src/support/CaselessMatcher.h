#pragma once

#include <QString>
#include <QStringMatcher>

#include <array>
#include <cstdint>
#include <vector>

// Finds a text in any letter case, with exactly the results of a case-insensitive QStringMatcher, but with the
// folding of each code unit looked up in a table. Searching all fields of many items does little else.
class CaselessMatcher
{
public:
    CaselessMatcher() = default;
    explicit CaselessMatcher(const QString& pattern);

    [[nodiscard]] bool isIn(QStringView text) const;
    // Whether it is in the text as foldToAscii would leave it, mostly without making that copy. The pattern is to be
    // folded so too.
    [[nodiscard]] bool isInFoldedToAscii(QStringView text) const;

private:
    // Code units side by side, compared in one step where the processor can.
    static constexpr int kLanes = 8;
    using Lanes = std::uint16_t __attribute__((vector_size(kLanes * sizeof(std::uint16_t))));
    using Mask = decltype(Lanes() == Lanes()); // all bits set in the lanes where a comparison holds
    // No unit has more spellings than four in any case: Greek theta has four.
    static constexpr int kMaxSpellings = 4;

    // The code units that fold to one unit of the pattern, the last repeated where there are fewer.
    struct Spellings {
        std::array<Lanes, kMaxSpellings> units{};

        [[nodiscard]] bool set(const std::vector<char16_t>& spellings);
        // Set where the unit of the text at that lane is one of them, or with `orPastAscii` beyond ASCII.
        [[nodiscard]] Mask in(const QChar* text, bool orPastAscii) const;
    };

    [[nodiscard]] static bool isPureAscii(QStringView text);
    [[nodiscard]] bool scan(QStringView text, const Spellings& first, const Spellings& last, const char16_t* fold,
                            bool pastAsciiMayMatch) const;
    [[nodiscard]] bool matchesAt(const QChar* start, const char16_t* fold) const;

    QString m_folded;             // empty when the Qt matcher runs: for a pattern holding a surrogate
    QStringMatcher m_unicodeCase; // folds whole characters
    // The first and the last unit of a candidate are tested for many starts at once, the others only at candidates.
    Spellings m_first;
    Spellings m_last;
    // The same in a text that foldToAscii changes, as far as ASCII goes: any unit beyond it may fold to any.
    Spellings m_firstAscii;
    Spellings m_lastAscii;
    bool m_foldsInPlace = false; // false when those are too many, or the Qt matcher runs
};

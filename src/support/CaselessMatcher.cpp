#include "support/CaselessMatcher.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace {

constexpr int kCodeUnits = 0x10000;

// The folded form of every code unit. A surrogate stands for itself: a pattern without surrogates cannot match one
// either way, as its folded units are neither surrogates nor beyond the first plane.
const char16_t* foldedUnits()
{
    static const std::unique_ptr<char16_t[]> table = [] {
        auto units = std::make_unique<char16_t[]>(kCodeUnits);
        for (int unit = 0; unit < kCodeUnits; ++unit)
            units[unit] = QChar::isSurrogate(uint(unit)) ? char16_t(unit) : char16_t(QChar::toCaseFolded(uint(unit)));
        return units;
    }();
    return table.get();
}

// Every code unit, ordered by its folded form: the units that fold alike lie together.
const std::vector<char16_t>& unitsByFoldedForm()
{
    static const std::vector<char16_t> units = [] {
        std::vector<char16_t> all;
        all.reserve(kCodeUnits);
        for (int unit = 0; unit < kCodeUnits; ++unit)
            all.push_back(char16_t(unit));
        const char16_t* fold = foldedUnits();
        std::stable_sort(all.begin(), all.end(), [fold](char16_t a, char16_t b) { return fold[a] < fold[b]; });
        return all;
    }();
    return units;
}

template <typename Mask>
bool anySet(const Mask& mask)
{
    std::uint64_t halves[2];
    static_assert(sizeof(halves) == sizeof(mask));
    std::memcpy(halves, &mask, sizeof(halves));
    return (halves[0] | halves[1]) != 0;
}

} // namespace

CaselessMatcher::CaselessMatcher(const QString& pattern) : m_unicodeCase(pattern, Qt::CaseInsensitive)
{
    const auto hasSurrogate = std::any_of(pattern.cbegin(), pattern.cend(), [](QChar c) { return c.isSurrogate(); });
    if (hasSurrogate || pattern.isEmpty())
        return;

    const char16_t* fold = foldedUnits();
    QString folded(pattern.size(), Qt::Uninitialized);
    for (int i = 0; i < pattern.size(); ++i)
        folded[i] = QChar(fold[pattern[i].unicode()]);
    if (m_first.set(folded.front().unicode()) && m_last.set(folded.back().unicode()))
        m_folded = folded;
}

bool CaselessMatcher::Spellings::set(char16_t folded)
{
    const std::vector<char16_t>& all = unitsByFoldedForm();
    const char16_t* fold = foldedUnits();
    const auto first = std::lower_bound(all.begin(), all.end(), folded,
                                        [fold](char16_t unit, char16_t form) { return fold[unit] < form; });
    const auto end =
        std::upper_bound(first, all.end(), folded, [fold](char16_t form, char16_t unit) { return form < fold[unit]; });
    if (first == end || end - first > kMaxSpellings)
        return false;
    for (int slot = 0; slot < kMaxSpellings; ++slot) {
        const char16_t spelling = *std::min(first + slot, end - 1);
        for (int lane = 0; lane < kLanes; ++lane)
            units[slot][lane] = spelling;
    }
    return true;
}

inline auto CaselessMatcher::Spellings::in(const QChar* text) const -> Mask
{
    Lanes lanes;
    std::memcpy(&lanes, text, sizeof(lanes));
    return (lanes == units[0]) | (lanes == units[1]) | (lanes == units[2]) | (lanes == units[3]);
}

inline bool CaselessMatcher::matchesAt(const QChar* start) const
{
    const char16_t* fold = foldedUnits();
    for (int i = 0; i < m_folded.size(); ++i) {
        if (fold[start[i].unicode()] != m_folded[i].unicode())
            return false;
    }
    return true;
}

bool CaselessMatcher::isIn(QStringView text) const
{
    if (m_folded.isEmpty())
        return m_unicodeCase.indexIn(text) >= 0;

    const QChar* units = text.data();
    const qsizetype last = m_folded.size() - 1;
    const qsizetype starts = text.size() - last;
    if (starts < kLanes) {
        for (qsizetype start = 0; start < starts; ++start) {
            if (matchesAt(units + start))
                return true;
        }
        return false;
    }

    // The last block ends at the last start, and may overlap the one before.
    for (qsizetype block = 0; block < starts; block += kLanes) {
        const QChar* at = units + std::min(block, starts - kLanes);
        const auto candidates = m_first.in(at)&m_last.in(at + last);
        if (!anySet(candidates))
            continue;
        for (int lane = 0; lane < kLanes; ++lane) {
            if (candidates[lane] && matchesAt(at + lane))
                return true;
        }
    }
    return false;
}

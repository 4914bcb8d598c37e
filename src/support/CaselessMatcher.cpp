#include "support/CaselessMatcher.h"

#include "support/Text.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace {

constexpr int kCodeUnits = 0x10000;
constexpr char16_t kLastAscii = 0x7F;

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

// The folded form of what foldToAscii makes of every code unit in a text that it changes.
const char16_t* foldedAsciiUnits()
{
    static const std::unique_ptr<char16_t[]> table = [] {
        const char16_t* fold = foldedUnits();
        auto units = std::make_unique<char16_t[]>(kCodeUnits);
        for (int unit = 0; unit < kCodeUnits; ++unit)
            units[unit] = fold[foldUnitToAscii(char16_t(unit))];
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

std::vector<char16_t> spellingsOf(char16_t folded)
{
    const std::vector<char16_t>& all = unitsByFoldedForm();
    const char16_t* fold = foldedUnits();
    const auto first = std::lower_bound(all.begin(), all.end(), folded,
                                        [fold](char16_t unit, char16_t form) { return fold[unit] < form; });
    const auto end =
        std::upper_bound(first, all.end(), folded, [fold](char16_t form, char16_t unit) { return form < fold[unit]; });
    return {first, end};
}

std::vector<char16_t> asciiSpellingsOf(char16_t folded)
{
    const char16_t* fold = foldedAsciiUnits();
    std::vector<char16_t> spellings;
    for (char16_t unit = 0; unit <= kLastAscii; ++unit) {
        if (fold[unit] == folded)
            spellings.push_back(unit);
    }
    return spellings;
}

template <typename Mask>
bool anySet(const Mask& mask)
{
    std::uint64_t halves[2];
    static_assert(sizeof(halves) == sizeof(mask));
    std::memcpy(halves, &mask, sizeof(halves));
    return (halves[0] | halves[1]) != 0;
}

// Where a lane holds a unit beyond ASCII. Spelled with a vector on both sides, because Clang 14 crashes on comparing
// one with a plain number.
template <typename Lanes>
auto pastAscii(const Lanes& lanes)
{
    Lanes lastAscii;
    for (std::size_t lane = 0; lane < sizeof(Lanes) / sizeof(lastAscii[0]); ++lane)
        lastAscii[lane] = kLastAscii;
    return lanes > lastAscii;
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
    const char16_t first = folded.front().unicode();
    const char16_t last = folded.back().unicode();
    if (!m_first.set(spellingsOf(first)) || !m_last.set(spellingsOf(last)))
        return;
    m_folded = folded;
    m_foldsInPlace = m_firstAscii.set(asciiSpellingsOf(first)) && m_lastAscii.set(asciiSpellingsOf(last));
}

bool CaselessMatcher::Spellings::set(const std::vector<char16_t>& spellings)
{
    if (spellings.size() > std::size_t(kMaxSpellings))
        return false;
    // Without spellings in ASCII, a unit beyond it stands in: candidates are compared in full anyway.
    for (int slot = 0; slot < kMaxSpellings; ++slot) {
        const std::size_t pick = std::min(std::size_t(slot), spellings.size() - 1);
        const char16_t spelling = spellings.empty() ? char16_t(kLastAscii + 1) : spellings[pick];
        for (int lane = 0; lane < kLanes; ++lane)
            units[slot][lane] = spelling;
    }
    return true;
}

inline auto CaselessMatcher::Spellings::in(const QChar* text, bool orPastAscii) const -> Mask
{
    Lanes lanes;
    std::memcpy(&lanes, text, sizeof(lanes));
    Mask found = (lanes == units[0]) | (lanes == units[1]) | (lanes == units[2]) | (lanes == units[3]);
    if (orPastAscii)
        found |= pastAscii(lanes);
    return found;
}

inline bool CaselessMatcher::matchesAt(const QChar* start, const char16_t* fold) const
{
    for (int i = 0; i < m_folded.size(); ++i) {
        if (fold[start[i].unicode()] != m_folded[i].unicode())
            return false;
    }
    return true;
}

bool CaselessMatcher::isPureAscii(QStringView text)
{
    const QChar* units = text.data();
    qsizetype start = 0;
    for (; start + kLanes <= text.size(); start += kLanes) {
        Lanes lanes;
        std::memcpy(&lanes, units + start, sizeof(lanes));
        if (anySet(pastAscii(lanes)))
            return false;
    }
    return std::all_of(units + start, units + text.size(), [](QChar unit) { return unit.unicode() <= kLastAscii; });
}

bool CaselessMatcher::isIn(QStringView text) const
{
    if (m_folded.isEmpty())
        return m_unicodeCase.indexIn(text) >= 0;
    return scan(text, m_first, m_last, foldedUnits(), false);
}

bool CaselessMatcher::isInFoldedToAscii(QStringView text) const
{
    // foldToAscii leaves a pure ASCII text as it is.
    if (isPureAscii(text))
        return isIn(text);
    if (m_foldsInPlace)
        return scan(text, m_firstAscii, m_lastAscii, foldedAsciiUnits(), true);

    thread_local QString folded;
    folded.setUnicode(text.data(), int(text.size()));
    foldToAscii(folded);
    return isIn(folded);
}

bool CaselessMatcher::scan(QStringView text, const Spellings& first, const Spellings& last, const char16_t* fold,
                           bool pastAsciiMayMatch) const
{
    const QChar* units = text.data();
    const qsizetype lastIndex = m_folded.size() - 1;
    const qsizetype starts = text.size() - lastIndex;
    if (starts < kLanes) {
        for (qsizetype start = 0; start < starts; ++start) {
            if (matchesAt(units + start, fold))
                return true;
        }
        return false;
    }

    // The last block ends at the last start, and may overlap the one before.
    for (qsizetype block = 0; block < starts; block += kLanes) {
        const QChar* at = units + std::min(block, starts - kLanes);
        const auto candidates = first.in(at, pastAsciiMayMatch) & last.in(at + lastIndex, pastAsciiMayMatch);
        if (!anySet(candidates))
            continue;
        for (int lane = 0; lane < kLanes; ++lane) {
            if (candidates[lane] && matchesAt(at + lane, fold))
                return true;
        }
    }
    return false;
}

#include "support/CaselessMatcher.h"

#include <memory>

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

} // namespace

CaselessMatcher::CaselessMatcher(const QString& pattern) : m_unicodeCase(pattern, Qt::CaseInsensitive)
{
    const auto hasSurrogate = std::any_of(pattern.cbegin(), pattern.cend(), [](QChar c) { return c.isSurrogate(); });
    if (hasSurrogate || pattern.isEmpty())
        return;

    const char16_t* fold = foldedUnits();
    m_folded.resize(pattern.size());
    for (int i = 0; i < pattern.size(); ++i)
        m_folded[i] = QChar(fold[pattern[i].unicode()]);

    // How far the pattern may move when the unit under its end is not its last: Horspool's rule, with units of the
    // same low byte sharing the smallest distance.
    const int last = m_folded.size() - 1;
    m_skip.fill(m_folded.size());
    for (int i = 0; i < last; ++i)
        m_skip[m_folded[i].unicode() % kSkipSlots] = last - i;
}

bool CaselessMatcher::isIn(QStringView text) const
{
    if (m_folded.isEmpty())
        return m_unicodeCase.indexIn(text) >= 0;

    const char16_t* fold = foldedUnits();
    const QChar* pattern = m_folded.constData();
    const int last = m_folded.size() - 1;
    const QChar* units = text.data();
    for (qsizetype start = 0; start + last < text.size();) {
        const char16_t end = fold[units[start + last].unicode()];
        if (end == pattern[last].unicode()) {
            int i = last - 1;
            while (i >= 0 && fold[units[start + i].unicode()] == pattern[i].unicode())
                --i;
            if (i < 0)
                return true;
        }
        start += m_skip[end % kSkipSlots];
    }
    return false;
}

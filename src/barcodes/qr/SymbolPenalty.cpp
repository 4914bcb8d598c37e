#include "barcodes/qr/Symbol.h"

#include <cstdlib>

namespace qr {
namespace {

constexpr int kLongRun = 5;
constexpr int kLongRunPenalty = 3; // and one for each further module
constexpr int kBlockPenalty = 3;
constexpr int kFinderLikePenalty = 40;
constexpr int kImbalanceStepPercent = 5;
constexpr int kImbalancePenalty = 10;

// `isDark(k)` gives the modules of one row or column.
template <typename Line>
int runPenalty(int size, Line isDark)
{
    int penalty = 0;
    int run = 0;
    for (int k = 0; k < size; ++k) {
        run = k > 0 && isDark(k) == isDark(k - 1) ? run + 1 : 1;
        if (run >= kLongRun)
            penalty += run == kLongRun ? kLongRunPenalty : 1;
    }
    return penalty;
}

// Looks through a window of fifteen modules for a finder's cross-section with one light module on either side and
// three more on at least one. What lies outside the symbol is light.
template <typename Line>
int finderLikePenalty(int size, Line isDark)
{
    constexpr int kMargin = 4;
    constexpr unsigned kCoreMask = 0b000'111111111'000;
    constexpr unsigned kCore = 0b000'010111010'000;
    constexpr unsigned kBefore = 0b111'000000000'000;
    constexpr unsigned kAfter = 0b000'000000000'111;

    int penalty = 0;
    unsigned window = 0;
    for (int k = 0; k < size + kMargin; ++k) {
        window = window << 1 | unsigned(k < size && isDark(k));
        if ((window & kCoreMask) == kCore && !((window & kBefore) && (window & kAfter)))
            penalty += kFinderLikePenalty;
    }
    return penalty;
}

int linePenalty(const Symbol& symbol)
{
    const int size = symbol.size();
    int penalty = 0;
    for (int line = 0; line < size; ++line) {
        const auto row = [&](int x) { return symbol.isDark(x, line); };
        const auto column = [&](int y) { return symbol.isDark(line, y); };
        penalty += runPenalty(size, row) + finderLikePenalty(size, row);
        penalty += runPenalty(size, column) + finderLikePenalty(size, column);
    }
    return penalty;
}

int blockPenalty(const Symbol& symbol)
{
    int penalty = 0;
    for (int y = 1; y < symbol.size(); ++y) {
        for (int x = 1; x < symbol.size(); ++x) {
            const bool dark = symbol.isDark(x, y);
            if (symbol.isDark(x - 1, y) == dark && symbol.isDark(x, y - 1) == dark &&
                symbol.isDark(x - 1, y - 1) == dark)
                penalty += kBlockPenalty;
        }
    }
    return penalty;
}

int balancePenalty(const Symbol& symbol)
{
    int light = 0;
    for (int y = 0; y < symbol.size(); ++y) {
        for (int x = 0; x < symbol.size(); ++x)
            light += !symbol.isDark(x, y);
    }
    const int lightPercent = 100 * light / (symbol.size() * symbol.size());
    return std::abs(50 - lightPercent) / kImbalanceStepPercent * kImbalancePenalty;
}

} // namespace

int Symbol::scoreMask() const
{
    return linePenalty(*this) + blockPenalty(*this) + balancePenalty(*this);
}

} // namespace qr

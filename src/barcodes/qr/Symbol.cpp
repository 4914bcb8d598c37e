#include "barcodes/qr/Symbol.h"

#include <QtAlgorithms>

#include <algorithm>
#include <cstdlib>

namespace qr {
namespace {

constexpr int kFinderRadius = 3;
constexpr int kAlignmentRadius = 2;
constexpr int kTimingLine = 6; // both a row and a column
constexpr int kFormatLine = 8; // likewise; the first beyond a finder and its separator

constexpr int kFirstVersionWithBlocks = 7;
constexpr int kVersionBits = 18;
constexpr int kVersionGenerator = 0x1F25;
constexpr int kVersionBlockWidth = 3;

constexpr int kFormatBits = 15;
constexpr int kFormatGenerator = 0x537;
constexpr int kFormatMask = 0x5412;
constexpr int kLevelIndicators[] = {0b01, 0b00, 0b11, 0b10};

// Whether the module of row i and column j is inverted.
using MaskCondition = bool (*)(int i, int j);
constexpr MaskCondition kMasks[kMaskCount] = {
    [](int i, int j) { return (i + j) % 2 == 0; },
    [](int i, int) { return i % 2 == 0; },
    [](int, int j) { return j % 3 == 0; },
    [](int i, int j) { return (i + j) % 3 == 0; },
    [](int i, int j) { return (i / 2 + j / 3) % 2 == 0; },
    [](int i, int j) { return i * j % 2 + i * j % 3 == 0; },
    [](int i, int j) { return (i * j % 2 + i * j % 3) % 2 == 0; },
    [](int i, int j) { return (i * j % 3 + (i + j) % 2) % 2 == 0; },
};

int degreeOf(int polynomial)
{
    return 31 - int(qCountLeadingZeroBits(quint32(polynomial)));
}

// `value` followed by the check bits of the BCH code with that generator.
int withCheckBits(int value, int generator)
{
    const int degree = degreeOf(generator);
    int remainder = value << degree;
    while (degreeOf(remainder) >= degree)
        remainder ^= generator << (degreeOf(remainder) - degree);
    return value << degree | remainder;
}

// Finder and alignment patterns are concentric squares around a dark centre.
int ringOf(int dx, int dy)
{
    return std::max(std::abs(dx), std::abs(dy));
}

} // namespace

Symbol::Symbol(int version, Level level, const QByteArray& codewords)
    : m_level(level), m_size(symbolSize(version)), m_modules(size_t(m_size * m_size))
{
    markFunctionModules(version);
    putCodewords(codewords);
}

void Symbol::applyMask(int pattern)
{
    maskDataModules(pattern);
    putFormatBits(pattern);
}

void Symbol::putFunctionModule(int x, int y, bool dark)
{
    if (x >= 0 && x < m_size && y >= 0 && y < m_size)
        at(x, y) = {true, false, dark};
}

void Symbol::markFunctionModules(int version)
{
    const int farCentre = m_size - 1 - kFinderRadius;
    putFinder(kFinderRadius, kFinderRadius);
    putFinder(farCentre, kFinderRadius);
    putFinder(kFinderRadius, farCentre);
    putFormatBits(0); // keeps the place free of data
    if (version >= kFirstVersionWithBlocks)
        putVersionBlocks(version);

    const std::vector<int> coordinates = alignmentCoordinates(version);
    for (const int p : coordinates) {
        putAlignment(p, kTimingLine);
        putAlignment(kTimingLine, p);
        for (const int q : coordinates)
            putAlignment(p, q);
    }

    for (int k = kFormatLine; k < m_size - kFormatLine; ++k) {
        putFunctionModule(k, kTimingLine, k % 2 == 0);
        putFunctionModule(kTimingLine, k, k % 2 == 0);
    }
}

// With its separator.
void Symbol::putFinder(int centreX, int centreY)
{
    constexpr int kSeparator = kFinderRadius + 1;
    for (int dy = -kSeparator; dy <= kSeparator; ++dy) {
        for (int dx = -kSeparator; dx <= kSeparator; ++dx) {
            const int ring = ringOf(dx, dy);
            putFunctionModule(centreX + dx, centreY + dy, ring != kFinderRadius - 1 && ring != kSeparator);
        }
    }
}

void Symbol::putAlignment(int centreX, int centreY)
{
    if (at(centreX, centreY).function) // a finder is there
        return;
    for (int dy = -kAlignmentRadius; dy <= kAlignmentRadius; ++dy) {
        for (int dx = -kAlignmentRadius; dx <= kAlignmentRadius; ++dx)
            putFunctionModule(centreX + dx, centreY + dy, ringOf(dx, dy) != kAlignmentRadius - 1);
    }
}

void Symbol::putVersionBlocks(int version)
{
    const int word = withCheckBits(version, kVersionGenerator);
    for (int bit = 0; bit < kVersionBits; ++bit) {
        const int along = bit / kVersionBlockWidth;
        const int across = m_size - kFormatLine - kVersionBlockWidth + bit % kVersionBlockWidth;
        putFunctionModule(along, across, word >> bit & 1);
        putFunctionModule(across, along, word >> bit & 1);
    }
}

// One copy bends around the top-left finder; the other is split between the two other finders.
void Symbol::putFormatBits(int pattern)
{
    const int word =
        withCheckBits(kLevelIndicators[int(m_level)] * kMaskCount + pattern, kFormatGenerator) ^ kFormatMask;
    const auto pastTiming = [](int k) { return k < kTimingLine ? k : k + 1; };
    for (int bit = 0; bit < kFormatBits; ++bit) {
        const bool dark = word >> bit & 1;
        if (bit < kFormatLine) {
            putFunctionModule(kFormatLine, pastTiming(bit), dark);
            putFunctionModule(m_size - 1 - bit, kFormatLine, dark);
        } else {
            putFunctionModule(pastTiming(kFormatBits - 1 - bit), kFormatLine, dark);
            putFunctionModule(kFormatLine, m_size - kFormatBits + bit, dark);
        }
    }
    putFunctionModule(kFormatLine, m_size - kFormatLine, true);
}

// Up and down through pairs of columns, from the bottom right.
void Symbol::putCodewords(const QByteArray& codewords)
{
    int bit = 0;
    bool upwards = true;
    for (int right = m_size - 1; right > 0; right -= 2, upwards = !upwards) {
        if (right == kTimingLine)
            --right;
        for (int step = 0; step < m_size; ++step) {
            for (const int x : {right, right - 1}) {
                Module& module = at(x, upwards ? m_size - 1 - step : step);
                if (module.function || bit / 8 == codewords.size())
                    continue;
                module.dataBit = uchar(codewords[bit / 8]) & (0x80 >> bit % 8);
                ++bit;
            }
        }
    }
}

void Symbol::maskDataModules(int pattern)
{
    for (int y = 0; y < m_size; ++y) {
        for (int x = 0; x < m_size; ++x) {
            Module& module = at(x, y);
            if (!module.function)
                module.dark = module.dataBit != kMasks[pattern](y, x);
        }
    }
}

} // namespace qr

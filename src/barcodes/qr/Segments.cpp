#include "barcodes/qr/Segments.h"

#include <QTextCodec>

#include <algorithm>
#include <optional>
#include <string_view>

namespace qr {
namespace {

constexpr int kIndicatorBits = 4;
constexpr int kEciIndicator = 0b0111;
constexpr int kUtf8Eci = 26;
constexpr int kEciBits = 8;

constexpr std::string_view kAlphanumerics = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ $%*+-./:";

// A mode writes its bytes in chunks of up to `chunkLength`.
struct ModeRow {
    int indicator;
    int countBits[3]; // by group
    int chunkLength;
    int chunkBits[4]; // by the length of the chunk
};

constexpr ModeRow kModes[] = {
    {0b0001, {10, 12, 14}, 3, {0, 4, 7, 10}}, // numeric
    {0b0010, {9, 11, 13}, 2, {0, 6, 11}},     // alphanumeric
    {0b0100, {8, 16, 16}, 1, {0, 8}},         // byte
    {0b1000, {8, 10, 12}, 2, {0, 0, 13}},     // kanji
};

const ModeRow& rowOf(Mode mode)
{
    return kModes[int(mode)];
}

bool isNumericByte(char byte)
{
    return byte >= '0' && byte <= '9';
}

bool isAlnumByte(char byte)
{
    return kAlphanumerics.find(byte) != kAlphanumerics.npos;
}

int alnumValue(char byte)
{
    return int(kAlphanumerics.find(byte));
}

// The two ranges of Shift JIS that the kanji mode holds, each with what it takes off a character.
struct KanjiRange {
    int first;
    int last;
    int offset;
};
constexpr KanjiRange kLowKanji{0x8140, 0x9FFC, 0x8140};
constexpr KanjiRange kHighKanji{0xE040, 0xEBBF, 0xC140};
constexpr int kLowestTrailByte = 0x40;
constexpr int kKanjiPerLeadByte = 0xC0;

bool isKanjiPair(uchar lead, uchar trail)
{
    const int word = lead << 8 | trail;
    const auto isIn = [word](const KanjiRange& range) { return word >= range.first && word <= range.last; };
    return trail >= kLowestTrailByte && (isIn(kLowKanji) || isIn(kHighKanji));
}

int kanjiValue(int word)
{
    word -= word <= kLowKanji.last ? kLowKanji.offset : kHighKanji.offset;
    return (word >> 8) * kKanjiPerLeadByte + (word & 0xFF);
}

bool isUtf8BeyondAscii(const QByteArray& text)
{
    if (std::all_of(text.begin(), text.end(), [](uchar byte) { return byte < 0x80; }))
        return false;
    QTextCodec::ConverterState state;
    QTextCodec::codecForName("UTF-8")->toUnicode(text.constData(), text.size(), &state);
    return state.invalidChars == 0 && state.remainingChars == 0;
}

Mode modeAt(const QByteArray& text, int position, bool allowKanji)
{
    if (allowKanji && position + 1 < text.size() && isKanjiPair(text[position], text[position + 1]))
        return Mode::Kanji;
    if (isNumericByte(text[position]))
        return Mode::Numeric;
    return isAlnumByte(text[position]) ? Mode::Alphanumeric : Mode::Byte;
}

// The runs of a text while they are being joined.
class SegmentList
{
public:
    SegmentList(const QByteArray& text, int group, bool allowKanji) : m_group(group)
    {
        for (int position = 0; position < text.size();) {
            const Mode mode = modeAt(text, position, allowKanji);
            const int length = mode == Mode::Kanji ? 2 : 1;
            if (!hasMode(count() - 1, mode))
                m_segments.push_back({mode, 0});
            m_segments.back().length += length;
            position += length;
        }
    }

    const std::vector<Segment>& segments() const { return m_segments; }

    void joinDigitsWithLetters()
    {
        for (int p = 0; p + 1 < count();) {
            const bool mixed = (hasMode(p, Mode::Numeric) && hasMode(p + 1, Mode::Alphanumeric)) ||
                               (hasMode(p, Mode::Alphanumeric) && hasMode(p + 1, Mode::Numeric));
            if (mixed && bitsOf(p) + bitsOf(p + 1) > joinedBits(p, Mode::Alphanumeric))
                joinMixedPair(p);
            else
                ++p;
        }
    }

    void absorbIntoBytes()
    {
        for (int p = 0; p + 1 < count();) {
            // Each neighbour in byte mode that the pair would grow together with saves one header.
            const int neighbours = int(hasMode(p - 1, Mode::Byte)) + int(hasMode(p + 2, Mode::Byte));
            if (bitsOf(p) + bitsOf(p + 1) > joinedBits(p, Mode::Byte) - neighbours * segmentBits(Mode::Byte, 0))
                p = std::max(joinPairWithNeighbours(p, Mode::Byte) - 1, 0);
            else
                ++p;
        }
    }

private:
    int count() const { return int(m_segments.size()); }
    bool hasMode(int p, Mode mode) const { return p >= 0 && p < count() && m_segments[p].mode == mode; }
    int bitsOf(int p) const { return segmentBits(m_segments[p].mode, m_segments[p].length); }

    int segmentBits(Mode mode, int length) const
    {
        const ModeRow& row = rowOf(mode);
        return kIndicatorBits + row.countBits[m_group] + length / row.chunkLength * row.chunkBits[row.chunkLength] +
               row.chunkBits[length % row.chunkLength];
    }

    // The cost of segments p and p + 1 as one.
    int joinedBits(int p, Mode mode) const
    {
        return segmentBits(mode, m_segments[p].length + m_segments[p + 1].length);
    }

    void join(int first, int last, Mode mode)
    {
        m_segments[first].mode = mode;
        for (int p = first + 1; p <= last; ++p)
            m_segments[first].length += m_segments[p].length;
        m_segments.erase(m_segments.begin() + first + 1, m_segments.begin() + last + 1);
    }

    // Joins p and p + 1, and the segments next to them that are in `mode` already. Returns where the result stands.
    int joinPairWithNeighbours(int p, Mode mode)
    {
        const int first = hasMode(p - 1, mode) ? p - 1 : p;
        join(first, hasMode(p + 2, mode) ? p + 2 : p + 1, mode);
        return first;
    }

    // The cost of handing the nearer half of the pair at p to a neighbour in byte mode, unless making the pair
    // alphanumeric is cheaper.
    std::optional<int> handOverBits(int p, int neighbour) const
    {
        if (!hasMode(neighbour, Mode::Byte))
            return std::nullopt;
        const int bits = neighbour < p ? joinedBits(neighbour, Mode::Byte) + bitsOf(p + 1)
                                       : bitsOf(p) + joinedBits(p + 1, Mode::Byte);
        if (bits > joinedBits(p, Mode::Alphanumeric) + bitsOf(neighbour))
            return std::nullopt;
        return bits;
    }

    void joinMixedPair(int p)
    {
        const std::optional<int> front = handOverBits(p, p - 1);
        const std::optional<int> back = handOverBits(p, p + 2);
        if (front && (!back || *front < *back))
            join(p - 1, p, Mode::Byte);
        else if (back)
            join(p + 1, p + 2, Mode::Byte);
        else
            joinPairWithNeighbours(p, Mode::Alphanumeric);
    }

    std::vector<Segment> m_segments;
    int m_group;
};

int chunkValue(Mode mode, std::string_view chunk)
{
    int value = 0;
    for (const char byte : chunk) {
        if (mode == Mode::Numeric)
            value = value * 10 + (byte - '0');
        else if (mode == Mode::Alphanumeric)
            value = value * int(kAlphanumerics.size()) + alnumValue(byte);
        else
            value = value << 8 | uchar(byte);
    }
    return mode == Mode::Kanji ? kanjiValue(value) : value;
}

// A count cannot overflow its indicator unnoticed: a segment that long fits no version of the group.
void writeSegment(BitStream& stream, Mode mode, std::string_view bytes, int group)
{
    const ModeRow& row = rowOf(mode);
    stream.pushBits(row.indicator, kIndicatorBits);
    stream.pushBits(int(mode == Mode::Kanji ? bytes.size() / 2 : bytes.size()), row.countBits[group]);
    for (size_t position = 0; position < bytes.size(); position += row.chunkLength) {
        const std::string_view chunk = bytes.substr(position, row.chunkLength);
        stream.pushBits(chunkValue(mode, chunk), row.chunkBits[chunk.size()]);
    }
}

} // namespace

void BitStream::pushBits(int value, int count)
{
    for (int bit = count - 1; bit >= 0; --bit, ++m_bitCount) {
        if (m_bitCount % 8 == 0)
            m_bytes.append('\0');
        if (value >> bit & 1)
            m_bytes.data()[m_bitCount / 8] |= char(0x80 >> m_bitCount % 8);
    }
}

std::vector<Segment> splitIntoSegments(const QByteArray& text, int group, bool allowKanji)
{
    SegmentList list(text, group, allowKanji);
    list.joinDigitsWithLetters();
    list.absorbIntoBytes();
    return list.segments();
}

BitStream packSegments(const QByteArray& text, int group)
{
    BitStream stream;
    const bool utf8 = isUtf8BeyondAscii(text);
    if (utf8) {
        stream.pushBits(kEciIndicator, kIndicatorBits);
        stream.pushBits(kUtf8Eci, kEciBits);
    }

    const char* next = text.constData();
    for (const Segment& segment : splitIntoSegments(text, group, !utf8)) {
        writeSegment(stream, segment.mode, std::string_view(next, segment.length), group);
        next += segment.length;
    }
    return stream;
}

} // namespace qr

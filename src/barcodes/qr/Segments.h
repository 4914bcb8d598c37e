#pragma once

#include <QByteArray>

#include <vector>

// Splits a text into runs of the QR Code modes and writes them as a bit stream.
//
// `group` selects the widths of the count indicators: 0 for versions 1 to 9, 1 for 10 to 26, 2 for 27 to 40.
namespace qr {

enum class Mode { Numeric, Alphanumeric, Byte, Kanji };

struct Segment {
    Mode mode;
    int length; // in bytes of the text, so a kanji character counts two
};

// Bits in bytes, the most significant first. The rest of the last byte is zero.
class BitStream
{
public:
    // Appends the low `count` bits of `value`.
    void pushBits(int value, int count);

    int bitCount() const { return m_bitCount; }
    const QByteArray& bytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
    int m_bitCount = 0;
};

// The runs of `text`, joined wherever that saves bits.
std::vector<Segment> splitIntoSegments(const QByteArray& text, int group, bool allowKanji);

// The data bits of `text`, without the terminator. UTF-8 beyond ASCII is announced as such, or scanners would guess
// at the character set; in any other text, pairs of bytes that could be Shift JIS go out as kanji.
BitStream packSegments(const QByteArray& text, int group);

} // namespace qr

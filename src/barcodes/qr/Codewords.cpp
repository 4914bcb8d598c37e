#include "barcodes/qr/Codewords.h"

#include <algorithm>
#include <array>

namespace qr {
namespace {

constexpr int kTerminatorBits = 4;
constexpr uchar kPadCodewords[] = {0xEC, 0x11};

// GF(256) with the primitive polynomial x^8 + x^4 + x^3 + x^2 + 1.
class GaloisField
{
public:
    constexpr GaloisField()
    {
        int element = 1;
        for (int exponent = 0; exponent < kOrder; ++exponent) {
            m_antilog[exponent] = uchar(element);
            m_log[element] = uchar(exponent);
            element <<= 1;
            if (element > kOrder)
                element ^= kPolynomial;
        }
    }

    constexpr uchar power(int exponent) const { return m_antilog[exponent % kOrder]; }
    constexpr uchar multiply(uchar a, uchar b) const { return a && b ? power(m_log[a] + m_log[b]) : 0; }

private:
    static constexpr int kOrder = 255;
    static constexpr int kPolynomial = 0x11D;

    std::array<uchar, kOrder> m_antilog{};
    std::array<uchar, kOrder + 1> m_log{};
};

constexpr GaloisField kField;

// Coefficients, the highest power first.
using Polynomial = std::vector<uchar>;

// The product of (x - alpha^i) for all i below `degree`.
Polynomial generatorPolynomial(int degree)
{
    Polynomial product{1};
    for (int i = 0; i < degree; ++i) {
        product.push_back(0);
        for (size_t j = product.size() - 1; j > 0; --j)
            product[j] ^= kField.multiply(product[j - 1], kField.power(i));
    }
    return product;
}

// The remainder of the block, shifted up by the generator's degree, divided by the generator.
QByteArray makeEcc(const QByteArray& block, const Polynomial& generator)
{
    QByteArray work = block + QByteArray(int(generator.size()) - 1, 0);
    for (int i = 0; i < block.size(); ++i) {
        char* term = work.data() + i;
        const uchar factor = uchar(*term);
        for (const uchar coefficient : generator)
            *term++ ^= char(kField.multiply(coefficient, factor));
    }
    return work.mid(block.size());
}

QByteArray paddedData(BitStream data, int capacity)
{
    data.pushBits(0, std::min(kTerminatorBits, capacity * 8 - data.bitCount()));
    QByteArray codewords = data.bytes();
    for (int pad = 0; codewords.size() < capacity; ++pad)
        codewords += char(kPadCodewords[pad % 2]);
    return codewords;
}

// The last block is a longest one.
QByteArray interleaved(const std::vector<QByteArray>& blocks)
{
    QByteArray result;
    for (int i = 0; i < blocks.back().size(); ++i) {
        for (const QByteArray& block : blocks) {
            if (i < block.size())
                result += block[i];
        }
    }
    return result;
}

} // namespace

QByteArray finalCodewords(BitStream data, const BlockLayout& layout)
{
    const QByteArray codewords = paddedData(std::move(data), layout.dataCodewords);
    const Polynomial generator = generatorPolynomial(layout.eccPerBlock);

    std::vector<QByteArray> dataBlocks;
    std::vector<QByteArray> eccBlocks;
    int position = 0;
    for (int blocksLeft = layout.blockCount; blocksLeft > 0; --blocksLeft) {
        const int length = (codewords.size() - position) / blocksLeft;
        dataBlocks.push_back(codewords.mid(position, length));
        eccBlocks.push_back(makeEcc(dataBlocks.back(), generator));
        position += length;
    }
    return interleaved(dataBlocks) + interleaved(eccBlocks);
}

} // namespace qr

#pragma once

#include <vector>

// The sizes and capacities of the forty QR Code versions (ISO/IEC 18004).
namespace qr {

// Error-correction levels, weakest first.
enum class Level { L, M, Q, H };

constexpr int kMaxVersion = 40;

// How the codewords of a symbol are divided. The data is shared out evenly; the last blocks take one codeword more
// when it does not divide.
struct BlockLayout {
    int dataCodewords; // of all blocks together
    int blockCount;
    int eccPerBlock;
};

BlockLayout blockLayout(int version, Level level);

// The rows and columns on which alignment patterns are centred, but for row and column 6.
std::vector<int> alignmentCoordinates(int version);

constexpr int symbolSize(int version)
{
    return 4 * version + 17;
}

} // namespace qr

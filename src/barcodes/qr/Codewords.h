#pragma once

#include "barcodes/qr/Segments.h"
#include "barcodes/qr/Versions.h"

#include <QByteArray>

namespace qr {

// All codewords of a symbol in the order of their placement: `data`, which must fit, ended, padded and cut into
// blocks, then the Reed-Solomon codewords of the blocks, each interleaved.
QByteArray finalCodewords(BitStream data, const BlockLayout& layout);

} // namespace qr

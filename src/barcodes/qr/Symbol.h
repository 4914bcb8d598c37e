#pragma once

#include "barcodes/qr/Versions.h"

#include <QByteArray>

#include <vector>

namespace qr {

constexpr int kMaskCount = 8;

// The square of modules of a QR Code. x is the column from the left and y the row from the top.
class Symbol
{
public:
    Symbol() = default;
    // Not readable until a mask has been applied.
    Symbol(int version, Level level, const QByteArray& codewords);

    // Takes the place of the mask applied before.
    void applyMask(int pattern);
    // The penalty for features that hinder scanning: the lower, the better.
    int scoreMask() const;

    int size() const { return m_size; }
    bool isDark(int x, int y) const { return m_modules[y * m_size + x].dark; }

private:
    struct Module {
        bool function = false; // of a fixed pattern, or of the format or version information
        bool dataBit = false;  // before masking
        bool dark = false;
    };

    Module& at(int x, int y) { return m_modules[y * m_size + x]; }
    void putFunctionModule(int x, int y, bool dark);

    void markFunctionModules(int version);
    void putFinder(int centreX, int centreY);
    void putAlignment(int centreX, int centreY);
    void putVersionBlocks(int version);
    void putFormatBits(int pattern);
    void putCodewords(const QByteArray& codewords);
    void maskDataModules(int pattern);

    Level m_level = Level::L;
    int m_size = 0;
    std::vector<Module> m_modules;
};

} // namespace qr

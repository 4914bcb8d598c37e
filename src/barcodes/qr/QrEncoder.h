#pragma once

#include "barcodes/qr/Symbol.h"
#include "barcodes/qr/Versions.h"

#include <QByteArray>
#include <QColor>
#include <QImage>

// Turns bytes into a QR Code (model 2 of ISO/IEC 18004).
class CQrEncoder
{
public:
    static constexpr int kSmallestVersion = 0;
    static constexpr int kBestMask = -1;

    // `version` is 1 to 40 or kSmallestVersion, and `maskPattern` 0 to 7 or kBestMask. With `autoExtend`, a text that
    // is too long for the version asked for gets a larger one. Fails for an empty text and for one that does not fit.
    [[nodiscard]] bool encode(qr::Level level, int version, bool autoExtend, int maskPattern, const QByteArray& text);

    // These describe the symbol after encode() has succeeded.
    int version() const { return m_version; }
    int maskPattern() const { return m_maskPattern; }
    const qr::Symbol& symbol() const { return m_symbol; }
    // Dark modules in `color` on white, without a quiet zone.
    QImage toImage(const QColor& color, int modulePixels) const;

private:
    void buildSymbol(qr::Level level, int maskPattern, const QByteArray& codewords);

    int m_version = 0;
    int m_maskPattern = 0;
    qr::Symbol m_symbol;
};

namespace qr {

// Dark modules in `color` on white, without a quiet zone.
QImage symbolImage(const Symbol& symbol, const QColor& color, int modulePixels);

} // namespace qr

#include "barcodes/BarcodeImage.h"

#include "barcodes/linear/Encoders.h"
#include "barcodes/linear/Renderers.h"
#include "barcodes/qr/QrEncoder.h"

namespace {

constexpr int kQrModulePixels = 10;
constexpr int kLinearModulePixels = kOwnModulePixels;
// The quiet zones of the symbologies' standards: four modules around a QR Code, ten beside most linear symbols, and
// twelve beside an MSI one.
constexpr int kQrQuietZone = 4;
constexpr int kLinearQuietZone = 10;
constexpr int kMsiQuietZone = 12;

struct Symbology {
    BarcodeEncoder encode;
    QImage (*render)(const QByteArray& symbol, const QColor& barColor, const BarGeometry& geometry);
};

// By BarcodeType. Interleaved 2 of 5 prints the digits of the text, not of its symbol.
constexpr Symbology kSymbologies[] = {
    {nullptr, nullptr}, // QR Code
    {encodeCodabar, renderCodabarBarcode},
    {encodeCode128B, renderCode128Barcode},
    {encodeCode39, renderCode39Barcode},
    {encodeCode93, renderCode93Barcode},
    {encodeEan13, renderEanUpcBarcode},
    {encodeEan8, renderEanUpcBarcode},
    {encodeInterleaved2of5, nullptr},
    {encodeMsi, renderMsiBarcode},
    {encodePostnet, renderPostnetBarcode},
    {encodeUpcA, renderEanUpcBarcode},
};

bool isKnown(BarcodeType type)
{
    return int(type) >= 0 && size_t(type) < std::size(kSymbologies);
}

} // namespace

BarcodeSymbol::BarcodeSymbol(const QString& text, BarcodeType type) : m_text(text), m_type(type)
{
    if (!isKnown(type))
        return;
    if (type == BarcodeType::QrCode) {
        CQrEncoder encoder;
        if (!encoder.encode(qr::Level::L, CQrEncoder::kSmallestVersion, true, CQrEncoder::kBestMask, text.toUtf8()))
            return;
        m_qrSymbol = encoder.symbol();
        m_modules = m_qrSymbol.size();
        return;
    }
    if (kSymbologies[int(type)].encode(text.toUtf8(), m_symbol) != EncodeStatus::Ok)
        return;
    m_modules = 1; // not null while it is measured
    m_modules = image(1, 1, Qt::black).width();
}

int BarcodeSymbol::quietZone() const
{
    switch (m_type) {
    case BarcodeType::QrCode:
        return kQrQuietZone;
    case BarcodeType::Msi:
        return kMsiQuietZone;
    default:
        return kLinearQuietZone;
    }
}

int BarcodeSymbol::naturalHeight(int modulePixels) const
{
    switch (m_type) {
    case BarcodeType::QrCode:
        return m_modules * modulePixels;
    case BarcodeType::Interleaved2of5:
        return kInterleavedPictureHeight * modulePixels / kOwnModulePixels;
    case BarcodeType::Postnet:
        return kPostnetPictureHeight * modulePixels / kOwnModulePixels;
    default:
        return kOwnPictureHeight * modulePixels / kOwnModulePixels;
    }
}

QImage BarcodeSymbol::image(int modulePixels, int height, const QColor& color) const
{
    if (isNull() || modulePixels < 1)
        return {};
    if (m_type == BarcodeType::QrCode)
        return qr::symbolImage(m_qrSymbol, color, modulePixels);
    const BarGeometry geometry{modulePixels, height};
    if (m_type == BarcodeType::Interleaved2of5)
        return renderInterleaved2of5Barcode(m_symbol, m_text, color, geometry);
    return kSymbologies[int(m_type)].render(m_symbol, color, geometry);
}

QImage barcodeImage(const QString& text, BarcodeType type, const QColor& color)
{
    return BarcodeSymbol(text, type)
        .image(type == BarcodeType::QrCode ? kQrModulePixels : kLinearModulePixels, 0, color);
}

QImage qrCodeImage(const QString& text, const QColor& color)
{
    return barcodeImage(text, BarcodeType::QrCode, color);
}

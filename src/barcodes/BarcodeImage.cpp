#include "barcodes/BarcodeImage.h"

#include "barcodes/linear/Encoders.h"
#include "barcodes/linear/Renderers.h"
#include "barcodes/qr/QrEncoder.h"

namespace {

constexpr int kQrModulePixels = 10;

template <typename Renderer>
QImage linearImage(const QString& text, const QColor& color, BarcodeEncoder encode, Renderer render)
{
    QByteArray symbol;
    return encode(text.toUtf8(), symbol) == EncodeStatus::Ok ? render(symbol, color) : QImage();
}

} // namespace

QImage barcodeImage(const QString& text, BarcodeType type, const QColor& color)
{
    switch (type) {
    case BarcodeType::QrCode:
        return qrCodeImage(text, color);
    case BarcodeType::Codabar:
        return linearImage(text, color, encodeCodabar, renderCodabarBarcode);
    case BarcodeType::Code128:
        return linearImage(text, color, encodeCode128B, renderCode128Barcode);
    case BarcodeType::Code39:
        return linearImage(text, color, encodeCode39, renderCode39Barcode);
    case BarcodeType::Code93:
        return linearImage(text, color, encodeCode93, renderCode93Barcode);
    case BarcodeType::Ean13:
        return linearImage(text, color, encodeEan13, renderEanUpcBarcode);
    case BarcodeType::Ean8:
        return linearImage(text, color, encodeEan8, renderEanUpcBarcode);
    case BarcodeType::Interleaved2of5:
        return linearImage(text, color, encodeInterleaved2of5,
                           [&text](const QByteArray& modules, const QColor& barColor) {
                               return renderInterleaved2of5Barcode(modules, text, barColor);
                           });
    case BarcodeType::Msi:
        return linearImage(text, color, encodeMsi, renderMsiBarcode);
    case BarcodeType::Postnet:
        return linearImage(text, color, encodePostnet, renderPostnetBarcode);
    case BarcodeType::Upc:
        return linearImage(text, color, encodeUpcA, renderEanUpcBarcode);
    }
    return {};
}

QImage qrCodeImage(const QString& text, const QColor& color)
{
    CQrEncoder encoder;
    if (!encoder.encode(qr::Level::L, CQrEncoder::kSmallestVersion, true, CQrEncoder::kBestMask, text.toUtf8()))
        return {};
    return encoder.toImage(color, kQrModulePixels);
}

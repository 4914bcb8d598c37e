#pragma once

#include "barcodes/qr/Symbol.h"

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QString>

// Written to layout files: never renumber.
enum class BarcodeType : qint32 {
    QrCode = 0,
    Codabar = 1,
    Code128 = 2,
    Code39 = 3,
    Code93 = 4,
    Ean13 = 5,
    Ean8 = 6,
    Interleaved2of5 = 7,
    Msi = 8,
    Postnet = 9,
    Upc = 10,
};

// Whether a symbol carries its text itself, so that a scanner reads back that text and no other. A symbology of
// digits, or of a few characters, cannot carry others, and an article number carries only its own check digit.
enum class CarryFault {
    None,
    Characters, // the text has characters, or a number of digits, that the symbology does not take
    CheckDigit, // a typed check digit is not the number's own
    TooLong,
};
struct Carriage {
    CarryFault fault = CarryFault::None;
    QChar checkDigit; // the right one, for CarryFault::CheckDigit
};

// Whether a symbol of `type` carries `text`, as far as that shows without encoding it: a text too long for the symbol
// shows only in BarcodeSymbol::carriage().
[[nodiscard]] Carriage carriageOf(const QString& text, BarcodeType type);

// The narrowest module that the symbology's print standards give for reliable scanning, in millimetres: for a QR
// Code 0.25, for EAN and UPC the 0.264 of their smallest magnification, for Postnet the 0.38 of its bars, and for the
// other linear codes, whose standards leave it to the application, the 0.19 that common scanners read.
[[nodiscard]] double smallestModuleMillimetres(BarcodeType type);

// The encoded symbol of a text, drawn at any whole number of pixels a module: a scanner reads bars of whole pixels
// only, which a picture scaled on its way to the device no longer has.
class BarcodeSymbol
{
public:
    BarcodeSymbol() = default;
    // Null when the text is empty or too long for the symbology, or the type is unknown.
    BarcodeSymbol(const QString& text, BarcodeType type);

    bool isNull() const { return m_modules == 0; }
    BarcodeType type() const { return m_type; }
    // Not None for a symbol that would scan as another text, or as none; such a symbol may still be drawn, as a
    // likeness on the screen, but is never printed.
    const Carriage& carriage() const { return m_carriage; }
    bool isSquare() const { return m_type == BarcodeType::QrCode; }
    // Across the symbol, without its quiet zone.
    int modules() const { return m_modules; }
    // Of white on either side (QR Code: all around) that a scanner needs to find the symbol.
    int quietZone() const;

    // Of the symbology's own picture at that module, without the quiet zone.
    int naturalHeight(int modulePixels) const;

    // In `color` on white, without the quiet zone: each module `modulePixels` wide, and a linear symbol `height`
    // pixels high (0: as high as the symbology's own picture at that module). A QR Code is square.
    QImage image(int modulePixels, int height, const QColor& color) const;

private:
    QString m_text;
    BarcodeType m_type = BarcodeType::QrCode;
    QByteArray m_symbol; // the encoder's symbol text
    qr::Symbol m_qrSymbol;
    int m_modules = 0;
    Carriage m_carriage;
};

// The symbol of `text` in `color` on white, without a quiet zone, as the symbology's own picture: two pixels a module
// (QR Code: ten). Null when the symbol is.
QImage barcodeImage(const QString& text, BarcodeType type, const QColor& color);

// What barcodeImage() gives for a QR Code: the smallest symbol of level L, at ten pixels a module.
QImage qrCodeImage(const QString& text, const QColor& color);

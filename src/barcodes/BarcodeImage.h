#pragma once

#include "barcodes/Symbologies.h"
#include "barcodes/qr/Symbol.h"

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QString>

// Whether a symbol carries its text itself, so that a scanner reads back that text and no other. A symbology of
// digits, or of a few characters, cannot carry others, readers refuse some lengths, and an article number carries
// only its own check digit.
enum class CarryFault {
    None,
    Characters, // the text has characters, or a number of them, that the symbology does not take
    CheckDigit, // a typed check digit is not the number's own
    TooLong,
};
struct Carriage {
    CarryFault fault = CarryFault::None;
    QChar checkDigit;            // the right one, for CarryFault::CheckDigit
    const char* takes = nullptr; // what the symbology takes (SymbologyRule::takes), for CarryFault::Characters
    int addOnDigits = 0;         // of an article number that is carried
};

// Whether a symbol of `type` carries `text`, as far as that shows without encoding it: a text too long for the symbol
// shows only in BarcodeSymbol::carriage(). None for an empty text, which has no symbol.
[[nodiscard]] Carriage carriageOf(const QString& text, BarcodeType type);

// SymbologyRule::smallestModule; 0 for an unknown type.
[[nodiscard]] double smallestModuleMillimetres(BarcodeType type);

// The encoded symbol of a text, drawn at any whole number of pixels a module: a scanner reads bars of whole pixels
// only, which a picture scaled on its way to the device no longer has.
class BarcodeSymbol
{
public:
    BarcodeSymbol() = default;
    // Null when the text is empty, not carried (carriage()) or too long for the symbology, or the type is unknown.
    BarcodeSymbol(const QString& text, BarcodeType type);

    bool isNull() const { return m_modules == 0; }
    BarcodeType type() const { return m_type; }
    // Not None for a text that would scan as another, or as none: such a symbol is null, and nothing is drawn of it.
    const Carriage& carriage() const { return m_carriage; }
    bool isSquare() const { return m_type == BarcodeType::QrCode; }
    // Across image(), which holds the blank modules beside the bars that its printed digits need.
    int modules() const { return m_modules; }
    // Of white to add before image() (QR Code: all around) and after it, so that with the blank modules that the
    // picture holds there the white is that of the symbology's quiet zones, which scanners need to find the symbol.
    // Each module is counted once.
    int quietZone() const { return m_zoneBefore; }
    int trailingQuietZone() const { return m_zoneAfter; }

    // Of the symbology's own picture at that module, without the quiet zone.
    int naturalHeight(int modulePixels) const;

    // In `color` on white, without the quiet zones: each module `modulePixels` wide, and a linear symbol `height`
    // pixels high (0: as high as the symbology's own picture at that module). A QR Code is square.
    QImage image(int modulePixels, int height, const QColor& color) const;

    // The symbology's own picture, two pixels a module (QR Code: ten), with the white margin after it.
    QImage ownPicture(const QColor& color) const;

private:
    QImage linearPicture(int modulePixels, int height, const QColor& color, bool margin) const;

    QString m_text;
    BarcodeType m_type = BarcodeType::QrCode;
    QByteArray m_symbol; // the encoder's symbol text
    qr::Symbol m_qrSymbol;
    int m_modules = 0;
    int m_zoneBefore = 0;
    int m_zoneAfter = 0;
    int m_croppedModules = 0; // blank before the bars, beyond the quiet zone: left out of image()
    Carriage m_carriage;
};

// The symbol of `text` in `color` on white, without a quiet zone, as the symbology's own picture: two pixels a module
// (QR Code: ten). Null when the symbol is.
QImage barcodeImage(const QString& text, BarcodeType type, const QColor& color);

// What barcodeImage() gives for a QR Code: the smallest symbol of level L, at ten pixels a module.
QImage qrCodeImage(const QString& text, const QColor& color);

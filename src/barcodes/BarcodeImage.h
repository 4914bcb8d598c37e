#pragma once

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

// The symbol of `text` in `color` on white, without a quiet zone. Null when the text is empty or too long for the
// symbology, or the type is unknown.
QImage barcodeImage(const QString& text, BarcodeType type, const QColor& color);

// What barcodeImage() gives for a QR Code: the smallest symbol of level L, at ten pixels a module.
QImage qrCodeImage(const QString& text, const QColor& color);

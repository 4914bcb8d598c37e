#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QString>

// A renderer draws the symbol text of its encoder (Encoders.h) in `barColor` on white, with the characters printed
// under the bars. Bytes that the symbology does not know are skipped.

// How large a picture is drawn: every module `module` pixels wide, and the whole `height` pixels high, or as high as
// the symbology's own picture at that module. The characters printed under the bars grow with the module, as far as
// the height leaves room. The default is the symbology's own picture.
// The heights of the symbologies' own pictures, at two pixels a module.
constexpr int kOwnModulePixels = 2;
constexpr int kOwnPictureHeight = 150;
constexpr int kInterleavedPictureHeight = 80;
constexpr int kPostnetPictureHeight = 20;

struct BarGeometry {
    int module = 2;
    int height = 0;
    bool margin = true; // the white after the last module that the symbology's own picture has
};

QImage renderCodabarBarcode(const QByteArray& symbol, const QColor& barColor, const BarGeometry& geometry = {});
QImage renderCode128Barcode(const QByteArray& symbol, const QColor& barColor, const BarGeometry& geometry = {});
QImage renderCode39Barcode(const QByteArray& symbol, const QColor& barColor, const BarGeometry& geometry = {});
QImage renderCode93Barcode(const QByteArray& symbol, const QColor& barColor, const BarGeometry& geometry = {});
QImage renderMsiBarcode(const QByteArray& symbol, const QColor& barColor, const BarGeometry& geometry = {});

// Draws EAN 13, EAN 8 and UPC.
QImage renderEanUpcBarcode(const QByteArray& symbol, const QColor& barColor, const BarGeometry& geometry = {});

// Prints nothing.
QImage renderPostnetBarcode(const QByteArray& symbol, const QColor& barColor, const BarGeometry& geometry = {});

// Prints the digits of `text`.
QImage renderInterleaved2of5Barcode(const QByteArray& modules, QString text, const QColor& barColor,
                                    const BarGeometry& geometry = {});

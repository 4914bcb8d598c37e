#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QString>

// A renderer draws the symbol text of its encoder (Encoders.h) in `barColor` on white, with the characters printed
// under the bars. Bytes that the symbology does not know are skipped.

QImage renderCodabarBarcode(const QByteArray& symbol, const QColor& barColor);
QImage renderCode128Barcode(const QByteArray& symbol, const QColor& barColor);
QImage renderCode39Barcode(const QByteArray& symbol, const QColor& barColor);
QImage renderCode93Barcode(const QByteArray& symbol, const QColor& barColor);
QImage renderMsiBarcode(const QByteArray& symbol, const QColor& barColor);

// Draws EAN 13, EAN 8 and UPC.
QImage renderEanUpcBarcode(const QByteArray& symbol, const QColor& barColor);

// Prints nothing.
QImage renderPostnetBarcode(const QByteArray& symbol, const QColor& barColor);

// Prints the digits of `text`.
QImage renderInterleaved2of5Barcode(const QByteArray& modules, QString text, const QColor& barColor);

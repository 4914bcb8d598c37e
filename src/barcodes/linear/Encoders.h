#pragma once

#include <QByteArray>

// An encoder turns a text into a symbol text: one byte of the symbology's code set (CodeSets.h) for each symbol
// character, with start, stop and check characters. Characters that a symbology lacks are left out of the bars.

enum class EncodeStatus {
    Ok = 0,
    // The text is empty, or its symbol text would be longer than kMaxSymbolLength. `symbol` is left as it was.
    Refused = 1,
};

constexpr int kMaxSymbolLength = 511;

using BarcodeEncoder = EncodeStatus (*)(const QByteArray& text, QByteArray& symbol);

[[nodiscard]] EncodeStatus encodeCodabar(const QByteArray& text, QByteArray& symbol);
[[nodiscard]] EncodeStatus encodeCode39(const QByteArray& text, QByteArray& symbol);
[[nodiscard]] EncodeStatus encodeCode93(const QByteArray& text, QByteArray& symbol);
[[nodiscard]] EncodeStatus encodeMsi(const QByteArray& text, QByteArray& symbol);
[[nodiscard]] EncodeStatus encodePostnet(const QByteArray& text, QByteArray& symbol);

// Takes Latin-1: a byte of 160 and above goes as a function character 4 and the byte less 128. Refuses a text
// without any character that it takes; control characters are left out.
[[nodiscard]] EncodeStatus encodeCode128B(const QByteArray& text, QByteArray& symbol);

// Gives the modules themselves, one byte each: 1 dark, 0 light.
[[nodiscard]] EncodeStatus encodeInterleaved2of5(const QByteArray& text, QByteArray& symbol);

// A typed check digit is computed anew, and a wrong number of digits gives a placeholder symbol. EAN 13 and UPC take
// two or five further digits as an add-on.
[[nodiscard]] EncodeStatus encodeEan13(const QByteArray& text, QByteArray& symbol);
[[nodiscard]] EncodeStatus encodeEan8(const QByteArray& text, QByteArray& symbol);
[[nodiscard]] EncodeStatus encodeUpcA(const QByteArray& text, QByteArray& symbol);

// The check digit of EAN and UPC for the digits before it.
[[nodiscard]] char eanCheckDigitOf(const QByteArray& digits);

#pragma once

#include <QtGlobal>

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

// Which characters a value may hold, each carried as itself.
enum class CharacterSet {
    Any,    // QR Code, which carries every character in UTF-8
    Latin1, // Code 128: its code set B, and with function character 4 the same less 128; no control characters
    Listed, // those of SymbologyRule::characters
    Digits, // digits, which spaces and hyphens may group, as an article number or a postcode is written
};

// What one symbology carries so that a scanner at its usual settings reads the value back, and how it lies on paper.
// The carry rule and the encoder read the same row: a value that the rule refuses is never encoded.
struct SymbologyRule {
    CharacterSet set;
    const char* characters; // for CharacterSet::Listed
    // Of the characters (of the digits, where they are grouped): readers refuse fewer than `shortest`, and where
    // `lengths` is given, any other count.
    int shortest;
    bool evenCount;
    int lengths[4];
    // Of an article number, the digits before its check digit. A typed check digit must be the number's own, and an
    // add-on follows only that whole number.
    int checkedDigits;
    // The white of the standard's quiet zones, in modules, before and after the symbol, and after an add-on.
    int zoneBefore;
    int zoneAfter;
    int zoneAfterAddOn;
    // The narrowest module that the symbology's print standards give for reliable scanning, in millimetres.
    double smallestModule;
    // What the symbology takes, in the words of the note that marks a value it cannot carry.
    const char* takes;
    // How the user knows it, and a value that it carries, which the designer draws where no record gives one.
    const char* name;
    const char* sample;
};

// Null for a type that no symbology has, as a layout file may give.
[[nodiscard]] const SymbologyRule* symbologyRule(BarcodeType type);

// Whether Code 128 carries the Latin-1 character of that code.
[[nodiscard]] constexpr bool isCode128Character(uint code)
{
    constexpr uint kLatin1End = 0x100;
    constexpr uint kLow = 0x7F; // what function character 4 leaves of a character
    return code < kLatin1End && (code & kLow) >= ' ';
}

#pragma once

#include <QByteArray>

#include <array>

// What is drawn for one byte of a symbol text.
struct sBarPattern {
    QByteArray modules;       // one byte each: 1 is a bar and 0 a space (Postnet: a tall and a short bar)
    char label = 0;           // printed under the bars; 0 for nothing
    bool guardLength = false; // the bars reach down between the labels

    int width() const { return modules.size(); }
};

// The patterns of one symbology by symbol text byte. A byte that it does not know has a pattern of width 0.
class BarPatternTable
{
public:
    const sBarPattern& operator[](char key) const { return m_rows[uchar(key)]; }
    sBarPattern& operator[](char key) { return m_rows[uchar(key)]; }

private:
    std::array<sBarPattern, 256> m_rows;
};

// These take the place of a barcode font.
struct BarcodeTables {
    BarPatternTable eanUpcPatterns;
    BarPatternTable msiPatterns;
    BarPatternTable postnetPatterns;
    BarPatternTable code128Patterns;
    BarPatternTable code93Patterns;
    BarPatternTable codabarPatterns;
    BarPatternTable code39Patterns;
};

// Filled on first use and constant from then on.
const BarcodeTables& barcodeTables();

// The modules written in `bits` as '1' and '0'.
QByteArray modulesFromBits(QByteArray bits);

// The modules of alternating bars and spaces, a bar first, written as 'N' (one module) and 'W' (two).
QByteArray modulesFromElements(QByteArray elements);

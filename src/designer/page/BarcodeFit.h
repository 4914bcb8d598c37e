#pragma once

#include "barcodes/BarcodeImage.h"

#include <QMarginsF>
#include <QSizeF>

// Reports are printed at this many dots to the inch, and a bar code is judged for print by the dots it gets there.
constexpr int kPaperDotsPerInch = 300;

// How a bar code item's symbol lies on a device: each module a whole number of the device's pixels, as the drawing
// draws it, and whether that is as wide as a scanner needs when the device is paper of kPaperDotsPerInch.
struct BarcodeFit {
    int modules = 0;      // across, with the quiet zones
    int modulePixels = 0; // 0 where the device has fewer pixels than modules
    int neededPixels = 0; // of the narrowest module that scans, on paper
    QSizeF neededSize;    // of the box in page units for modules of that width; a linear code's height is 0

    [[nodiscard]] bool scannable() const { return modulePixels >= neededPixels; }
};

// `pixelsPerUnit`: the device's, along the item's own axes. What both the check and the drawing of a code use.
[[nodiscard]] BarcodeFit fitBarcode(const BarcodeSymbol& symbol, const QSizeF& box, const QSizeF& pixelsPerUnit);

// Of the paper, for a page of that size printed within those margins (in millimetres), as printing scales it.
[[nodiscard]] double paperDotsPerUnit(const QSizeF& pageSize, const QMarginsF& margins);

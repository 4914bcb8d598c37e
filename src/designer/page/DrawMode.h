#pragma once

#include "designer/page/BarcodeVerdicts.h"
#include "designer/page/PageGeometry.h"

#include <QColor>
#include <QHash>
#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QVector>

#include <array>

class CDataFile;
class OutgoingPictures;

// Which look a page is drawn in. With no flag set it is that of the page editor.
struct CDrawMode {
    explicit CDrawMode(CDataFile* database) : dataFile(database) {}

    bool previewMode = false;   // thumbnails and cards: content in place of the editor's markers, long texts cut
    bool insideBlock = false;   // a block page as the editor shows it on a report page: field texts are plain
    bool outputMode = false;    // printing and cards: the pictures and blocks of the record, and no boundaries
    bool showBoundaries = true; // outlines the frames that have no line of their own
    // In page units. The grid is drawn when both are above 1.
    double gridSpacingX = 0;
    double gridSpacingY = 0;
    // Of the paper that a page unit will be printed on, by which a bar code on the screen is judged. Printing judges by
    // its device, which is the paper.
    double paperDotsPerUnit = kPaperDotsPerInch / kUnitsPerInch;
    CDataFile* dataFile;                  // its image store has the pictures of records; may be null
    LostBarcodes* lostBarcodes = nullptr; // printing: where each bar code that is left out is told
    OutgoingPictures* outgoing = nullptr; // printing: only the pictures that it admits are drawn
    QVector<QRect>* drawnCodes = nullptr; // printing: where each bar code was drawn, in the device's pixels

    [[nodiscard]] bool showsContent() const { return previewMode || outputMode; }
};

// The colour and the pictures of the page editor's own marks.
struct CStyle {
    QColor outlineColor{180, 180, 180};
    std::array<QImage, 8> images; // in the order of CAppStyle::pageEditorImages
    // By field key, the longest value of the records, by which the editor judges a bar code bound to that field. A
    // layout is edited in a modal window, while the records stay as they are.
    mutable QHash<QString, QString> longestBarcodeValues;
    // By bar code type and field key, the first value of the records that a code of that type cannot carry, or none.
    mutable QHash<QString, QString> uncarriedBarcodeValues;

    const QImage& scaleHandle() const { return images[0]; }
    const QImage& rotateHandle() const { return images[1]; }
    const QImage& moveHandle() const { return images[2]; }
    const QImage& scaleButton() const { return images[3]; }
    const QImage& scaleResetButton() const { return images[4]; }
    const QImage& dataFieldIcon() const { return images[5]; }
    const QImage& fieldTitleIcon() const { return images[6]; }
    const QImage& imagePlaceholder() const { return images[7]; }
};

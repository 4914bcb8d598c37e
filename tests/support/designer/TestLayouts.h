#pragma once

#include "designer/ReportDocument.h"

// Puts an item with that key on the page, and returns the content item.
CREPageItem* addItemTo(CREPage* page, CREPageItem::ItemKind kind, const QString& key, const QRectF& rect);
// The same for a typed bar code, and for a block item of the block page's size.
CREPageItem* addBarcodeTo(CREPage* page, BarcodeType type, const QString& text, const QRectF& rect);
CREPageItem* addBlockTo(CREPage* page, CREPage* block, const QPointF& topLeft, int order = 0);

// Makes a new report "Sample" of two pages and a block page, with every kind of item. The keys are those of a
// TestCollection.
void buildSampleLayout(ReportDocument& report);

// A quick card of the default sizes, 176 x 132 pixels, as a database stores it.
QByteArray cardTemplate(CDataFile& data, const QString& name);

// The page on white paper, one pixel to the unit.
QImage pageImage(const CREPage& page, const CDrawMode& mode);

#pragma once

#include <QPixmap>
#include <QRect>

class QPainter;
class ReportDocument;
struct sFormulaElement;

// The card's size in whole pixels at a scale of 1. The layout must have a current page.
[[nodiscard]] QSize cardSize(const ReportDocument& card);

// Draws the record with that index, if there is one, as a card that fills `rect`; the painter's transform and clip do
// not apply. With `search` the hits of the quick search are marked. The layout keeps the record's values: do not save
// it afterwards.
void renderCard(QPainter& painter, const QRect& rect, ReportDocument& card, int recordIndex,
                const sFormulaElement* search = nullptr);
// The same as an outlined picture of that size; null when there is no such record.
[[nodiscard]] QPixmap cardPicture(ReportDocument& card, int recordIndex, QSize size, qreal pixelRatio);

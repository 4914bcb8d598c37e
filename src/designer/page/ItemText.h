#pragma once

#include <QFont>

class CREPageItem;
class QPainter;

// The font as pages draw it: sized in page units, so that it is the same on every device.
[[nodiscard]] QFont pageFont(QFont font, double scale = 1.0);

// Draws the text of a field item with its markup, and with the formatting of a Text field. `onlyWhatFits` saves laying
// out the rest of a long text; `markHits` marks those of the quick search.
void drawRichText(QPainter& painter, const CREPageItem& item, bool onlyWhatFits, bool markHits);

#pragma once

#include <QFont>

class CREPageItem;
class QPainter;

// The font as pages draw it: sized in page units, so that it is the same on every device.
[[nodiscard]] QFont pageFont(QFont font, double scale = 1.0);

// Draws the text of a field item with its markup, and with the formatting of a Text field. `onlyWhatFits` saves laying
// out the rest of a long text; `markHits` marks those of the quick search.
void drawRichText(QPainter& painter, const CREPageItem& item, bool onlyWhatFits, bool markHits);

// False where the painter stretches a text in `font` so much along one direction that Qt, by its own rule, would draw
// its glyphs from pictures that FreeType cannot make: squeezed into long lines, they could not be read either. Where Qt
// draws the glyphs as outlines, however stretched, the text is drawn. Every text of a page is drawn only where this
// holds.
[[nodiscard]] bool canDrawText(const QPainter& painter, const QFont& font);

#pragma once

#include <QList>
#include <QPoint>
#include <QSize>

class CREPage;

// A card that is described by its fields instead of being designed: the item's icon, with lines under and beside it.
struct sCardLayout {
    QList<int> bottomFields; // field indexes, from top to bottom
    QList<int> rightFields;
    int iconSize = 70; // both in pixels
    int cardSize = 200;
};

// The first field under the icon.
[[nodiscard]] sCardLayout defaultCardLayout();

// Puts the value or the pictures of a field on the page. `pos` is in pixels from the page's corner, as the designer
// shows it at "100%"; `size` is in page units. A field that does not exist leaves an empty frame.
void addField(CREPage& page, int fieldIndex, QPoint pos, QSize size, Qt::Alignment alignment = Qt::AlignLeft);

// Both size an empty page and fill it. The second makes the card of a database that has chosen none of its own.
void buildCardPage(CREPage& page, const sCardLayout& layout);
void buildDefaultCardPage(CREPage& page);

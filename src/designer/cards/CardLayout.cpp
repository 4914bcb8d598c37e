#include "designer/cards/CardLayout.h"

#include "database/DataFile.h"
#include "designer/page/FieldKinds.h"
#include "designer/window/ReportCreator.h"

namespace {

constexpr int kFontPoints = 12;

constexpr double kCardAspect = 1.3333;

// A quick card is laid out in square cells.
constexpr double kCellSize = 7.5; // in pixels
constexpr int kUnitsPerCell = 8;  // for lengths: less than a cell, which leaves air between the items
constexpr double kIconStretch = 1.27;
constexpr int kRowsPerLine = 2;
constexpr int kLineHeight = 24;

int pixelsToCells(int pixels)
{
    return int(pixels / kCellSize);
}

int cellsToPixels(int cells)
{
    return int(cells * kCellSize);
}

void placeLines(CREPage& page, const QList<int>& fields, int column, int row, int cellsWide)
{
    const QSize size(qMax(cellsWide * kUnitsPerCell, int(kMinItemSide)), kLineHeight);
    for (const int field : fields) {
        addField(page, field, {cellsToPixels(column), cellsToPixels(row)}, size);
        row += kRowsPerLine;
    }
}

} // namespace

sCardLayout defaultCardLayout()
{
    sCardLayout layout;
    layout.bottomFields = {0};
    return layout;
}

void addField(CREPage& page, int fieldIndex, QPoint pos, QSize size, Qt::Alignment alignment)
{
    const sDocument& doc = page.dataFile->doc;
    const CREPageItem::ItemKind kind = itemKindFor(doc.fieldType(fieldIndex));
    CREPageItem* item = page.placeItem(kind, QPointF(pos) / CReportPE::kNormalZoom, size);
    item->alignment = kind == CREPageItem::FieldText ? int(alignment) : int(Qt::AlignHCenter);
    item->font.setPointSize(kFontPoints);

    if (const sFieldDesc* field = doc.fieldAt(fieldIndex)) {
        item->setText(field->caption);
        item->fieldKey = doc.fieldKey(fieldIndex);
    } else {
        qDebug("ERROR addField: no field %d among %d", fieldIndex, int(doc.docHeader.size()));
    }
}

void buildCardPage(CREPage& page, const sCardLayout& layout)
{
    const double width = layout.cardSize * kUnitsPerCardUnit;
    page.setPageSize({width, width / kCardAspect});

    const int iconCells = pixelsToCells(layout.iconSize);
    if (const int icon = page.dataFile->fieldIndexByType(FIELD_ICON); icon >= 0) {
        const int side = int(iconCells * kUnitsPerCell * kIconStretch);
        addField(page, icon, {0, 0}, {side, side});
    }
    placeLines(page, layout.bottomFields, 0, iconCells + 1, pixelsToCells(layout.cardSize));
    placeLines(page, layout.rightFields, iconCells + 1, 0, pixelsToCells(layout.cardSize - layout.iconSize));
}

void buildDefaultCardPage(CREPage& page)
{
    // Where the collections made here keep them.
    constexpr int kTitleField = 0;
    constexpr int kIconField = 1;

    page.isDefaultCard = true;
    page.setPageSize({150, 150});
    addField(page, kIconField, {2, 2}, {144, 75});
    addField(page, kTitleField, {2, 60}, {144, 60}, Qt::AlignHCenter);
}

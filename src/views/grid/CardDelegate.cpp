#include "views/grid/CardDelegate.h"

#include "database/DataFile.h"
#include "designer/ReportDocument.h"
#include "designer/cards/CardDrawing.h"
#include "designer/cards/CardLayout.h"
#include "views/grid/DataGridView.h"

#include <QPainter>

namespace {

constexpr QColor kSelectionVeil(100, 100, 100, 20);
constexpr QColor kSelectionFrame(150, 150, 150);

} // namespace

viewItemDelegate::viewItemDelegate(const CDataGridView* grid, const sFormulaElement* fastSearchParam, QObject* parent)
    : QAbstractItemDelegate(parent), m_grid(grid), m_search(fastSearchParam)
{
}

viewItemDelegate::~viewItemDelegate() = default;

void viewItemDelegate::loadCard(int cardIndex)
{
    CDataFile* data = m_grid->dataFile();
    cardRenderer = std::make_unique<ReportDocument>(data, data->settings);
    const QByteArray stored = data->doc.cardTemplates.value(cardIndex);
    if (stored.isEmpty() || !cardRenderer->loadBytes(stored))
        buildDefaultCardPage(*cardRenderer->currentPage);
}

QSize viewItemDelegate::cellSize() const
{
    if (!cardRenderer)
        return {0, 0};
    const QSize size = cardSize(*cardRenderer);
    return {qMax(1, int(size.width() * m_scale)), qMax(1, int(size.height() * m_scale))};
}

void viewItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (!cardRenderer)
        return;

    const QRect cell(option.rect.topLeft(), cellSize());
    painter->save();
    renderCard(*painter, cell, *cardRenderer, m_grid->recordIndexAt(index.row()), m_search);
    if (option.state & QStyle::State_Selected) {
        painter->setBrush(kSelectionVeil);
        painter->setPen(kSelectionFrame);
        painter->drawRect(cell.adjusted(0, 0, -1, -1));
    }
    painter->restore();
}

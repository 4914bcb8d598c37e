#include "views/layouts/LMContainer.h"

#include "views/layouts/LMItem.h"
#include "widgets/ScrollBarStyle.h"

#include <QApplication>
#include <QDrag>
#include <QDropEvent>
#include <QMimeData>

namespace {

const QString kTileFormat = QStringLiteral("int/x-lm-item");
constexpr int kRowHeight = 24;
constexpr QPoint kFirstTile(6, 4);
constexpr int kWidth = CLMItem::kSize.width() + 8;

// Null unless the event carries a tile of a zone.
CLMContainerWidget* sourceZoneOf(const QDropEvent* event)
{
    return event->mimeData()->hasFormat(kTileFormat) ? qobject_cast<CLMContainerWidget*>(event->source()) : nullptr;
}

int rowUnder(const QDropEvent* event)
{
    return qMax(event->pos().y() / kRowHeight, 0);
}

void acceptMove(QDropEvent* event)
{
    event->setDropAction(Qt::MoveAction);
    event->accept();
}

} // namespace

CLMContainerWidget::CLMContainerWidget(CAppSettings* settings, QWidget* parent) : QWidget(parent), settings(settings)
{
    setAcceptDrops(true);
}

CLMItem* CLMContainerWidget::insertTile(int row)
{
    auto* tile = new CLMItem(settings, this);
    m_tiles.insert(qMin(row, m_tiles.size()), tile);
    tile->show();
    relayout();
    return tile;
}

void CLMContainerWidget::clear()
{
    qDeleteAll(std::exchange(m_tiles, {}));
    relayout();
}

void CLMContainerWidget::relayout()
{
    const bool hasGap = m_gapRow != kNoGap;
    const int rows = m_tiles.size() + (hasGap ? 1 : 0);
    resize(kWidth, qMax((rows + 1) * kRowHeight, parentWidget() ? parentWidget()->height() : 0));
    for (int i = 0; i < m_tiles.size(); ++i) {
        const int row = hasGap && i >= m_gapRow ? i + 1 : i;
        m_tiles[i]->slideTo(kFirstTile + QPoint(0, row * kRowHeight));
    }
}

void CLMContainerWidget::setDropGap(int row)
{
    m_gapRow = row;
    relayout();
}

CLMItem* CLMContainerWidget::tileAt(const QPoint& point) const
{
    return qobject_cast<CLMItem*>(childAt(point));
}

void CLMContainerWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_pressPosition = event->pos();
    if (CLMItem* tile = tileAt(event->pos()))
        emit itemSel(tile);
}

void CLMContainerWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (!event->buttons().testFlag(Qt::LeftButton) ||
        (event->pos() - m_pressPosition).manhattanLength() < QApplication::startDragDistance())
        return;
    // A press starts one drag at most.
    if (CLMItem* tile = tileAt(std::exchange(m_pressPosition, QPoint(-1, -1))))
        startItemDrag(tile);
}

void CLMContainerWidget::startItemDrag(CLMItem* tile)
{
    auto* data = new QMimeData;
    data->setData(kTileFormat, tile->dragPayload());
    auto* drag = new QDrag(this);
    drag->setMimeData(data);
    drag->setPixmap(tile->dragPixmap());
    drag->setHotSpot(drag->pixmap().rect().center());

    const int row = m_tiles.indexOf(tile);
    m_tiles.removeAt(row);
    tile->hide();
    m_tileTaken = false;
    drag->exec(Qt::MoveAction);

    if (m_tileTaken) {
        tile->deleteLater(); // the mouse event is still being delivered to it
    } else {
        m_tiles.insert(row, tile);
        tile->show();
    }
    setDropGap(kNoGap);
    emit signalDroped();
}

void CLMContainerWidget::dragEnterEvent(QDragEnterEvent* event)
{
    event->setAccepted(sourceZoneOf(event));
}

void CLMContainerWidget::dragMoveEvent(QDragMoveEvent* event)
{
    if (!sourceZoneOf(event))
        return event->ignore();
    acceptMove(event);
    setDropGap(rowUnder(event));
}

void CLMContainerWidget::dragLeaveEvent(QDragLeaveEvent*)
{
    setDropGap(kNoGap);
}

void CLMContainerWidget::dropEvent(QDropEvent* event)
{
    CLMContainerWidget* source = sourceZoneOf(event);
    if (!source)
        return event->ignore();
    m_gapRow = kNoGap;
    insertTile(rowUnder(event))->readDragPayload(event->mimeData()->data(kTileFormat));
    source->m_tileTaken = true;
    acceptMove(event);
    emit itemSel(nullptr);
}

CLMContainer::CLMContainer(CAppSettings* settings, const QString& styleId, QWidget* parent)
    : ScrollArea(settings, styleId, parent), content(new CLMContainerWidget(settings))
{
    setWidget(content);
    setBackgroundRole(QPalette::Dark);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setScrollAreaScrollBarStyle(this, settings, "CLMContainer ");
}

void CLMContainer::resizeEvent(QResizeEvent* event)
{
    ScrollArea::resizeEvent(event);
    content->relayout();
}

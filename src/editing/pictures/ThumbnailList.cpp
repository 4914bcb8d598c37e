#include "editing/pictures/ThumbnailList.h"

#include <QDrag>
#include <QDropEvent>
#include <QMimeData>

ThumbnailList::ThumbnailList(CAppSettings* settings, QWidget* manager)
    : CEListWidget(settings, QStringLiteral("CImageManager"), nullptr, manager, manager)
{
    setViewMode(IconMode);
    setMovement(Snap);
    setFlow(LeftToRight);
    setResizeMode(Adjust);
    setSelectionMode(SingleSelection);
    setEditTriggers(SelectedClicked);
    setSpacing(2);
}

void ThumbnailList::startDrag(Qt::DropActions)
{
    if (!currentItem())
        return;
    auto* data = new QMimeData;
    data->setData(QStringLiteral("application/x-kz-thumbnail"), {});
    auto* drag = new QDrag(this);
    drag->setMimeData(data);
    drag->setPixmap(currentItem()->icon().pixmap(iconSize()));
    drag->setHotSpot(drag->pixmap().rect().center());
    drag->exec(Qt::MoveAction);
}

void ThumbnailList::dragEnterEvent(QDragEnterEvent* event)
{
    event->setAccepted(event->source() == this);
}

void ThumbnailList::dragMoveEvent(QDragMoveEvent* event)
{
    QAbstractItemView::dragMoveEvent(event); // scrolls near the edges
    event->setAccepted(event->source() == this);
}

void ThumbnailList::dropEvent(QDropEvent* event)
{
    stopAutoScroll();
    event->setAccepted(event->source() == this);
    if (event->isAccepted())
        emit moveRequested(currentRow(), rowNearest(event->pos()));
}

int ThumbnailList::rowNearest(QPoint point) const
{
    const auto distance = [&](int row) { return (visualItemRect(item(row)).center() - point).manhattanLength(); };
    int nearest = 0;
    for (int row = 1; row < count(); ++row) {
        if (distance(row) < distance(nearest))
            nearest = row;
    }
    return nearest;
}

#include "designer/window/IconList.h"

#include "settings/AppSettings.h"
#include "widgets/ScrollBarStyle.h"

#include <QMouseEvent>
#include <QPainter>

#include <utility>

namespace {

constexpr QSize kItemSize(70, 60);
constexpr int kRowHeight = 64;
constexpr int kColumnWidth = kItemSize.width() + 8;
constexpr QMargins kFrame(4, 4, 4, 4);
constexpr int kDragDistance = 10;
// A dragged tile waits here. Hidden, it would lose the mouse.
constexpr QPoint kOutOfSight(0, -100);
const QColor kTextColor(0, 93, 179);
const QColor kSelectedTextColor(255, 50, 50);

QPoint slotOf(int row)
{
    return {3, row * kRowHeight + 4};
}

} // namespace

CILItem::CILItem(const QImage& image, QWidget* parent) : QWidget(parent), image(image)
{
    resize(kItemSize);
    setMouseTracking(true); // ends a drag whose release got lost
}

void CILItem::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, image);
    painter.setPen(selected ? kSelectedTextColor : kTextColor);
    painter.setFont(QFont(QStringLiteral("Times"), 10));
    const QRect titleArea(4, 4, width() - 8, height() - (subtitle.isEmpty() ? 12 : 20));
    painter.drawText(titleArea, Qt::AlignCenter | Qt::TextWordWrap, title);
    painter.drawText(QRect(20, height() - 20, width() - 28, 14), Qt::AlignRight | Qt::AlignVCenter, subtitle);
}

void CILItem::mousePressEvent(QMouseEvent* event)
{
    emit startDD(this, event->globalPos());
}

void CILItem::mouseMoveEvent(QMouseEvent* event)
{
    emit pointerChanged(event->globalPos(), event->buttons());
}

void CILItem::mouseReleaseEvent(QMouseEvent* event)
{
    emit pointerChanged(event->globalPos(), event->buttons());
}

CILContainer::CILContainer(CAppSettings* settings, QWidget* parent) : QScrollArea(parent), contentWidget(new QWidget)
{
    setWidget(contentWidget);
    setBackgroundRole(QPalette::Dark);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setScrollAreaScrollBarStyle(this, settings, "CILContainer ");
}

void CILContainer::insertItem(int row, CILItem* item)
{
    items.insert(row, item);
    item->place(slotOf(row));
    relayout();
}

void CILContainer::showDropGap(const QPoint& globalPos)
{
    items.removeAll(nullptr);
    if (viewport()->rect().contains(viewport()->mapFromGlobal(globalPos)))
        items.insert(qMin(contentWidget->mapFromGlobal(globalPos).y() / kRowHeight, items.size()), nullptr);
    relayout();
}

void CILContainer::relayout()
{
    // One row more, as room to drop a tile at the end.
    contentWidget->resize(kColumnWidth, qMax((items.size() + 1) * kRowHeight, height()));
    for (int row = 0; row < items.size(); ++row) {
        if (items[row])
            items[row]->setTargetPos(slotOf(row));
    }
}

void CILContainer::resizeEvent(QResizeEvent* event)
{
    QScrollArea::resizeEvent(event);
    relayout();
}

CIconList::CIconList(CAppSettings* settings, QWidget* dragCanvas, QWidget* parent)
    : QWidget(parent), settings(settings), dragCanvas(dragCanvas), container(new CILContainer(settings, this))
{
}

CILItem* CIconList::addItem(const QString& title, CREPage* page)
{
    auto* item = new CILItem(settings->appstyle->iconListItemImage, container->contentWidget);
    item->title = title;
    item->page = page;
    connect(item, &CILItem::startDD, this, &CIconList::OnStartDD);
    connect(item, &CILItem::pointerChanged, this, &CIconList::dragStep);
    container->insertItem(container->items.size(), item);
    item->show();
    return item;
}

void CIconList::clear()
{
    currentItem = nullptr;
    delete std::exchange(ghostItem, nullptr);
    container->items.clear();
    qDeleteAll(container->contentWidget->findChildren<CILItem*>());
}

QList<CILItem*> CIconList::items() const
{
    QList<CILItem*> tiles = container->items;
    tiles.removeAll(nullptr);
    return tiles;
}

void CIconList::selectItemByPage(const CREPage* page)
{
    for (CILItem* item : items()) {
        item->selected = item->page == page;
        item->update();
    }
}

CILItem* CIconList::selectedItem() const
{
    for (CILItem* item : items()) {
        if (item->selected)
            return item;
    }
    return nullptr;
}

void CIconList::OnStartDD(CILItem* item, const QPoint& globalPos)
{
    if (ghostItem)
        return;
    currentItem = item;
    pressPos = globalPos;
}

void CIconList::dragStep(const QPoint& globalPos, Qt::MouseButtons buttons)
{
    if (!currentItem)
        return;
    if (buttons.testFlag(Qt::LeftButton)) {
        if (!ghostItem && (globalPos - pressPos).manhattanLength() > kDragDistance)
            startDrag();
        if (ghostItem)
            moveGhost(globalPos);
    } else if (ghostItem) {
        drop(globalPos);
    } else {
        CILItem* item = std::exchange(currentItem, nullptr);
        item->selected = true;
        item->update();
        emit itemSelected(item);
    }
}

void CIconList::startDrag()
{
    sourceIndex = container->items.indexOf(currentItem);
    container->items.removeAt(sourceIndex);
    currentItem->place(kOutOfSight);

    ghostItem = new CILItem(settings->appstyle->iconListItemImage, dragCanvas);
    ghostItem->title = currentItem->title;
    ghostItem->selected = currentItem->selected;
    ghostItem->show();
}

void CIconList::moveGhost(const QPoint& globalPos)
{
    const QPoint corner = dragCanvas->mapFromGlobal(globalPos) - QPoint(kItemSize.width(), kItemSize.height()) / 2;
    ghostItem->move(qBound(0, corner.x(), dragCanvas->width() - kItemSize.width()),
                    qBound(0, corner.y(), dragCanvas->height()));
    container->showDropGap(globalPos);
}

void CIconList::drop(const QPoint& globalPos)
{
    CILItem* item = std::exchange(currentItem, nullptr);
    delete std::exchange(ghostItem, nullptr);

    container->showDropGap(globalPos);
    const int gap = container->items.indexOf(nullptr);
    container->items.removeAll(nullptr);
    if (container->geometry().contains(mapFromGlobal(globalPos))) {
        container->insertItem(gap < 0 ? container->items.size() : gap, item);
    } else {
        container->insertItem(sourceIndex, item);
        emit itemDropped(item, globalPos);
    }
    emit signalItemDrop();
}

void CIconList::paintEvent(QPaintEvent*)
{
    // The picture's middle row is stretched between its two ends.
    const QImage& frame = settings->appstyle->iconListFrameImage;
    const int end = frame.height() / 2 - 1;
    QPainter painter(this);
    painter.drawImage(0, 0, frame, 0, 0, frame.width(), end);
    painter.drawImage(QRect(0, end, frame.width(), height() - 2 * end - 1), frame.copy(0, end, frame.width(), 1));
    painter.drawImage(0, height() - end - 1, frame, 0, end + 2, frame.width(), end);
}

void CIconList::resizeEvent(QResizeEvent*)
{
    container->setGeometry(rect() - kFrame);
}

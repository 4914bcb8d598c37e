// The template editor's mouse: selecting tiles and dragging them.

#include "structure/TmplEditor.h"

#include "database/DataFile.h"
#include "database/model/TileGeometry.h"
#include "structure/editor/TEPage.h"
#include "widgets/ScrollArea.h"
#include "widgets/aweasome/AweasomeComboBox.h"
#include "widgets/aweasome/AweasomeItemViews.h"

#include <QApplication>
#include <QDrag>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr char kTileMimeType[] = "int/x-tm-item";
constexpr double kDragOpacity = 200.0 / 255;

// A point on the edge is outside.
bool tileContains(const CTEPageItem* tile, QPoint point)
{
    return tile->geometry().adjusted(1, 1, 0, 0).contains(point);
}

CTEPageItem* topTileAmong(const QList<CTEPageItem*>& tiles, QPoint point)
{
    const auto top = std::find_if(tiles.rbegin(), tiles.rend(), [=](auto* tile) { return tileContains(tile, point); });
    return top == tiles.rend() ? nullptr : *top;
}

QList<CTEPageItem*> tilesInState(const QList<CTEPageItem*>& tiles, bool selected)
{
    QList<CTEPageItem*> found;
    std::copy_if(tiles.begin(), tiles.end(), std::back_inserter(found),
                 [=](auto* tile) { return tile->isSelected() == selected; });
    return found;
}

QPixmap dragPicture(const QList<CTEPageItem*>& tiles, const QRect& bounds)
{
    QPixmap picture(bounds.size());
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    for (const CTEPageItem* tile : tiles) {
        painter.resetTransform();
        painter.translate(tile->pos() - bounds.topLeft());
        painter.setClipRect(tile->rect());
        tile->paintTile(&painter, false, true);
    }
    painter.setClipping(false);
    painter.resetTransform();
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    painter.fillRect(picture.rect(), QColor::fromRgbF(0, 0, 0, kDragOpacity));
    return picture;
}

// x is rounded down to the canvas's grid, y to its nearest line.
QPoint droppedPlace(const QRect& tile, QSize canvas, int step)
{
    const int x = qBound(0, tile.x(), canvas.width() - tile.width());
    const int y = qBound(0, tile.y(), canvas.height() - tile.height()) + step / 2;
    return {x - x % step, y - y % step};
}

} // namespace

int CTmplEditor::currentFieldIndex() const
{
    const QListWidgetItem* item = fieldList->currentItem();
    return item ? item->data(Qt::UserRole).toInt() : kNone;
}

void CTmplEditor::setCurrentField(int fieldIndex)
{
    const QSignalBlocker blocker(fieldList);
    for (int row = 0; row < fieldList->count(); ++row) {
        if (fieldList->item(row)->data(Qt::UserRole).toInt() == fieldIndex)
            fieldList->setCurrentRow(row);
    }
    updateButtons();
}

QList<CTEPageItem*> CTmplEditor::selectedTiles() const
{
    return tilesInState(tiles, true);
}

QStringList CTmplEditor::selectedKeys() const
{
    QStringList keys;
    for (const CTEPageItem* tile : selectedTiles())
        keys.append(tile->fieldKey);
    return keys;
}

void CTmplEditor::selectTile(const CTEPageItem* tile)
{
    for (CTEPageItem* other : std::as_const(tiles))
        other->setSelected(other == tile);
}

void CTmplEditor::syncListToTiles()
{
    const QStringList keys = selectedKeys();
    setCurrentField(keys.isEmpty() ? kNone : CDataFile::indexOfKeyIn(fields, keys.first()));
}

void CTmplEditor::OnFieldChanged()
{
    const int index = currentFieldIndex();
    if (index == kNone) {
        selectTile(nullptr);
        updateButtons();
        return;
    }

    const QString key = fields[index].key;
    // A field on no page leaves the combo box without one, and so ends with nothing selected.
    pageCombo->setCurrentIndex(fields[index].page - 1);
    if (selectedKeys().contains(key)) {
        updateButtons();
        return;
    }
    for (CTEPageItem* tile : std::as_const(tiles))
        tile->setSelected(tile->fieldKey == key && !tile->isTitle());
    syncListToTiles();
}

CTEPageItem* CTmplEditor::topTileAt(QPoint point) const
{
    return topTileAmong(tiles, point);
}

std::optional<QPoint> CTmplEditor::canvasPointAt(QPoint point) const
{
    const QWidget* viewport = m_canvasArea->viewport();
    const QPoint onCanvas = canvas->mapFrom(this, point);
    if (viewport->rect().contains(viewport->mapFrom(this, point)) && canvas->rect().contains(onCanvas))
        return onCanvas;
    return std::nullopt;
}

void CTmplEditor::selectByLeftPress(QPoint point, Qt::KeyboardModifiers modifiers)
{
    if (modifiers.testFlag(Qt::ControlModifier)) {
        if (CTEPageItem* tile = topTileAt(point))
            tile->setSelected(!tile->isSelected());
    } else if (modifiers.testFlag(Qt::ShiftModifier)) {
        if (CTEPageItem* tile = topTileAmong(tilesInState(tiles, false), point))
            tile->setSelected(true);
    } else if (!topTileAmong(selectedTiles(), point)) { // a press on the selection may start to drag it
        selectTile(topTileAt(point));
    }
}

void CTmplEditor::mousePressEvent(QMouseEvent* event)
{
    pressPos = canvasPointAt(event->pos());
    if (!pressPos) {
        DialogPanel::mousePressEvent(event);
        return;
    }

    CTEPageItem* tile = topTileAt(*pressPos);
    if (event->button() == Qt::LeftButton) {
        selectByLeftPress(*pressPos, event->modifiers());
    } else if (event->button() == Qt::RightButton && tile) {
        tile->setSelected(true);
        m_contextMenu->popup(event->globalPos());
    }

    if (tile)
        setCurrentField(CDataFile::indexOfKeyIn(fields, tile->fieldKey));
    else
        syncListToTiles();
}

void CTmplEditor::mouseReleaseEvent(QMouseEvent* event)
{
    pressPos.reset();
    DialogPanel::mouseReleaseEvent(event);
}

void CTmplEditor::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && canvasPointAt(event->pos()))
        OnFieldDoubleClicked(nullptr);
}

void CTmplEditor::mouseMoveEvent(QMouseEvent* event)
{
    if (!pressPos || !event->buttons().testFlag(Qt::LeftButton))
        DialogPanel::mouseMoveEvent(event);
    else if ((canvas->mapFrom(this, event->pos()) - *pressPos).manhattanLength() >= QApplication::startDragDistance())
        startTileDrag();
}

void CTmplEditor::startTileDrag()
{
    if (selectedTiles().isEmpty()) {
        selectTile(topTileAt(*pressPos));
        syncListToTiles();
    }
    dragTiles = selectedTiles();
    if (dragTiles.isEmpty())
        return;

    QRect bounds;
    for (const CTEPageItem* tile : std::as_const(dragTiles))
        bounds |= tile->geometry();
    auto* mimeData = new QMimeData;
    mimeData->setData(kTileMimeType, {});
    auto* drag = new QDrag(this);
    drag->setMimeData(mimeData);
    drag->setPixmap(dragPicture(dragTiles, bounds));
    drag->setHotSpot(*pressPos - bounds.topLeft());

    for (CTEPageItem* tile : std::as_const(dragTiles))
        tile->setTileVisible(false);
    drag->exec(Qt::MoveAction);
    for (CTEPageItem* tile : std::exchange(dragTiles, {}))
        tile->setTileVisible(true);
    pressPos.reset(); // the drag has taken the release
}

void CTmplEditor::dragEnterEvent(QDragEnterEvent* event)
{
    event->setAccepted(event->mimeData()->hasFormat(kTileMimeType) && !dragTiles.isEmpty());
}

void CTmplEditor::dropEvent(QDropEvent* event)
{
    if (!pressPos)
        return;
    const QPoint shift = canvas->mapFrom(this, event->pos()) - *pressPos;
    for (CTEPageItem* tile : std::as_const(dragTiles))
        tile->move(droppedPlace(tile->geometry().translated(shift), canvas->size(), canvas->gridStep()));
    event->setDropAction(Qt::MoveAction);
    event->accept();
}

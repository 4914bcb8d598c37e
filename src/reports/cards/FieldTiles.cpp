#include "reports/cards/FieldTiles.h"

#include "dialogs/DialogWindow.h"
#include "settings/AppSettings.h"

#include <QApplication>
#include <QDrag>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QPainter>

namespace {

constexpr QSize kTileSize(150, 22);
constexpr QPoint kFirstTile(6, 4);
constexpr int kRowHeight = 24;
constexpr int kFontPixels = 12;
constexpr int kGlideMs = 150;
constexpr QColor kCaptionColor(0, 93, 179);
constexpr QColor kSelectedColor(255, 50, 50);

const QString kTileFormat = QStringLiteral("int/x-lm-item");

bool bringsTile(const QDropEvent* event)
{
    return event->mimeData()->hasFormat(kTileFormat) && qobject_cast<CTSContainerWidget*>(event->source());
}

} // namespace

CTSItem::CTSItem(int fieldIndex, const QString& caption, const CAppSettings* settings, QWidget* parent)
    : QWidget(parent), fieldIndex(fieldIndex), caption(caption), settings(settings)
{
    setFixedSize(kTileSize);
    setAccessibleName(caption);
    m_glide.setDuration(kGlideMs);
    m_glide.setEasingCurve(QEasingCurve::OutCubic);
}

void CTSItem::setSelected(bool on)
{
    selected = on;
    update();
}

void CTSItem::setTarget(const QPoint& target)
{
    if (!isVisible()) {
        m_glide.stop();
        move(target);
    } else if (target != (m_glide.state() == QAbstractAnimation::Running ? m_glide.endValue().toPoint() : pos())) {
        m_glide.stop();
        m_glide.setStartValue(pos());
        m_glide.setEndValue(target);
        m_glide.start();
    }
}

QPixmap CTSItem::dragPixmap() const
{
    QPixmap picture(size());
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    paintTile(painter);
    return picture;
}

void CTSItem::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintTile(painter);
}

void CTSItem::paintTile(QPainter& painter) const
{
    QFont captionFont = font();
    captionFont.setPixelSize(kFontPixels);
    painter.setFont(captionFont);
    painter.setPen(selected ? kSelectedColor : kCaptionColor);
    painter.drawPixmap(0, 0, settings->appstyle->fieldItemPixmap);
    const QRect area(1, 1, width() - 2, height() - 5);
    painter.drawText(area, Qt::AlignCenter, painter.fontMetrics().elidedText(caption, Qt::ElideRight, area.width()));
}

CTSContainerWidget::CTSContainerWidget(const CAppSettings* settings, bool keepsDrops, QWidget* parent)
    : QWidget(parent), settings(settings), keepsDrops(keepsDrops)
{
    setAcceptDrops(true);
}

void CTSContainerWidget::appendTile(int fieldIndex, const QString& caption)
{
    insertTile(m_tiles.size(), fieldIndex, caption);
}

void CTSContainerWidget::insertTile(int row, int fieldIndex, const QString& caption)
{
    auto* tile = new CTSItem(fieldIndex, caption, settings, this);
    m_tiles.insert(row, tile);
    layoutTiles();
    tile->show();
}

QList<int> CTSContainerWidget::fieldIndexes() const
{
    QList<int> indexes;
    for (const CTSItem* tile : m_tiles)
        indexes.append(tile->fieldIndex);
    return indexes;
}

CTSItem* CTSContainerWidget::tileAt(const QPoint& point) const
{
    return qobject_cast<CTSItem*>(childAt(point));
}

int CTSContainerWidget::rowAt(const QPoint& point) const
{
    return point.x() > 0 ? qBound(0, point.y() / kRowHeight, m_tiles.size()) : 0;
}

void CTSContainerWidget::layoutTiles(std::optional<int> gap)
{
    setMinimumHeight((m_tiles.size() + 1) * kRowHeight);
    for (int row = 0; row < m_tiles.size(); ++row)
        m_tiles[row]->setTarget(kFirstTile + QPoint(0, (gap && row >= *gap ? row + 1 : row) * kRowHeight));
}

void CTSContainerWidget::mousePressEvent(QMouseEvent* event)
{
    m_pressPoint = event->pos();
    if (CTSItem* tile = tileAt(event->pos()))
        emit itemSel(tile);
}

void CTSContainerWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (!event->buttons().testFlag(Qt::LeftButton) ||
        (event->pos() - m_pressPoint).manhattanLength() < QApplication::startDragDistance())
        return;
    if (CTSItem* tile = tileAt(std::exchange(m_pressPoint, QPoint(-1, -1))))
        startTileDrag(tile);
}

void CTSContainerWidget::startTileDrag(CTSItem* tile)
{
    QByteArray payload;
    QDataStream(&payload, QIODevice::WriteOnly) << qint32(tile->fieldIndex) << tile->caption;
    auto* mimeData = new QMimeData;
    mimeData->setData(kTileFormat, payload);
    auto* drag = new QDrag(this);
    drag->setMimeData(mimeData);
    drag->setPixmap(tile->dragPixmap());
    drag->setHotSpot(tile->rect().center());

    if (!keepsDrops) {
        drag->exec(Qt::MoveAction);
        return;
    }

    const int row = m_tiles.indexOf(tile);
    m_tiles.removeAt(row);
    tile->hide();
    // Other programs may accept any drag, but only a list takes a tile.
    if (drag->exec(Qt::MoveAction) == Qt::MoveAction && qobject_cast<CTSContainerWidget*>(drag->target())) {
        tile->deleteLater(); // the mouse event that started the drag came through it
    } else {
        m_tiles.insert(row, tile);
        tile->show();
    }
    layoutTiles();
}

void CTSContainerWidget::dragEnterEvent(QDragEnterEvent* event)
{
    event->setAccepted(bringsTile(event));
}

void CTSContainerWidget::dragMoveEvent(QDragMoveEvent* event)
{
    event->setDropAction(Qt::MoveAction);
    event->setAccepted(bringsTile(event));
    if (event->isAccepted() && keepsDrops)
        layoutTiles(rowAt(event->pos()));
}

void CTSContainerWidget::dragLeaveEvent(QDragLeaveEvent*)
{
    layoutTiles();
}

void CTSContainerWidget::dropEvent(QDropEvent* event)
{
    event->setDropAction(Qt::MoveAction);
    event->setAccepted(bringsTile(event));
    if (!event->isAccepted())
        return;

    if (keepsDrops) {
        qint32 fieldIndex = 0;
        QString caption;
        QDataStream(event->mimeData()->data(kTileFormat)) >> fieldIndex >> caption;
        insertTile(rowAt(event->pos()), fieldIndex, caption);
    }
    emit itemSel(nullptr);
    emit signalRel();
}

CTSContainer::CTSContainer(CAppSettings* settings, const QString& styleId, QWidget* parent, bool keepsDrops)
    : ScrollArea(settings, styleId, parent), list(new CTSContainerWidget(settings, keepsDrops, this))
{
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setBackgroundRole(QPalette::Dark);
    setWidgetResizable(true);
    setWidget(list);
}

CTSContainerWidget* addTileList(DialogPanel* panel, const QRect& geometry, bool keepsDrops)
{
    auto* frame = new QLabel(panel);
    frame->setGeometry(geometry);
    frame->setStyleSheet("QLabel { border: 1px solid #AAAAAA; border-radius: 2px; }");

    auto* area = new CTSContainer(panel->settings, " CTSContainer", panel, keepsDrops);
    panel->applyStyle(area, StyleKind::GradientPanel);
    area->setGeometry(geometry.adjusted(1, 1, -1, -1));
    return area->list;
}

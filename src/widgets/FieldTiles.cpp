#include "widgets/FieldTiles.h"

#include "settings/AppSettings.h"

#include <QApplication>
#include <QDataStream>
#include <QDrag>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QPainter>

namespace {

constexpr int kFontPixels = 12;
constexpr QColor kCaptionColor(0, 93, 179);
constexpr QColor kSelectedColor(255, 50, 50);

constexpr int kRowHeight = 24;
constexpr QPoint kFirstTile(6, 4);

const QString kTileFormat = QStringLiteral("int/x-lm-item");

// Null unless the event carries a tile of a column.
FieldTileColumn* sourceColumnOf(const QDropEvent* event)
{
    return event->mimeData()->hasFormat(kTileFormat) ? qobject_cast<FieldTileColumn*>(event->source()) : nullptr;
}

void acceptMove(QDropEvent* event)
{
    event->setDropAction(Qt::MoveAction);
    event->accept();
}

} // namespace

FieldTile::FieldTile(const CAppSettings* settings, QWidget* parent) : QWidget(parent), settings(settings)
{
    resize(kSize);
}

void FieldTile::setSelected(bool selected)
{
    m_selected = selected;
    update();
}

void FieldTile::slideTo(const QPoint& target)
{
    if (!std::exchange(m_placed, true) || !isVisible())
        m_glide.place(target);
    else
        m_glide.glideTo(target);
}

QByteArray FieldTile::dragPayload() const
{
    QByteArray payload;
    QDataStream(&payload, QIODevice::WriteOnly) << qint32(fieldIndex) << caption;
    return payload;
}

void FieldTile::readDragPayload(const QByteArray& payload)
{
    qint32 index = -1;
    QDataStream(payload) >> index >> caption;
    fieldIndex = index;
}

QPixmap FieldTile::picture() const
{
    const QPixmap& plain = settings->appstyle->fieldItemPixmap;
    if (plain.isNull() || height() == kSize.height())
        return plain;
    return plain.scaled(plain.size() * (double(height()) / kSize.height()), Qt::IgnoreAspectRatio,
                        Qt::SmoothTransformation);
}

QPixmap FieldTile::dragPixmap() const
{
    QPixmap shown = picture();
    if (!shown.isNull()) {
        QPainter painter(&shown);
        drawCaption(painter);
    }
    return shown;
}

void FieldTile::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, picture());
    drawCaption(painter);
}

void FieldTile::drawCaption(QPainter& painter) const
{
    // A tile grown with its window's text has its caption grown alike.
    QFont captionFont = font();
    captionFont.setPixelSize(qRound(kFontPixels * double(height()) / kSize.height()));
    painter.setFont(captionFont);
    painter.setPen(m_selected ? kSelectedColor : kCaptionColor);
    const QRect area(1, 1, width() - 2, height() - 5);
    painter.drawText(area, Qt::AlignCenter, painter.fontMetrics().elidedText(caption, Qt::ElideRight, area.width()));
}

FieldTileColumn::FieldTileColumn(const CAppSettings* settings, Drops drops, TileMaker makeTile, QWidget* parent)
    : QWidget(parent), settings(settings), m_drops(drops), m_makeTile(std::move(makeTile))
{
    setAcceptDrops(true);
}

QList<int> FieldTileColumn::fieldIndexes() const
{
    QList<int> indexes;
    for (const FieldTile* tile : m_tiles)
        indexes.append(tile->fieldIndex);
    return indexes;
}

FieldTile* FieldTileColumn::appendTile(int fieldIndex, const QString& caption)
{
    FieldTile* tile = insertTile(m_tiles.size());
    tile->fieldIndex = fieldIndex;
    tile->caption = caption;
    return tile;
}

void FieldTileColumn::clear()
{
    qDeleteAll(std::exchange(m_tiles, {}));
    relayout();
}

void FieldTileColumn::setScale(double scale)
{
    m_scale = scale;
    for (FieldTile* tile : qAsConst(m_tiles))
        tile->resize(FieldTile::kSize * m_scale);
    relayout();
}

int FieldTileColumn::rowHeight() const
{
    return qRound(kRowHeight * m_scale);
}

FieldTile* FieldTileColumn::insertTile(int row)
{
    FieldTile* tile = m_makeTile ? m_makeTile(settings, this) : new FieldTile(settings, this);
    tile->resize(FieldTile::kSize * m_scale);
    m_tiles.insert(qBound(0, row, m_tiles.size()), tile);
    relayout();
    tile->show();
    return tile;
}

void FieldTileColumn::setDropGap(std::optional<int> row)
{
    m_gapRow = row;
    relayout();
}

void FieldTileColumn::relayout()
{
    setMinimumHeight((m_tiles.size() + (m_gapRow ? 1 : 0) + 1) * rowHeight());
    for (int i = 0; i < m_tiles.size(); ++i) {
        const int row = m_gapRow && i >= *m_gapRow ? i + 1 : i;
        m_tiles[i]->slideTo(kFirstTile * m_scale + QPoint(0, row * rowHeight()));
    }
}

FieldTile* FieldTileColumn::tileAt(const QPoint& point) const
{
    return qobject_cast<FieldTile*>(childAt(point));
}

int FieldTileColumn::rowAt(const QPoint& point) const
{
    // A point on the left or top edge is taken for the front.
    return point.x() >= 1 && point.y() >= 1 ? qBound(0, point.y() / rowHeight(), m_tiles.size()) : 0;
}

void FieldTileColumn::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_pressPoint = event->pos();
    if (FieldTile* tile = tileAt(event->pos()))
        emit itemSel(tile);
}

void FieldTileColumn::mouseMoveEvent(QMouseEvent* event)
{
    if (!event->buttons().testFlag(Qt::LeftButton) ||
        (event->pos() - m_pressPoint).manhattanLength() < QApplication::startDragDistance())
        return;
    // A press starts one drag at most.
    if (FieldTile* tile = tileAt(std::exchange(m_pressPoint, QPoint(-1, -1))))
        startTileDrag(tile);
}

void FieldTileColumn::startTileDrag(FieldTile* tile)
{
    auto* data = new QMimeData;
    data->setData(kTileFormat, tile->dragPayload());
    auto* drag = new QDrag(this);
    drag->setMimeData(data);
    drag->setPixmap(tile->dragPixmap());
    drag->setHotSpot(tile->rect().center());

    if (m_drops == Drops::Swallowed) {
        drag->exec(Qt::MoveAction);
        emit signalDroped();
        return;
    }

    const int row = m_tiles.indexOf(tile);
    m_tiles.removeAt(row);
    tile->hide();
    m_tileTaken = false;
    drag->exec(Qt::MoveAction);

    if (m_tileTaken) {
        tile->deleteLater(); // the mouse event that started the drag came through it
    } else {
        m_tiles.insert(row, tile);
        tile->show();
    }
    setDropGap({});
    emit signalDroped();
}

void FieldTileColumn::dragEnterEvent(QDragEnterEvent* event)
{
    event->setAccepted(sourceColumnOf(event));
}

void FieldTileColumn::dragMoveEvent(QDragMoveEvent* event)
{
    if (!sourceColumnOf(event))
        return event->ignore();
    acceptMove(event);
    if (m_drops == Drops::Kept)
        setDropGap(rowAt(event->pos()));
}

void FieldTileColumn::dragLeaveEvent(QDragLeaveEvent*)
{
    setDropGap({});
}

void FieldTileColumn::dropEvent(QDropEvent* event)
{
    FieldTileColumn* source = sourceColumnOf(event);
    if (!source)
        return event->ignore();
    m_gapRow.reset();
    if (m_drops == Drops::Kept)
        insertTile(rowAt(event->pos()))->readDragPayload(event->mimeData()->data(kTileFormat));
    source->m_tileTaken = true;
    acceptMove(event);
    emit itemSel(nullptr);
}

FieldTileList::FieldTileList(CAppSettings* settings, const QString& styleId, FieldTileColumn::Drops drops,
                             FieldTileColumn::TileMaker makeTile, QWidget* parent)
    : ScrollArea(settings, styleId, parent), column(new FieldTileColumn(settings, drops, std::move(makeTile)))
{
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setBackgroundRole(QPalette::Dark);
    setWidgetResizable(true);
    setWidget(column);
}

FieldTileColumn* addTileList(CAppSettings* settings, QWidget* parent, const QRect& geometry,
                             FieldTileColumn::Drops drops)
{
    auto* frame = new QLabel(parent);
    frame->setGeometry(geometry);
    frame->setStyleSheet("QLabel { border: 1px solid #AAAAAA; border-radius: 2px; }");

    auto* list = new FieldTileList(settings, " CTSContainer", drops, {}, parent);
    settings->appstyle->applyWidgetStyle(list, StyleKind::GradientPanel);
    list->setGeometry(geometry.adjusted(1, 1, -1, -1));
    return list->column;
}

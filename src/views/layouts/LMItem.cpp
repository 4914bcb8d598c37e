#include "views/layouts/LMItem.h"

#include "settings/AppSettings.h"

#include <QDataStream>
#include <QPainter>

namespace {

constexpr int kSlideIntervalMs = 30;
constexpr int kFontSize = 12;
constexpr QColor kCaptionColor(0, 93, 179);
constexpr QColor kSelectedColor(255, 50, 50);

// Half of the way, rounded up, so that the last step lands exactly.
int stepOf(int distance)
{
    return (distance + (distance > 0 ? 1 : -1)) / 2;
}

// Hands the members of a drag's payload to `transfer`, in their order.
template <typename Tile, typename Transfer>
void forPayload(Tile& tile, Transfer transfer)
{
    qint32 reserved = 0;
    auto& look = tile.look;
    transfer(tile.fieldIndex, reserved, look.auxValue, tile.caption, look.titleFont, look.valueFont, look.titleColor,
             look.titleVisible, look.valueVisible, look.separator, look.valueColor, look.alignment, look.imageNamePos);
}

} // namespace

CLMItem::CLMItem(CAppSettings* settings, QWidget* parent) : QWidget(parent), settings(settings)
{
    resize(kSize);
}

void CLMItem::setSelected(bool selected)
{
    m_selected = selected;
    update();
}

void CLMItem::slideTo(const QPoint& target)
{
    if (!std::exchange(m_target, target))
        move(target);
    else if (pos() != target && !m_slideTimer.isActive())
        m_slideTimer.start(kSlideIntervalMs, this);
}

void CLMItem::timerEvent(QTimerEvent*)
{
    const QPoint distance = m_target.value_or(pos()) - pos();
    if (distance.isNull())
        m_slideTimer.stop();
    else
        move(pos() + QPoint(stepOf(distance.x()), stepOf(distance.y())));
}

QByteArray CLMItem::dragPayload() const
{
    QByteArray payload;
    QDataStream out(&payload, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_4_6);
    forPayload(*this, [&out](const auto&... members) { (out << ... << members); });
    return payload;
}

void CLMItem::readDragPayload(const QByteArray& payload)
{
    QDataStream in(payload);
    in.setVersion(QDataStream::Qt_4_6);
    forPayload(*this, [&in](auto&... members) { (in >> ... >> members); });
}

QPixmap CLMItem::dragPixmap() const
{
    QPixmap picture = settings->appstyle->fieldItemPixmap;
    if (!picture.isNull()) {
        QPainter painter(&picture);
        drawTile(painter, false);
    }
    return picture;
}

void CLMItem::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    drawTile(painter, true);
}

void CLMItem::drawTile(QPainter& painter, bool withBackground) const
{
    QFont captionFont = font();
    captionFont.setPixelSize(kFontSize);
    painter.setFont(captionFont);
    painter.setPen(m_selected ? kSelectedColor : kCaptionColor);
    if (withBackground)
        painter.drawPixmap(0, 0, settings->appstyle->fieldItemPixmap);
    const QRect area(1, 1, width() - 2, height() - 5);
    painter.drawText(area, Qt::AlignCenter, painter.fontMetrics().elidedText(caption, Qt::ElideRight, area.width()));
}

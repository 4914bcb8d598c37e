// The marks of a selected frame, and the places where the mouse takes hold of them. All constants are in pixels.

#include "designer/page/PageItem.h"

#include <QPainter>

namespace {

constexpr QMarginsF kGap(2, 2, 1, 1); // between the frame and its marks
constexpr double kHandleReach = 8;
constexpr double kRotateHandleGap = 3;
constexpr double kRotateHandleSide = 15;
constexpr double kCornerSide = 8;
constexpr QSizeF kSideKnob(6, 8);
constexpr double kMinSideForKnob = 27;

bool hasRoomFor(const QSizeF& frame, const QImage& mark)
{
    return frame.width() > 3 * mark.width() && frame.height() > 2 * mark.height();
}

QRectF centredAt(const QPointF& centre, const QSizeF& size)
{
    return {centre - QPointF(size.width(), size.height()) / 2, size};
}

void drawGrips(QPainter& painter, const QRectF& r, const CStyle& style)
{
    const QImage& move = style.moveHandle();
    if (hasRoomFor(r.size(), move))
        painter.drawImage(centredAt({r.center().x(), r.top() - 1}, move.size()).topLeft(), move);

    const QImage& scale = style.scaleHandle();
    if (hasRoomFor(r.size(), scale))
        painter.drawImage(QPointF(r.right() - scale.width() + 2, r.bottom() - scale.height() + 1), scale);
    else
        painter.drawRect(QRectF(r.right() - kCornerSide, r.bottom() - kCornerSide, kCornerSide, kCornerSide));

    const QImage& turn = style.rotateHandle();
    painter.drawImage(QPointF(r.right() + turn.width() / 4, r.bottom() - turn.height() + 1), turn);
}

void drawScaleButtons(QPainter& painter, const QRectF& r, const CStyle& style)
{
    const QPointF aside(r.width() / 4, 0);
    const QImage& reset = style.scaleResetButton();
    const QImage& scale = style.scaleButton();
    painter.drawImage(centredAt(r.center() - aside, reset.size()).topLeft(), reset);
    painter.drawImage(centredAt(r.center() + aside, QSizeF(reset.width(), scale.height())).topLeft(), scale);
}

void drawOutline(QPainter& painter, const QRectF& r)
{
    painter.drawRect(r);
    for (const QPointF& corner :
         {r.topLeft(), QPointF(r.left(), r.bottom() - kCornerSide), QPointF(r.right() - kCornerSide, r.top())})
        painter.drawRect(QRectF(corner, QSizeF(kCornerSide, kCornerSide)));
    if (r.height() > kMinSideForKnob) {
        painter.drawEllipse(centredAt({r.left(), r.center().y()}, kSideKnob));
        painter.drawEllipse(centredAt({r.right(), r.center().y()}, kSideKnob));
    }
    if (r.width() > kMinSideForKnob)
        painter.drawEllipse(centredAt({r.center().x(), r.bottom()}, kSideKnob.transposed()));
    painter.drawLine(QLineF(r.topLeft(), r.topRight()).translated(0, -2));
}

} // namespace

bool CREPageItem::hasScaleButtons(const QSizeF& pixels, const CStyle* style) const
{
    return !rectGeometry && hasRoomFor(pixels, style->scaleResetButton());
}

HandleRects CREPageItem::handleRects(const QRectF& itemRect, const QTransform& viewTransform, const CStyle* style) const
{
    const QTransform zoom = QTransform::fromScale(viewTransform.m11(), viewTransform.m22());
    const QRectF r = zoom.mapRect(itemRect) + kGap;
    const auto around = [](double x, double y) { return centredAt({x, y}, QSizeF(kHandleReach, kHandleReach) * 2); };

    HandleRects handles;
    handles[HandleTopLeft] = around(r.left(), r.top());
    handles[HandleTopRight] = around(r.right(), r.top());
    handles[HandleBottomLeft] = around(r.left(), r.bottom());
    handles[HandleBottomRight] = around(r.right(), r.bottom());
    handles[HandleLeft] = around(r.left(), r.center().y());
    handles[HandleRight] = around(r.right(), r.center().y());
    handles[HandleBottom] = around(r.center().x(), r.bottom());
    handles[HandleMoveBar] = QRectF(r.left() + kHandleReach, r.top(), r.width() - 2 * kHandleReach, 3 * kHandleReach);
    handles[HandleRotate] =
        QRectF(r.right() + kRotateHandleGap, r.bottom() - kRotateHandleSide, kRotateHandleSide, kRotateHandleSide);
    if (hasScaleButtons(r.size(), style)) {
        const QPointF aside(r.width() / 4, 0);
        handles[HandleScaleButton] = centredAt(r.center() + aside, style->scaleButton().size());
        handles[HandleScaleResetButton] = centredAt(r.center() - aside, style->scaleResetButton().size());
    }

    const QTransform toPage = zoom.inverted();
    for (QRectF& handle : handles)
        handle = toPage.mapRect(handle);
    return handles;
}

void CREPageItem::drawSelection(QPainter& painter, const CStyle* style) const
{
    const QRectF r = painter.transform().mapRect(boundingRect()) + kGap;
    painter.save();
    painter.setTransform(QTransform());
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(style->outlineColor, 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.setBrush(Qt::NoBrush);
    drawGrips(painter, r, *style);
    if (content && hasScaleButtons(r.size(), style))
        drawScaleButtons(painter, r, *style);
    drawOutline(painter, r);
    painter.restore();
}

#include "designer/page/PageGeometry.h"

namespace {

// The edge that is being dragged gives way.
QRectF withMinimumSize(QRectF rect, int handle)
{
    if (rect.width() < kMinItemSide) {
        if (handle == HandleTopRight || handle == HandleBottomRight || handle == HandleRight)
            rect.setWidth(kMinItemSide);
        else
            rect.setLeft(rect.right() - kMinItemSide);
    }
    if (rect.height() < kMinItemSide) {
        if (handle == HandleTopLeft || handle == HandleTopRight)
            rect.setTop(rect.bottom() - kMinItemSide);
        else
            rect.setHeight(kMinItemSide);
    }
    return rect;
}

} // namespace

QRectF clampRectToPage(const QRectF& rect, const QSizeF& pageSize)
{
    return rect.translated(qMax(0.0, -rect.left()) - qMax(0.0, rect.right() - pageSize.width()),
                           qMax(0.0, -rect.top()) - qMax(0.0, rect.bottom() - pageSize.height()));
}

QRectF constrainResizeRect(const QRectF& rect, const QSizeF& pageSize, int handle, double aspect)
{
    QRectF r = withMinimumSize(rect, handle);
    if (aspect <= 0) {
        // A rectangle that was dragged flat or inside out has no proportion of its own.
        const QRectF& shape = rect.isValid() ? rect : r;
        aspect = shape.width() / shape.height();
    }

    const auto lower = [&](double over, bool atTop) {
        r.adjust(0, atTop ? over / aspect : 0, 0, atTop ? 0 : -over / aspect);
    };
    const auto narrow = [&](double over, bool atLeft) {
        r.adjust(atLeft ? over * aspect : 0, 0, atLeft ? 0 : -over * aspect, 0);
    };
    if (const double over = -r.left(); over > 0) {
        r.setLeft(0);
        lower(over, handle == HandleTopLeft);
    }
    if (const double over = r.right() - pageSize.width(); over > 0) {
        r.setRight(pageSize.width());
        lower(over, handle == HandleTopRight);
    }
    if (const double over = -r.top(); over > 0) {
        r.setTop(0);
        narrow(over, handle == HandleTopLeft);
    }
    if (const double over = r.bottom() - pageSize.height(); over > 0) {
        r.setBottom(pageSize.height());
        narrow(over, handle != HandleBottomRight);
    }
    return r;
}

QTransform rotationAbout(const QPointF& centre, double angle)
{
    return QTransform::fromTranslate(centre.x(), centre.y()).rotate(angle).translate(-centre.x(), -centre.y());
}

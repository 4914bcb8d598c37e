#include "editing/pictures/CropSelection.h"

#include "settings/Geometry.h"

#include <algorithm>

namespace {

// How near the pointer must be to an edge: on the screen, and at least in pixels of the picture.
constexpr int kGrabDistance = 5;
constexpr int kMinimumGrabPixels = 2;

bool isBetween(int value, int low, int high)
{
    return low < value && value < high;
}

// Cuts a step so that the span from `low` to `high` stays inside `size`.
int limitedStep(int step, int low, int high, int size)
{
    return std::max(std::min(step, std::max(size - high - 1, 0)), -low);
}

} // namespace

PicturePlacement::PicturePlacement(QSize picture, const QRect& area) : picture(picture)
{
    int dx = 0;
    int dy = 0;
    fit = calcFitScale(picture.width(), picture.height(), area.width(), area.height(), &dx, &dy);
    origin = area.topLeft() + QPoint(dx, dy);
}

QPoint PicturePlacement::clamped(QPoint point) const
{
    const QRectF shown = shownRect();
    return {qBound(origin.x(), point.x(), int(shown.right())), qBound(origin.y(), point.y(), int(shown.bottom()))};
}

QPoint PicturePlacement::pixelAt(QPoint point) const
{
    return {int((point.x() - origin.x()) / fit), int((point.y() - origin.y()) / fit)};
}

QRect CropSelection::rect() const
{
    const QPoint span = selEnd - selStart;
    return {std::min(selStart.x(), selEnd.x()), std::min(selStart.y(), selEnd.y()), qAbs(span.x()), qAbs(span.y())};
}

QRect CropSelection::shownRect(const PicturePlacement& placement) const
{
    const QRect box = rect();
    const double fit = placement.fit;
    return QRect(int(box.x() * fit), int(box.y() * fit), int(box.width() * fit), int(box.height() * fit))
        .translated(placement.origin);
}

Qt::CursorShape CropSelection::cursor() const
{
    switch (m_handle) {
    case Handle::StartX:
    case Handle::EndX:
        return Qt::SizeHorCursor;
    case Handle::StartY:
    case Handle::EndY:
        return Qt::SizeVerCursor;
    case Handle::Inside:
        return Qt::OpenHandCursor;
    case Handle::None:
        break;
    }
    return Qt::ArrowCursor;
}

void CropSelection::press(QPoint point, const PicturePlacement& placement)
{
    const QRectF shown = placement.shownRect();
    if (m_handle != Handle::None) {
        m_dragging = true;
        m_anchor = point;
    } else if (shown.left() < point.x() && point.x() < shown.right() && shown.top() < point.y() &&
               point.y() < shown.bottom()) {
        m_dragging = true;
        selStart = placement.pixelAt(point);
        selEnd.setX(-1);
    }
}

bool CropSelection::move(QPoint point, const PicturePlacement& placement)
{
    const QPoint pointer = placement.clamped(point);
    if (m_dragging)
        drag(pointer, placement);
    else
        m_handle = handleAt(placement.pixelAt(pointer), placement.fit);
    return m_dragging;
}

CropSelection::Handle CropSelection::handleAt(QPoint pixel, double fit) const
{
    if (!exists())
        return Handle::None;

    const int tolerance = std::max(int(kGrabDistance / fit), kMinimumGrabPixels);
    const QRect box = rect();
    const auto isWithin = [&](int margin) {
        return isBetween(pixel.x(), box.x() - margin, box.x() + box.width() + margin) &&
               isBetween(pixel.y(), box.y() - margin, box.y() + box.height() + margin);
    };
    if (!isWithin(tolerance))
        return Handle::None;

    // Near a corner the first edge wins.
    const std::pair<int, Handle> edges[] = {{pixel.x() - selStart.x(), Handle::StartX},
                                            {pixel.x() - selEnd.x(), Handle::EndX},
                                            {pixel.y() - selStart.y(), Handle::StartY},
                                            {pixel.y() - selEnd.y(), Handle::EndY}};
    for (const auto& [distance, handle] : edges) {
        if (qAbs(distance) < tolerance)
            return handle;
    }
    return Handle::Inside;
}

void CropSelection::drag(QPoint pointer, const PicturePlacement& placement)
{
    const QPoint pixel = placement.pixelAt(pointer);
    switch (m_handle) {
    case Handle::StartX:
        return selStart.setX(pixel.x());
    case Handle::EndX:
        return selEnd.setX(pixel.x());
    case Handle::StartY:
        return selStart.setY(pixel.y());
    case Handle::EndY:
        return selEnd.setY(pixel.y());
    case Handle::Inside:
        return shift(pointer, placement);
    case Handle::None:
        selEnd = pixel;
    }
}

void CropSelection::shift(QPoint pointer, const PicturePlacement& placement)
{
    const QPointF distance = (pointer - m_anchor) / placement.fit;
    const QPoint wanted(int(distance.x()), int(distance.y()));
    // What is less than a pixel is kept for the next move, or a slow drag over an enlarged picture would do nothing.
    m_anchor += QPointF(wanted) * placement.fit;

    const QRect box = rect();
    const QPoint step(limitedStep(wanted.x(), box.x(), box.x() + box.width(), placement.picture.width()),
                      limitedStep(wanted.y(), box.y(), box.y() + box.height(), placement.picture.height()));
    selStart += step;
    selEnd += step;
}

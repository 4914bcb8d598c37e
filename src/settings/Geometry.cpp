#include "settings/Geometry.h"

#include <QScreen>
#include <QWidget>
#include <QtMath>

#include <cmath>

void keepWidgetOnScreen(QWidget* widget)
{
    if (!widget)
        return;
    const QRect area = widget->screen()->availableGeometry();
    const QPoint position(qMax(area.left(), qMin(widget->x(), area.right() - widget->width())),
                          qMax(area.top(), qMin(widget->y(), area.bottom() - widget->height())));
    if (position != widget->pos())
        widget->move(position);
}

double roundToDecimals(double value, int decimals)
{
    const double factor = std::pow(10.0, decimals);
    return std::floor(value * factor + 0.5) / factor;
}

double angleAtPoint(const QPointF& centre, const QPointF& a, const QPointF& b)
{
    if (a == centre || b == centre)
        return 0;
    const auto bearing = [&centre](const QPointF& point) {
        return std::atan2(point.x() - centre.x(), point.y() - centre.y());
    };
    const double degrees = roundToDecimals(qRadiansToDegrees(bearing(b) - bearing(a)), 0);
    return degrees < 0 ? degrees + 360 : degrees;
}

double calcFitScale(int width, int height, int boxWidth, int boxHeight, int* dx, int* dy)
{
    const bool empty = width <= 0 || height <= 0;
    const double factor = empty ? 1.0 : qMin(double(boxWidth) / width, double(boxHeight) / height);
    if (dx)
        *dx = static_cast<int>((boxWidth - width * factor) / 2);
    if (dy)
        *dy = static_cast<int>((boxHeight - height * factor) / 2);
    return factor;
}

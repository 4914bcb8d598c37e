#include "designer/page/SmoothImage.h"

#include <QCache>
#include <QPainter>
#include <QWidget>
#include <QtMath>

#include <cmath>

namespace {

constexpr int kCacheBytes = 8 << 20;

} // namespace

QSize sizeOnDevice(const QPainter& painter, const QRectF& area)
{
    const QTransform toDevice = painter.deviceTransform();
    const auto pixels = [](double length) { return qCeil(qBound(1.0, length, double(QWIDGETSIZE_MAX))); };
    return {pixels(area.width() * std::hypot(toDevice.m11(), toDevice.m12())),
            pixels(area.height() * std::hypot(toDevice.m21(), toDevice.m22()))};
}

void drawSmoothImage(QPainter& painter, const QRectF& area, const QImage& picture)
{
    const QSize size = sizeOnDevice(painter, area);
    if (size.width() >= picture.width() || size.height() >= picture.height())
        return painter.drawImage(area, picture);

    static QCache<QString, QImage> cache(kCacheBytes);
    const QString key = QStringLiteral("%1 %2 %3").arg(picture.cacheKey()).arg(size.width()).arg(size.height());
    if (const QImage* known = cache.object(key))
        return painter.drawImage(area, *known);

    const QImage shrunk = picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    painter.drawImage(area, shrunk);
    if (shrunk.sizeInBytes() <= kCacheBytes)
        cache.insert(key, new QImage(shrunk), int(shrunk.sizeInBytes()));
}

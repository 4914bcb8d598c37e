#pragma once

class QImage;
class QPainter;
class QRectF;
class QSize;

// The pixels that an area in the painter's coordinates takes on its device, rounded up.
[[nodiscard]] QSize sizeOnDevice(const QPainter& painter, const QRectF& area);

// Like QPainter::drawImage(), which skips pixels when it shrinks a picture much. The results used last are kept.
void drawSmoothImage(QPainter& painter, const QRectF& area, const QImage& picture);

#include "Shape.h"

#include "Failure.h"

#include <QPainter>
#include <QtMath>

#include <sstream>
#include <vector>

namespace {

qreal readNumber(std::istream& stream)
{
    qreal number = 0;
    stream >> number;
    return number;
}

QPointF readPoint(std::istream& stream)
{
    return {readNumber(stream), readNumber(stream)};
}

bool readSegment(std::istream& stream, char command, QPainterPath& path)
{
    switch (command) {
    case 'M':
        path.moveTo(readPoint(stream));
        break;
    case 'L':
        path.lineTo(readPoint(stream));
        break;
    case 'H':
        path.lineTo(readNumber(stream), path.currentPosition().y());
        break;
    case 'V':
        path.lineTo(path.currentPosition().x(), readNumber(stream));
        break;
    case 'Q': {
        const QPointF points[] = {readPoint(stream), readPoint(stream)};
        path.quadTo(points[0], points[1]);
        break;
    }
    case 'C': {
        const QPointF points[] = {readPoint(stream), readPoint(stream), readPoint(stream)};
        path.cubicTo(points[0], points[1], points[2]);
        break;
    }
    case 'Z':
        path.closeSubpath();
        break;
    default:
        return false;
    }
    return !stream.fail();
}

QPainterPath boxOutline(const QRectF& rect, qreal radius)
{
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

Shape transformed(QPointF origin, const QTransform& transform, const Shape& shape)
{
    return [=](QPainter& painter) {
        painter.save();
        painter.translate(origin);
        painter.setTransform(transform, true);
        painter.translate(-origin);
        shape(painter);
        painter.restore();
    };
}

} // namespace

QPainterPath outline(const char* data)
{
    std::istringstream stream(data);
    QPainterPath path;
    for (char command = 0; stream >> command;) {
        if (!readSegment(stream, command, path))
            fail(QString("malformed path: ") + data);
    }
    return path;
}

QPainterPath starOutline(QPointF centre, qreal outer, qreal inner, int points)
{
    QPolygonF corners;
    for (int i = 0; i < 2 * points; ++i) {
        const qreal angle = M_PI * i / points;
        corners << centre + QPointF(qSin(angle), -qCos(angle)) * (i % 2 ? inner : outer);
    }
    QPainterPath path;
    path.addPolygon(corners);
    path.closeSubpath();
    return path;
}

QPainterPath circleOutline(QPointF centre, qreal radius)
{
    QPainterPath path;
    path.addEllipse(centre, radius, radius);
    return path;
}

Shape fill(const QPainterPath& path, const QBrush& brush)
{
    return [=](QPainter& painter) { painter.fillPath(path, brush); };
}

Shape fill(const QPainterPath& path, QRgb colour)
{
    return fill(path, QBrush(QColor::fromRgba(colour)));
}

Shape fill(const char* data, QRgb colour)
{
    return fill(outline(data), colour);
}

Shape stroke(const QPainterPath& path, QRgb colour, qreal width)
{
    const QPen pen(QColor::fromRgba(colour), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    return [=](QPainter& painter) { painter.strokePath(path, pen); };
}

Shape stroke(const char* data, QRgb colour, qreal width)
{
    return stroke(outline(data), colour, width);
}

Shape box(const QRectF& rect, QRgb colour, qreal radius)
{
    return fill(boxOutline(rect, radius), colour);
}

Shape panel(const QRectF& rect, QRgb colour, QRgb border, qreal radius, qreal width)
{
    const QPainterPath inside = boxOutline(rect.adjusted(width, width, -width, -width), qMax(0.0, radius - width));
    return layers({box(rect, border, radius), fill(inside, colour)});
}

Shape disc(QPointF centre, qreal radius, QRgb colour)
{
    return fill(circleOutline(centre, radius), colour);
}

Shape oval(const QRectF& rect, QRgb colour)
{
    QPainterPath path;
    path.addEllipse(rect);
    return fill(path, colour);
}

Shape ring(QPointF centre, qreal radius, QRgb colour, qreal width)
{
    return stroke(circleOutline(centre, radius), colour, width);
}

Shape layers(std::initializer_list<Shape> shapes)
{
    return [shapes = std::vector<Shape>(shapes)](QPainter& painter) {
        for (const Shape& shape : shapes)
            shape(painter);
    };
}

Shape moved(QPointF offset, const Shape& shape)
{
    return transformed({}, QTransform::fromTranslate(offset.x(), offset.y()), shape);
}

Shape scaled(QPointF origin, qreal factor, const Shape& shape)
{
    return transformed(origin, QTransform::fromScale(factor, factor), shape);
}

Shape turned(QPointF pivot, qreal degrees, const Shape& shape)
{
    return transformed(pivot, QTransform().rotate(degrees), shape);
}

Shape mirrored(qreal axisX, const Shape& shape)
{
    return transformed({axisX, 0}, QTransform::fromScale(-1, 1), shape);
}

Shape clipped(const QPainterPath& clip, const Shape& shape)
{
    // QPainter's own clipping has jagged edges, so the shape becomes the texture that fills the outline.
    return [=](QPainter& painter) {
        QImage sheet(painter.viewport().size(), QImage::Format_ARGB32_Premultiplied);
        sheet.fill(Qt::transparent);
        QPainter sheetPainter(&sheet);
        sheetPainter.setRenderHints(painter.renderHints());
        sheetPainter.setTransform(painter.transform());
        shape(sheetPainter);
        sheetPainter.end();

        QBrush texture(sheet);
        texture.setTransform(painter.transform().inverted());
        painter.fillPath(clip, texture);
    };
}

Shape repeated(int count, QPointF step, const Shape& shape)
{
    return [=](QPainter& painter) {
        for (int i = 0; i < count; ++i)
            moved(step * i, shape)(painter);
    };
}

Shape fanned(int count, QPointF pivot, qreal stepDegrees, const Shape& shape)
{
    return [=](QPainter& painter) {
        for (int i = 0; i < count; ++i)
            turned(pivot, stepDegrees * i, shape)(painter);
    };
}

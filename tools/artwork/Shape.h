#pragma once

#include <QPainterPath>
#include <QRgb>

#include <functional>
#include <initializer_list>

class QPainter;

// Something that can be drawn. Pictures are expressions made of the functions below; all colours are ARGB.
using Shape = std::function<void(QPainter&)>;

// Reads SVG path data with the absolute commands M, L, H, V, Q, C and Z.
QPainterPath outline(const char* data);
// A star or a toothed wheel whose corners alternate between two radii.
QPainterPath starOutline(QPointF centre, qreal outer, qreal inner, int points);
QPainterPath circleOutline(QPointF centre, qreal radius);

Shape fill(const QPainterPath& path, const QBrush& brush);
Shape fill(const QPainterPath& path, QRgb colour);
Shape fill(const char* data, QRgb colour);
Shape stroke(const QPainterPath& path, QRgb colour, qreal width);
Shape stroke(const char* data, QRgb colour, qreal width);
Shape box(const QRectF& rect, QRgb colour, qreal radius = 0);
// A box whose border lies inside `rect`, so that whole coordinates give sharp lines.
Shape panel(const QRectF& rect, QRgb colour, QRgb border, qreal radius = 0, qreal width = 1);
Shape disc(QPointF centre, qreal radius, QRgb colour);
Shape oval(const QRectF& rect, QRgb colour);
Shape ring(QPointF centre, qreal radius, QRgb colour, qreal width);

// Later shapes cover earlier ones.
Shape layers(std::initializer_list<Shape> shapes);
Shape moved(QPointF offset, const Shape& shape);
Shape scaled(QPointF origin, qreal factor, const Shape& shape);
Shape turned(QPointF pivot, qreal degrees, const Shape& shape);
Shape mirrored(qreal axisX, const Shape& shape);
Shape clipped(const QPainterPath& clip, const Shape& shape);
Shape repeated(int count, QPointF step, const Shape& shape);
Shape fanned(int count, QPointF pivot, qreal stepDegrees, const Shape& shape);

#pragma once

#include <QPointF>

class QWidget;

// Moves a window into the available area of its screen; one that is too large goes to the top-left corner. Null is
// ignored.
void keepWidgetOnScreen(QWidget* widget);

// Halves round up. Negative decimals round to tens, hundreds and so on.
double roundToDecimals(double value, int decimals);

// The angle from a to b around the centre in whole degrees, 0 to 360, counter-clockwise on the screen. It is 0 when
// either point is the centre.
double angleAtPoint(const QPointF& centre, const QPointF& a, const QPointF& b);

// The factor that fits a rectangle into a box; 1 for an empty rectangle. dx and dy get the offsets that centre it.
double calcFitScale(int width, int height, int boxWidth, int boxHeight, int* dx = nullptr, int* dy = nullptr);

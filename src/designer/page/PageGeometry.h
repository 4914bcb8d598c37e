#pragma once

#include <QRectF>
#include <QTransform>

#include <array>

// Pages are measured in quarter millimetres.
constexpr double kUnitsPerMillimetre = 4.0;
constexpr double kUnitsPerInch = kUnitsPerMillimetre * 25.4;
constexpr QSizeF kDefaultPageSize(840, 1188); // A4
constexpr double kMaxPageSide = 40000;        // ten metres
constexpr double kMinItemSide = 15;

// The parts of a selected frame that the mouse can take hold of.
enum FrameHandle : int {
    HandleTopLeft,
    HandleTopRight,
    HandleBottomLeft,
    HandleBottomRight,
    HandleLeft,
    HandleRight,
    HandleBottom,
    HandleMoveBar, // the band along the top edge
    HandleRotate,
    HandleScaleButton, // this and the next are empty unless the frame is a large one of an older layout
    HandleScaleResetButton,
    HandleCount,
};

using HandleRects = std::array<QRectF, HandleCount>;

// Moves the rectangle in from each edge of the page that it overhangs.
[[nodiscard]] QRectF clampRectToPage(const QRectF& rect, const QSizeF& pageSize);

// Makes a rectangle that is being resized by `handle` large enough, then shrinks it into the page in the proportion
// `aspect` (width to height; 0 for its own).
[[nodiscard]] QRectF constrainResizeRect(const QRectF& rect, const QSizeF& pageSize, int handle, double aspect = 0);

// In degrees, clockwise on the screen.
[[nodiscard]] QTransform rotationAbout(const QPointF& centre, double angle);

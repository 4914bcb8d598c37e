#pragma once

#include <QRect>

// Where a picture is shown when it is fitted into an area of a widget.
struct PicturePlacement {
    PicturePlacement(QSize picture, const QRect& area);

    [[nodiscard]] QRectF shownRect() const { return {origin, QSizeF(picture) * fit}; }
    // The nearest point of the shown picture.
    [[nodiscard]] QPoint clamped(QPoint point) const;
    [[nodiscard]] QPoint pixelAt(QPoint point) const;

    QSize picture;
    QPoint origin;
    double fit = 1.0;
};

// The crop box of the image editor, and how the mouse draws, resizes and moves it. Points are the widget's.
class CropSelection
{
public:
    [[nodiscard]] bool exists() const { return selStart.x() >= 0 && selEnd.x() >= 0; }
    // In pixels of the picture, without the far edges.
    [[nodiscard]] QRect rect() const;
    [[nodiscard]] QRect shownRect(const PicturePlacement& placement) const;
    [[nodiscard]] Qt::CursorShape cursor() const;

    void clear() { *this = {}; }
    void press(QPoint point, const PicturePlacement& placement);
    // True when the box may have changed.
    bool move(QPoint point, const PicturePlacement& placement);
    void release() { m_dragging = false; }

private:
    // What the pointer is over: an edge, named for the coordinate that dragging it changes, or the inside.
    enum class Handle { None, StartX, EndX, StartY, EndY, Inside };

    [[nodiscard]] Handle handleAt(QPoint pixel, double fit) const;
    void drag(QPoint pointer, const PicturePlacement& placement);
    void shift(QPoint pointer, const PicturePlacement& placement);

    QPoint selStart{-1, 0};
    QPoint selEnd{-1, 0};
    Handle m_handle = Handle::None;
    bool m_dragging = false;
    QPointF m_anchor;
};

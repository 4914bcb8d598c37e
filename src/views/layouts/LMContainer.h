#pragma once

#include "widgets/ScrollArea.h"

class CLMItem;

// The tiles of one zone, stacked from top to bottom. It starts their drags, opens a gap where a dragged tile would
// land, and takes the drops.
class CLMContainerWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CLMContainerWidget(CAppSettings* settings, QWidget* parent = nullptr);

    [[nodiscard]] const QList<CLMItem*>& tiles() const { return m_tiles; }
    // A blank tile, shown in that row or else in the last.
    CLMItem* insertTile(int row);
    void clear();
    // Sizes the widget, and sends every tile towards its row.
    void relayout();

signals:
    // A tile was pressed; null after a drop, because the tile that was dragged is about to go.
    void itemSel(CLMItem* tile);
    // A drag that started here has ended, and all zones are in order again.
    void signalDroped();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    static constexpr int kNoGap = -1;

    [[nodiscard]] CLMItem* tileAt(const QPoint& point) const;
    void setDropGap(int row);
    void startItemDrag(CLMItem* tile);

    CAppSettings* const settings;
    QList<CLMItem*> m_tiles;
    int m_gapRow = kNoGap;
    QPoint m_pressPosition;
    bool m_tileTaken = false; // by a zone: another program may accept a drop too, but cannot keep the tile
};

// A zone of the layout manager.
class CLMContainer : public ScrollArea
{
    Q_OBJECT

public:
    CLMContainer(CAppSettings* settings, const QString& styleId, QWidget* parent);

    CLMContainerWidget* const content;

protected:
    void resizeEvent(QResizeEvent* event) override;
};

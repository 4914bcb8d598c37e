#pragma once

#include "widgets/EListWidget.h"

// The thumbnails of an image manager. Dragging one only asks for a new order: the list itself never moves, copies or
// removes a row, so it cannot get out of step with the entries. Drops from elsewhere are left to its parent.
class ThumbnailList : public CEListWidget
{
    Q_OBJECT

public:
    ThumbnailList(CAppSettings* settings, QWidget* manager);

signals:
    void moveRequested(int from, int to);

protected:
    void startDrag(Qt::DropActions supportedActions) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    [[nodiscard]] int rowNearest(QPoint point) const;
};

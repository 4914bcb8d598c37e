#pragma once

#include "widgets/ScrollArea.h"

#include <QPropertyAnimation>

#include <optional>

class DialogPanel;

// A field of the database as a tile that can be dragged from list to list.
class CTSItem : public QWidget
{
    Q_OBJECT

public:
    CTSItem(int fieldIndex, const QString& caption, const CAppSettings* settings, QWidget* parent);

    const int fieldIndex;
    const QString caption;

    [[nodiscard]] bool isSelected() const { return selected; }
    void setSelected(bool on);
    // A tile that is shown glides there.
    void setTarget(const QPoint& target);
    [[nodiscard]] QPixmap dragPixmap() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void paintTile(QPainter& painter) const;

    const CAppSettings* const settings;
    bool selected = false;
    QPropertyAnimation m_glide{this, "pos"};
};

// A column of tiles. A list that keeps drops gives its tiles away; one that does not is a supply, which hands out
// copies and swallows what is dropped on it.
class CTSContainerWidget : public QWidget
{
    Q_OBJECT

public:
    CTSContainerWidget(const CAppSettings* settings, bool keepsDrops, QWidget* parent);

    void appendTile(int fieldIndex, const QString& caption);
    // Both from top to bottom.
    [[nodiscard]] const QList<CTSItem*>& tiles() const { return m_tiles; }
    [[nodiscard]] QList<int> fieldIndexes() const;

signals:
    // With the tile that was pressed, and with null after a drop.
    void itemSel(CTSItem* tile);
    // After a drop, when the tile has left its old list and is in the new one.
    void signalRel();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    [[nodiscard]] CTSItem* tileAt(const QPoint& point) const;
    [[nodiscard]] int rowAt(const QPoint& point) const;
    void insertTile(int row, int fieldIndex, const QString& caption);
    // The rows from `gap` on move down by one, to make room for a tile that is being dragged.
    void layoutTiles(std::optional<int> gap = {});
    void startTileDrag(CTSItem* tile);

    const CAppSettings* const settings;
    const bool keepsDrops;
    QList<CTSItem*> m_tiles;
    QPoint m_pressPoint;
};

// The scroll area around a column of tiles.
class CTSContainer : public ScrollArea
{
    Q_OBJECT

public:
    CTSContainer(CAppSettings* settings, const QString& styleId, QWidget* parent, bool keepsDrops);

    CTSContainerWidget* const list;
};

// Puts a scrolling column of tiles, in a thin frame, on the panel.
[[nodiscard]] CTSContainerWidget* addTileList(DialogPanel* panel, const QRect& geometry, bool keepsDrops);

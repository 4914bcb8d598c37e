#pragma once

#include "widgets/Glide.h"
#include "widgets/ScrollArea.h"

#include <functional>
#include <optional>

// A field as a tile: its caption on the colour scheme's tile picture. It glides to the place its column gives it.
class FieldTile : public QWidget
{
    Q_OBJECT

public:
    static constexpr QSize kSize{150, 22};

    FieldTile(const CAppSettings* settings, QWidget* parent);

    int fieldIndex = -1;
    QString caption;

    [[nodiscard]] bool isSelected() const { return m_selected; }
    void setSelected(bool selected);
    // The first place, and any place while the tile is hidden, is taken at once.
    void slideTo(const QPoint& target);

    [[nodiscard]] QPixmap dragPixmap() const;
    // What a drag carries, from which the column that takes the drop fills a tile of its own.
    [[nodiscard]] virtual QByteArray dragPayload() const;
    virtual void readDragPayload(const QByteArray& payload);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The colour scheme's tile picture, at the tile's size.
    [[nodiscard]] QPixmap picture() const;
    void drawCaption(QPainter& painter) const;

    const CAppSettings* const settings;
    bool m_selected = false;
    bool m_placed = false;
    Glide m_glide{this};
};

// A column of tiles, stacked from top to bottom, which are dragged from column to column. A column that keeps drops
// gives its tiles away and opens a gap where a dragged tile would land; one that swallows them is a supply, which
// hands out copies and takes back what is dropped on it.
class FieldTileColumn : public QWidget
{
    Q_OBJECT

public:
    enum class Drops { Kept, Swallowed };
    // Makes the blank tiles of a column, so that a kind of tile with more to carry can derive from FieldTile.
    using TileMaker = std::function<FieldTile*(const CAppSettings* settings, QWidget* column)>;

    FieldTileColumn(const CAppSettings* settings, Drops drops, TileMaker makeTile, QWidget* parent = nullptr);

    [[nodiscard]] const QList<FieldTile*>& tiles() const { return m_tiles; }
    [[nodiscard]] QList<int> fieldIndexes() const;
    FieldTile* appendTile(int fieldIndex, const QString& caption);
    void clear();
    // Grows the tiles, their captions and their rows by the window's text scale.
    void setScale(double scale);

signals:
    // A tile was pressed; null after a drop, because the tile that was dragged is about to go.
    void itemSel(FieldTile* tile);
    // A drag that started here has ended, and every column is in order again.
    void signalDroped();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    [[nodiscard]] FieldTile* tileAt(const QPoint& point) const;
    [[nodiscard]] int rowAt(const QPoint& point) const;
    [[nodiscard]] int rowHeight() const;
    // A blank tile, put straight into its place.
    FieldTile* insertTile(int row);
    void setDropGap(std::optional<int> row);
    // Sizes the column for its tiles and one more row, and sends every tile towards its row.
    void relayout();
    void startTileDrag(FieldTile* tile);

    const CAppSettings* const settings;
    const Drops m_drops;
    const TileMaker m_makeTile;
    QList<FieldTile*> m_tiles;
    std::optional<int> m_gapRow;
    double m_scale = 1.0;
    QPoint m_pressPoint;
    bool m_tileTaken = false; // by a column: another program may accept a drop too, but cannot keep the tile
};

// The scroll area around a column of tiles.
class FieldTileList : public ScrollArea
{
    Q_OBJECT

public:
    // Without a maker the tiles are plain FieldTiles.
    FieldTileList(CAppSettings* settings, const QString& styleId, FieldTileColumn::Drops drops,
                  FieldTileColumn::TileMaker makeTile, QWidget* parent);

    FieldTileColumn* const column;
};

// Puts a list of plain tiles, in a thin frame, on the parent.
[[nodiscard]] FieldTileColumn* addTileList(CAppSettings* settings, QWidget* parent, const QRect& geometry,
                                           FieldTileColumn::Drops drops);

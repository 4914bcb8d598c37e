#pragma once

#include "database/model/Structure.h"
#include "database/model/TileGeometry.h"
#include "structure/editor/SampleEditors.h"

#include <QPointer>
#include <QWidget>

#include <array>
#include <memory>

class CAppSettings;
class CDataFile;
class CTEPageItem;

// The canvas of the template editor: a grid, and the parent of the tiles and their handles. Of these only the handles
// take mouse events; all others reach the editor. It shows the page grown with the text: the places and sizes that a
// field stores are plain pixels, those on the canvas are these times `zoom`.
class CTEPage : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;

    // Before any tile is made. The text scales that the program offers make the grid whole pixels.
    void setZoom(double zoom) { m_zoom = zoom; }
    [[nodiscard]] double zoom() const { return m_zoom; }
    [[nodiscard]] int shown(int length) const { return qRound(length * m_zoom); }
    [[nodiscard]] int gridStep() const { return shown(kTileGridStep); }
    [[nodiscard]] QRect shownRect(const QRect& stored) const;
    [[nodiscard]] QRect storedRect(const QRect& onCanvas) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double m_zoom = 1.0;
};

// One of the eight squares around a selected tile. Dragging it moves the edges that it lies on.
class CTEPageItemHandle : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kCount = 8;

    // Index 0 is the top-left corner, and the others follow clockwise.
    CTEPageItemHandle(CTEPageItem* item, int index);

    void followItem();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    CTEPageItem* const m_item;
    const int m_index;
    QPoint m_pressPoint; // on the canvas
    QRect m_startGeometry;
};

// Stands for a field's caption or for its editor. The editor is only a picture of one with sample content.
class CTEPageItem : public QWidget
{
    Q_OBJECT

public:
    CTEPageItem(QWidget* parent, CAppSettings* settings, CDataFile* dataFile, bool isTitle);
    ~CTEPageItem() override;

    // Takes the field's caption, key and style, but neither its type nor its place.
    void setField(const sFieldDesc& field);
    // Makes the picture, in the size and the style that the tile has now, unless the type is the one it has.
    void setType(int type);
    // A tile on the page leaves the sample texts out, as its badge with the caption stands in their place; a picture
    // of the field's look, without the badge, needs them. Takes effect at the next type.
    void setSampleText(SampleText text) { m_sampleText = text; }

    [[nodiscard]] bool isTitle() const { return m_isTitle; }
    [[nodiscard]] bool isSelected() const { return m_selected; }
    void setSelected(bool on);
    // Together with the handles.
    void setTileVisible(bool on);
    void paintTile(QPainter* painter, bool drawFrame, bool fillTitle) const;

    QString fieldKey;
    QImage previewImage; // null for a type without an editor

protected:
    void paintEvent(QPaintEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeHandles();
    void showHandles(bool on);
    void renderPreview();

    CAppSettings* const m_settings;
    CDataFile* const m_dataFile;
    const bool m_isTitle;
    bool m_selected = false;
    int m_type = FIELD_INVALID;
    SampleText m_sampleText = SampleText::LeftOut;
    QString m_caption;
    QMap<QString, QString> m_properties;
    std::unique_ptr<QWidget> m_sample; // never shown
    // Siblings of the tile, as they reach beyond it: the common parent may delete them first.
    std::array<QPointer<CTEPageItemHandle>, CTEPageItemHandle::kCount> m_handles;
};

#pragma once

#include "barcodes/BarcodeImage.h"
#include "designer/page/DrawMode.h"
#include "designer/page/PageGeometry.h"

#include <QFont>
#include <QList>
#include <QPainterPath>
#include <QTransform>

#include <memory>

class BinaryReader;
class CREPage;
class QDataStream;
class QPainter;
struct sFormulaElement;

// The values of CREPageItem::fieldKey that name no field. Written to layout files.
namespace ItemKey {
inline const QString kPageNumber = QStringLiteral("#pagenumber");
inline const QString kDate = QStringLiteral("#date");
inline const QString kDatabaseName = QStringLiteral("#dbname");
inline const QString kText = QStringLiteral("#text");
inline const QString kImage = QStringLiteral("#image");
} // namespace ItemKey

// One thing on a page is a pair of these: a frame, which has the place, and the content item that it holds.
// CREPage::placeItem makes such a pair.
class CREPageItem
{
public:
    // Written to layout files: never renumber. An item of any other kind draws nothing.
    enum ItemKind : qint32 {
        NoKind = 0,
        Frame = 1,
        Image = 2,
        Caption = 3,     // only found in layout files
        FilledShape = 4, // likewise
        FieldText = 5,
        TextOrVariable = 6, // a typed text, a variable or the caption of a field
        ImageListField = 7,
        Block = 8,
        IconField = 9,
        Barcode = 10,
    };
    // Values of `fitMode`. Written to layout files.
    enum FitMode : qint32 { NaturalSize = 0, Fitted = 1 };
    static constexpr int kAllIcons = 0;

    explicit CREPageItem(CDataFile* database) : dataFile(database) {}
    Q_DISABLE_COPY_MOVE(CREPageItem)

    CDataFile* dataFile;
    ItemKind kind = NoKind;
    std::unique_ptr<CREPageItem> content; // of a frame; a layout file may hold a frame without one
    CREPageItem* frame = nullptr;         // of a content item

    // What is shown
    QString fieldKey;          // the key of a field, or an ItemKey
    bool fixedBinding = false; // the user cannot change the key
    bool staticText = false;   // the user has typed `text`
    QString text;
    QImage image;
    // An image list: which of the record's pictures, from 0. A block: the place of its page in the report's block
    // list when saved; below 0 it stays empty.
    int imageNumber = 0;
    int iconChoice = kAllIcons; // or one icon, from 1
    BarcodeType barcodeType = BarcodeType::QrCode;
    CREPage* blockPage = nullptr; // not owned; see bindToBlock()
    int blockOrder = 0;           // in which turn the block gets its record

    // Where it is shown
    QTransform transform; // to the coordinates of the page, or of the frame
    double rotation = 0;  // in degrees, 0 to 360
    QSizeF size{0, 0};
    QPainterPath outline;
    // Dragging the frame's body moves the frame. In older layouts it is not set, and the content slides instead.
    bool rectGeometry = false;

    // How it is shown
    QFont font{QStringLiteral("Arial"), 16, QFont::Normal, false};
    QColor color = Qt::black; // of text, bars or filling
    int alignment = Qt::AlignLeft;
    int fitMode = Fitted;
    int frameOn = 0; // of a content item: its frame has a line
    QColor frameColor = Qt::black;
    int penStyle = Qt::SolidLine; // these three outline a filled shape
    double penWidth = 1.0;
    QColor penColor = Qt::black;

    // Only carried through reading and writing
    QString spareText;
    QSizeF spareSize{0, 0};
    bool spareFlag = true;

    // Not stored: the editor's selection, and what filling a page from a record leaves
    bool selected = false;
    double textScale = 1.0;
    bool textIsHtml = false; // `text` is the value of a Text field
    int recordImageNumber = -1;
    int recordIndex = -1;
    int pageNumber = 0;
    const QList<QImage>* iconImages = nullptr;

    // Links both ways.
    void setContent(std::unique_ptr<CREPageItem> item);
    // Whether this is a frame with content of that kind.
    [[nodiscard]] bool holds(ItemKind contentKind) const { return content && content->kind == contentKind; }
    // Sets `blockPage`, and `fieldKey` to the page's identity.
    void bindToBlock(CREPage* page);

    void setItemType(ItemKind itemKind) { kind = itemKind; }
    void setFont(const QFont& itemFont) { font = itemFont; }
    void setColor(const QColor& itemColor) { color = itemColor; }
    // A plain text.
    void setText(const QString& itemText);
    void setPath(const QPainterPath& path) { outline = path; }
    void setSelected(bool on) { selected = on; }
    [[nodiscard]] QString getText() const { return text; }
    [[nodiscard]] QPainterPath getPath() const { return outline; }
    [[nodiscard]] QTransform getTransform() const { return transform; }
    [[nodiscard]] double getRotation() const { return rotation; }
    [[nodiscard]] bool isSelected() const { return selected; }

    // Geometry

    // In both, a side of 0 takes the length of the other.
    void setSize(const QSizeF& itemSize);
    [[nodiscard]] QSizeF effectiveSize() const;
    // `size`, and the bounds of `outline`, in page coordinates. They differ for a rotated frame.
    [[nodiscard]] QRectF mappedRect() const;
    [[nodiscard]] QRectF boundingRect() const;

    // A frame turns its outline about its centre, any other item its transform. `accumulate` adds to `rotation`.
    void rotate(double angle, bool accumulate);
    // In page units, and in the item's own.
    void moveBy(double dx, double dy);
    void translate(double dx, double dy) { transform.translate(dx, dy); }
    // Scales a frame onto the rectangle or, with `snapRotation`, rebuilds it and its content at that size, turned by
    // the nearest quarter.
    void fitToRect(const QRectF& rect, bool snapRotation);
    // In page units, such that they have the same size on the screen at every zoom.
    [[nodiscard]] HandleRects handleRects(const QRectF& itemRect, const QTransform& viewTransform,
                                          const CStyle* style) const;

    // Drawing. The painter is left as it was.

    // With `isSelMode` the hits of the quick search are marked, in the fields of `fastSearchParam` if given.
    void draw(QPainter& painter, const CDrawMode* drawMode, const CStyle* style, const sFormulaElement* fastSearchParam,
              bool isSelMode, bool renderBigFont) const;
    // The marks of a selected frame; the painter has the transform of the page.
    void drawSelection(QPainter& painter, const CStyle* style) const;
    // Null when the text cannot be encoded. The symbols used last are kept.
    [[nodiscard]] static QImage renderBarcode(const QString& text, BarcodeType type, const QColor& color);
    [[nodiscard]] static BarcodeSymbol barcodeSymbol(const QString& text, BarcodeType type);
    // The record of this item alone in a layout file
    void read(BinaryReader& in, int version);
    void write(QDataStream& out) const;

private:
    [[nodiscard]] bool hasScaleButtons(const QSizeF& pixels, const CStyle* style) const;
};

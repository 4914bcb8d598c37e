#pragma once

#include "designer/page/PageItem.h"
#include "dialogs/Background.h"

#include <vector>

// One page of a report or card, or a block page: a part that report pages repeat, once for each record.
class CREPage
{
public:
    // Both must outlive the page.
    CREPage(const CStyle* editorStyle, CDataFile* database);
    Q_DISABLE_COPY_MOVE(CREPage)

    CDataFile* const dataFile;
    const CStyle* const style;

    std::vector<std::unique_ptr<CREPageItem>> items; // the frames, from back to front
    QSizeF pageSize = kDefaultPageSize;
    QString title;
    int repeatCount = 0; // how often the page is printed; 0 for as long as there are records
    int spareValue = 0;  // only carried through reading and writing
    ::background background{Qt::white, {}, ::background::None};

    // Not stored
    QImage preview; // null until thumbnail() or updatePreview()
    const sFormulaElement* fastSearchParam = nullptr;
    bool isSelMode = false;     // marks the hits of the quick search
    bool isDefaultCard = false; // the built-in card, whose field text shows the title field
    double textScale = 1.0;
    int recordIndex = -1;
    int pageNumber = 0;
    QList<QImage> defaultIcons; // stand in while `recordIcons` is empty
    QList<QImage> recordIcons;

    // A number, as text, that no other page has.
    [[nodiscard]] QString identity() const { return QString::number(m_identity); }

    // Items

    void appendItem(std::unique_ptr<CREPageItem> frame) { items.push_back(std::move(frame)); }
    // Appends a frame with a content item of the kind, and returns the content item. A frame that would reach the
    // right or the bottom edge is pulled back to end one unit inside.
    CREPageItem* placeItem(CREPageItem::ItemKind kind, const QPointF& topLeft, const QSizeF& size);
    // Limits each side to 1 to kMaxPageSide, and moves the items inside.
    void setPageSize(const QSizeF& size);
    void keepItemInside(CREPageItem* item) const;

    // These lists run from back to front. The first two hold frames, the third content items.
    [[nodiscard]] QList<CREPageItem*> itemsAt(const QPointF& point) const;
    [[nodiscard]] QList<CREPageItem*> selectedItems(bool all = false) const;
    [[nodiscard]] QList<CREPageItem*> blockItems() const;
    // By `blockOrder`, and from back to front where that is equal.
    [[nodiscard]] QList<CREPageItem*> blockItemsInOrder() const;
    // Makes `blockOrder` 0, 1, 2 and so on, in that order.
    void renumberBlocks();
    void clearSelection();

    // Records

    // Both must come before fillRecordValues().
    void setItemImages(const QList<QImage>& images) { recordIcons = images; }
    void clearItemImages() { recordIcons.clear(); }
    // Gives the items the values of record `recordIndex`, if there is such a record, and `pageNumber`.
    void fillRecordValues();
    // Whether printing the page uses a record up: whether one of its items shows a value of the record. A typed bar
    // code, a caption or an item bound to a field that the database lacks shows none.
    [[nodiscard]] bool hasRecordItems() const;

    // Drawing

    // In page units. The page's edge REPLACES the painter's clip meanwhile.
    void draw(QPainter& painter, const CDrawMode* drawMode, const CStyle* drawStyle, bool drawPaper,
              bool renderBigFont) const;
    // Scaled into the middle of the rectangle. The painter's world transform is REPLACED meanwhile too.
    void draw(QPainter& painter, const QRectF& rect, const CDrawMode* drawMode, const CStyle* drawStyle, bool drawPaper,
              bool renderBigFont) const;
    static void drawSelections(QPainter& painter, const CStyle* drawStyle, const QList<CREPageItem*>& frames);
    // Draws `preview` anew, at most 256 pixels wide and high.
    void updatePreview(bool border);
    // `preview`, drawn now if it never was.
    const QImage& thumbnail();

    // The page's record in a layout file
    void read(BinaryReader& in, int version);
    void write(QDataStream& out) const;

private:
    const quint64 m_identity;
};

[[nodiscard]] inline QSizeF getPageSizeF(const CREPage* page)
{
    return page->pageSize;
}

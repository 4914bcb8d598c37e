#pragma once

#include "designer/ReportDocument.h"

#include <QAbstractScrollArea>
#include <QTimer>

// The marks of a frame while they come or go. Each paint is one step.
struct sSelectionFade {
    int stepsLeft;
    int steps;
    bool fadeIn;
    const CREPageItem* item;
};

// The page editor: shows the current page of the report that it holds, and lets the mouse arrange its items.
// Without a current page it shows and does nothing.
class CReportPE : public QAbstractScrollArea, public ReportDocument
{
    Q_OBJECT

public:
    static constexpr double kNormalZoom = 0.75; // what the user knows as 100%

    CReportPE(CDataFile* database, CAppSettings* settings, QWidget* parent = nullptr);

    // The page's top-left corner in the viewport, and the mapping from page units to the viewport.
    [[nodiscard]] QPointF pageOrigin() const;
    [[nodiscard]] QTransform pageTransform() const;
    // The nearest point of the grid when `snap` is 1.
    [[nodiscard]] QPointF snapPoint(const QPointF& point, int snap) const;
    // Needed after a change of the current page's size.
    void refreshView();

    // Makes a page or block page of the report the current one.
    void showPage(CREPage* page);
    // Deletes a page, or a block page with the items that show it. The first page becomes the current one; the only
    // page is never deleted.
    void deletePage(const CREPage* page);

    // A page of the report and a point of it, in page units.
    struct ItemPlace {
        CREPage* page = nullptr;
        QPointF point;
    };
    // Where something dropped on a point of the viewport belongs: into the block page that a block shows there, or
    // else onto the current page.
    [[nodiscard]] ItemPlace dropPlace(const QPoint& pos) const;

    // These put a new item on top of the current page, at a point of the viewport, or on top of the page of `place`,
    // and return its content item. They return null when there is nothing to add.
    CREPageItem* addDataItem(const QString& text, const QPoint& pos, const QSize& objSz);
    CREPageItem* addDataItemAt(const ItemPlace& place, const QString& text, const QSize& objSz);
    CREPageItem* addImageItem(const QImage& image, const QPoint& pos);
    CREPageItem* addImageItemAt(const ItemPlace& place, const QImage& image);
    CREPageItem* addBlockItem(CREPage* block, const QPoint& pos);

    // Null when none is selected; there is never more than one.
    [[nodiscard]] CREPageItem* selectedFrame() const;
    // Asks the user whether what is selected shall be deleted.
    [[nodiscard]] bool confirmDeletion();

public slots:
    void OnZoomIn();
    void OnZoomOut();
    void OnZoomNormal();
    void OnGrid();
    void OnSnap();
    void OnBoundaries();
    // Asks first.
    void deleteSelectedItems();
    void moveToFrontSelItems();
    void moveToBackSelItems();

signals:
    // An entry of an item view was dropped on this point of the viewport.
    void itemDropped(QPoint pos);
    // Also after a change of the current page.
    void selectionChanged();
    // All pages have been deleted, and others may have taken their place.
    void pagesReplaced();

protected:
    void reportReplaced() override;

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    enum EditMode {
        EditNone,
        EditMoveContent, // slides the content inside a frame of an older layout
        EditMoveFrame,
        EditRotate,
        EditResize,     // scales the frame with its content; the corners keep the proportions
        EditResizeFree, // gives the content another box
    };

    // PageEditor.cpp
    [[nodiscard]] QSize contentSize() const;
    [[nodiscard]] QPointF toPage(const QPoint& pos) const;
    void setZoom(double value);
    [[nodiscard]] double normalZoom() const;
    void updateScrollRanges();
    void paintMarks(QPainter& painter);
    // Must come before any frame is deleted or leaves the view.
    void forgetFrames();

    // PageEditorItems.cpp
    CREPageItem* addItem(CREPageItem::ItemKind kind, const ItemPlace& place, const QSize& size);
    // Null when none is selected.
    std::unique_ptr<CREPageItem> takeSelectedFrame();

    // PageEditorMouse.cpp
    [[nodiscard]] std::optional<FrameHandle> handleAt(const CREPageItem& frame, const QPointF& point) const;
    void pressHandle(CREPageItem* frame);
    void pressPage();
    void beginEdit(CREPageItem* frame, EditMode mode);
    void addFade(const CREPageItem* frame, bool fadeIn);
    // Without an event the pointer is where it last was.
    void trackMouse(const QMouseEvent* event, bool finish);
    void updateCursor();
    void dragFrame();
    void dragContent();
    void dragRotation(bool finish);
    void dragHandle();
    [[nodiscard]] QRectF snappedRect(QRectF rect) const;
    [[nodiscard]] QRectF snappedInProportion(QRectF rect, double aspect) const;

    CAppSettings* const settings;
    double zoom = kNormalZoom; // pixels to the page unit
    QList<sSelectionFade> fades;
    QTimer fadeTimer;

    // The running mouse operation, and its frame as it was at the press. Points are in page units.
    EditMode editMode = EditNone;
    CREPageItem* activeItem = nullptr;
    FrameHandle editHandle = HandleMoveBar;
    QPointF pressPoint;
    QPointF lastPoint;
    QRectF startRect;
    QTransform startTransform;
    QPainterPath startOutline;
    double startRotation = 0;
};

#include "designer/editor/PageEditor.h"

#include "designer/editor/Desk.h"
#include "settings/AppSettings.h"
#include "widgets/Styling.h"

#include <QPainter>
#include <QScrollBar>

#include <cmath>

namespace {

constexpr double kMargin = 10; // pixels of desk that stay around a page that has to be scrolled
constexpr double kZoomStep = 1.1;
constexpr double kMinZoom = 0.2;
constexpr double kMaxZoom = 2.0;
constexpr int kScrollStep = 8;
constexpr int kStepsBetweenGridLines = 2;
constexpr int kFadeIntervalMs = 30;

void setScrollRange(QScrollBar* bar, int content, int visible)
{
    bar->setRange(0, qMax(0, content - visible));
    bar->setPageStep(visible / 2);
    bar->setSingleStep(kScrollStep);
}

} // namespace

CReportPE::CReportPE(CDataFile* database, CAppSettings* settings, QWidget* parent)
    : QAbstractScrollArea(parent), ReportDocument(database, settings), settings(settings)
{
    viewport()->setAutoFillBackground(false);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    viewport()->setAttribute(Qt::WA_NoSystemBackground);
    setMouseTracking(true);
    setAcceptDrops(true);

    fadeTimer.setSingleShot(true);
    connect(&fadeTimer, &QTimer::timeout, viewport(), qOverload<>(&QWidget::update));
    zoom = normalZoom();
    refreshView();
}

void CReportPE::reportReplaced()
{
    forgetFrames();
    OnZoomNormal();
    emit pagesReplaced();
    emit selectionChanged();
}

void CReportPE::forgetFrames()
{
    fades.clear();
    activeItem = nullptr;
    editMode = EditNone;
}

void CReportPE::showPage(CREPage* page)
{
    forgetFrames();
    currentPage = page;
    refreshView();
    emit selectionChanged();
}

QSize CReportPE::contentSize() const
{
    const QSizeF page = currentPage ? currentPage->pageSize : QSizeF(0, 0);
    return (page * zoom + 2 * QSizeF(kMargin, kMargin)).toSize();
}

QPointF CReportPE::pageOrigin() const
{
    const QSize spare = (viewport()->size() - contentSize()).expandedTo({0, 0});
    const QPoint centring(spare.width() / 2, spare.height() / 2);
    return QPointF(kMargin, kMargin) + centring - QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value());
}

QTransform CReportPE::pageTransform() const
{
    const QPointF origin = pageOrigin();
    return QTransform::fromTranslate(origin.x(), origin.y()).scale(zoom, zoom);
}

QPointF CReportPE::toPage(const QPoint& pos) const
{
    return pageTransform().inverted().map(QPointF(pos));
}

QPointF CReportPE::snapPoint(const QPointF& point, int snap) const
{
    const auto nearest = [](double value, double step) { return std::floor(value / step + 0.5) * step; };
    return snap == 1 ? QPointF(nearest(point.x(), gridStepX), nearest(point.y(), gridStepY)) : point;
}

void CReportPE::updateScrollRanges()
{
    setScrollRange(horizontalScrollBar(), contentSize().width(), viewport()->width());
    setScrollRange(verticalScrollBar(), contentSize().height(), viewport()->height());
}

void CReportPE::resizeEvent(QResizeEvent*)
{
    updateScrollRanges();
}

void CReportPE::refreshView()
{
    updateScrollRanges();
    drawMode.gridSpacingX = showGrid == 1 ? kStepsBetweenGridLines * gridStepX : 0;
    drawMode.gridSpacingY = showGrid == 1 ? kStepsBetweenGridLines * gridStepY : 0;
    viewport()->update();
}

// The page grows with the text: at Big, what the user knows as 100% shows the page twice as large.
double CReportPE::normalZoom() const
{
    return kNormalZoom * textScaleOf(this, settings);
}

void CReportPE::setZoom(double value)
{
    const double textScale = normalZoom() / kNormalZoom;
    zoom = qBound(kMinZoom * textScale, value, kMaxZoom * textScale);
    refreshView();
}

void CReportPE::OnZoomIn()
{
    setZoom(zoom * kZoomStep);
}

void CReportPE::OnZoomOut()
{
    setZoom(zoom / kZoomStep);
}

void CReportPE::OnZoomNormal()
{
    setZoom(normalZoom());
}

void CReportPE::OnGrid()
{
    showGrid = !showGrid;
    refreshView();
}

void CReportPE::OnSnap()
{
    snapToGrid = !snapToGrid;
}

void CReportPE::OnBoundaries()
{
    drawMode.showBoundaries = !drawMode.showBoundaries;
    viewport()->update();
}

void CReportPE::paintEvent(QPaintEvent*)
{
    if (!currentPage)
        return;
    const QTransform toViewport = pageTransform();
    const QRect paper = toViewport.mapRect(QRectF(QPointF(), currentPage->pageSize)).toRect();

    // Bar codes are judged as printing will scale the report's first page onto the paper within the margins.
    const QList<CREPage*> pages = reportPages();
    drawMode.paperDotsPerUnit =
        paperDotsPerUnit((pages.isEmpty() ? currentPage : pages.first())->pageSize,
                         {settings->marginLeft, settings->marginTop, settings->marginRight, settings->marginBottom});

    QPainter painter(viewport());
    painter.setTransform(toViewport);
    currentPage->draw(painter, &drawMode, &editorStyle, true, true);
    painter.resetTransform();
    paintDesk(painter, *settings->appstyle, paper, viewport()->rect());
    painter.setTransform(toViewport);
    paintMarks(painter);
}

void CReportPE::paintMarks(QPainter& painter)
{
    if (fades.isEmpty())
        return CREPage::drawSelections(painter, &editorStyle, currentPage->selectedItems());

    for (sSelectionFade& fade : fades) {
        const double left = double(--fade.stepsLeft) / fade.steps;
        painter.setOpacity(fade.fadeIn ? 1 - left : left);
        fade.item->drawSelection(painter, &editorStyle);
    }
    const auto isOver = [](const sSelectionFade& fade) { return fade.stepsLeft == 0; };
    fades.erase(std::remove_if(fades.begin(), fades.end(), isOver), fades.end());
    fadeTimer.start(kFadeIntervalMs);
}

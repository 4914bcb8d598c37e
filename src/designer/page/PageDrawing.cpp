#include "designer/page/Page.h"
#include "designer/page/SmoothImage.h"
#include "settings/Geometry.h"

#include <QPainter>

namespace {

constexpr int kThumbnailSide = 256;
constexpr int kOffsetDecimals = 5;
const QColor kGridColor(222, 222, 222);

void drawBackground(QPainter& painter, const background& ground, const QRectF& paper)
{
    if (!ground.isSet())
        return;
    if (!ground.showsPicture())
        painter.fillRect(paper, ground.color);
    else if (ground.mode == background::Picture)
        painter.drawImage(paper.topLeft(), ground.image, paper.intersected(ground.image.rect()));
    else
        drawSmoothImage(painter, paper, ground.image);
}

void drawGrid(QPainter& painter, const CDrawMode& mode, const QSizeF& size)
{
    if (mode.gridSpacingX <= 1 || mode.gridSpacingY <= 1)
        return;
    painter.setPen(kGridColor);
    for (double y = mode.gridSpacingY; y < size.height(); y += mode.gridSpacingY)
        painter.drawLine(QLineF(0, y, size.width(), y));
    for (double x = mode.gridSpacingX; x < size.width(); x += mode.gridSpacingX)
        painter.drawLine(QLineF(x, 0, x, size.height()));
}

} // namespace

void CREPage::draw(QPainter& painter, const CDrawMode* drawMode, const CStyle* drawStyle, bool drawPaper,
                   bool renderBigFont) const
{
    const QRectF paper(QPointF(), pageSize);
    painter.save();
    painter.setBrush(Qt::NoBrush);
    if (drawPaper)
        painter.fillRect(paper, Qt::white);
    drawBackground(painter, background, paper);
    drawGrid(painter, *drawMode, pageSize);

    painter.setRenderHint(QPainter::Antialiasing);
    painter.setClipRect(0, 0, int(paper.width()), int(paper.height()));
    for (const auto& frame : items) {
        frame->textScale = textScale;
        frame->draw(painter, drawMode, drawStyle, fastSearchParam, isSelMode, renderBigFont);
    }
    painter.restore();
}

void CREPage::draw(QPainter& painter, const QRectF& rect, const CDrawMode* drawMode, const CStyle* drawStyle,
                   bool drawPaper, bool renderBigFont) const
{
    const double scale = qMin(rect.width() / pageSize.width(), rect.height() / pageSize.height());
    const QSizeF margin = (rect.size() - pageSize * scale) / 2;
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.save();
    painter.setTransform(QTransform::fromTranslate(rect.left() + roundToDecimals(margin.width(), kOffsetDecimals),
                                                   rect.top() + roundToDecimals(margin.height(), kOffsetDecimals))
                             .scale(scale, scale));
    draw(painter, drawMode, drawStyle, drawPaper, renderBigFont);
    painter.restore();
}

void CREPage::drawSelections(QPainter& painter, const CStyle* drawStyle, const QList<CREPageItem*>& frames)
{
    for (const CREPageItem* frame : frames)
        frame->drawSelection(painter, drawStyle);
}

void CREPage::updatePreview(bool border)
{
    const double scale = calcFitScale(int(pageSize.width()), int(pageSize.height()), kThumbnailSide, kThumbnailSide);
    const auto side = [scale](double length) { return qBound(1, int(length * scale), kThumbnailSide); };
    QImage image(side(pageSize.width()), side(pageSize.height()), QImage::Format_ARGB32);
    image.fill(Qt::white);

    CDrawMode mode(dataFile);
    mode.previewMode = true;
    QPainter painter(&image);
    draw(painter, image.rect(), &mode, style, true, false);
    if (border)
        painter.drawRect(image.rect().adjusted(0, 0, -1, -1));
    painter.end();
    preview = image;
}

const QImage& CREPage::thumbnail()
{
    if (preview.isNull())
        updatePreview(false);
    return preview;
}

#include "designer/page/PageItem.h"

#include "designer/page/Page.h"

#include <cmath>

namespace {

constexpr double kFullTurn = 360;
constexpr int kQuarterTurn = 90;

QSizeF withoutZeroSide(QSizeF size)
{
    if (size.width() == 0)
        size.setWidth(size.height());
    if (size.height() == 0)
        size.setHeight(size.width());
    return size;
}

// An angle exactly between two quarters takes the lower.
int nearestQuarter(double angle)
{
    for (int quarter = 0; quarter < 4; ++quarter) {
        if (angle <= (quarter + 0.5) * kQuarterTurn)
            return quarter;
    }
    return 0;
}

// A flat item must not get coordinates that are no numbers.
double ratio(double length, double unit)
{
    return qFuzzyIsNull(unit) ? length : length / unit;
}

} // namespace

void CREPageItem::setContent(std::unique_ptr<CREPageItem> item)
{
    content = std::move(item);
    if (content)
        content->frame = this;
}

void CREPageItem::bindToBlock(CREPage* page)
{
    blockPage = page;
    fieldKey = page ? page->identity() : QString();
}

void CREPageItem::setText(const QString& itemText)
{
    text = itemText;
    textIsHtml = false;
}

void CREPageItem::setSize(const QSizeF& itemSize)
{
    size = withoutZeroSide(itemSize);
}

QSizeF CREPageItem::effectiveSize() const
{
    return withoutZeroSide(size);
}

QRectF CREPageItem::mappedRect() const
{
    return transform.mapRect(QRectF(QPointF(), size));
}

QRectF CREPageItem::boundingRect() const
{
    return transform.map(outline).boundingRect();
}

void CREPageItem::rotate(double angle, bool accumulate)
{
    if (kind == Frame)
        outline = rotationAbout(outline.boundingRect().center(), angle).map(outline);
    else
        transform.rotate(angle);
    if (!accumulate)
        return;

    rotation += angle;
    if (rotation < 0)
        rotation += kFullTurn;
    if (rotation > kFullTurn)
        rotation -= kFullTurn;
    if (content)
        content->rotation = rotation;
}

void CREPageItem::moveBy(double dx, double dy)
{
    const QPointF step(ratio(dx, std::abs(transform.m11())), ratio(dy, std::abs(transform.m22())));
    if (kind == Frame)
        transform.translate(step.x(), step.y());
    else
        transform.rotate(-rotation).translate(step.x(), step.y()).rotate(rotation);
}

void CREPageItem::fitToRect(const QRectF& rect, bool snapRotation)
{
    if (kind != Frame)
        return;

    transform = QTransform::fromTranslate(rect.left(), rect.top());
    if (!snapRotation) {
        const QRectF bounds = outline.boundingRect();
        transform.scale(ratio(rect.width(), bounds.width()), ratio(rect.height(), bounds.height()))
            .translate(-bounds.left(), -bounds.top());
        return;
    }

    const int quarter = nearestQuarter(rotation);
    rotation = quarter * kQuarterTurn;
    outline = QPainterPath();
    outline.addRect(QRectF(QPointF(), quarter % 2 ? rect.size().transposed() : rect.size()));
    size = outline.boundingRect().size();
    rotate(rotation, false);
    if (content) {
        content->transform = rotationAbout(outline.boundingRect().center(), rotation);
        content->size = size;
        content->rotation = rotation;
    }
}

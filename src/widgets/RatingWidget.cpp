#include "widgets/RatingWidget.h"

#include "widgets/MassEdit.h"
#include "widgets/Styling.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kLeftMargin = 6;
constexpr int kVerticalMargin = 4;
constexpr QColor kDefaultStarColor(144, 186, 36);
constexpr QColor kHoverMarkColor(150, 50, 50);

// Both shapes lie in the unit square. The star joins every second of its five points.
QPolygonF starPolygon()
{
    constexpr double kStep = 0.8 * 3.14;
    QPolygonF star;
    for (int point = 0; point < 5; ++point)
        star << QPointF(0.5 + 0.5 * std::cos(point * kStep), 0.5 + 0.5 * std::sin(point * kStep));
    return star;
}

QPolygonF hoverMark()
{
    return QVector<QPointF>{{0.4, 0.5}, {0.5, 0.4}, {0.6, 0.5}, {0.5, 0.6}, {0.4, 0.5}};
}

void drawRow(QPainter& painter, const QPolygonF& shape, int count, const QColor& color)
{
    painter.setBrush(color);
    for (int place = 0; place < count; ++place)
        painter.drawPolygon(shape.translated(place, 0), Qt::WindingFill);
}

} // namespace

CRatingWidget::CRatingWidget(const bool* unmarkFlag, QWidget* parent) : QWidget(parent), unmarkFlag(unmarkFlag)
{
    setMouseTracking(true);
    setProperty("CRatingWidget_", true);
}

void CRatingWidget::setRating(int rating)
{
    m_rating = rating;
    repaint();
}

QString CRatingWidget::baseStyleSheet() const
{
    return QStringLiteral(
        "CRatingWidget[CRatingWidget_=true] { border: none; border-radius: 0px; border-bottom: 1px solid #6086C5;  } ");
}

void CRatingWidget::addStyleSheet(const QString& rules)
{
    appendStyleSheet(this, rules);
}

int CRatingWidget::starSize() const
{
    return height() - 2 * kVerticalMargin;
}

int CRatingWidget::starsUpTo(int x) const
{
    const int size = starSize();
    return size > 0 ? std::clamp((x + size / 4) / size, 0, maxStars) : 0;
}

void CRatingWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);

    const int size = starSize();
    if (size <= 0)
        return;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.translate(kLeftMargin, kVerticalMargin);
    painter.scale(size, size);
    drawRow(painter, starPolygon(), std::min(m_rating, maxStars), useDefaultColour ? kDefaultStarColor : starColor);
    if (editable)
        drawRow(painter, hoverMark(), hoverCount, kHoverMarkColor);
}

void CRatingWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (!editable)
        return;
    hoverCount = starsUpTo(event->x());
    update();
}

void CRatingWidget::mousePressEvent(QMouseEvent* event)
{
    if (!editable)
        return;
    // The focus is what brings focusOut() about, on which the owner saves the new rating.
    setFocus(Qt::MouseFocusReason);
    if (unmarkFlag && event->button() == Qt::LeftButton)
        MassEdit::markClicked(this, unmarkFlag);
    // No move need have come first: the widget may have appeared under the pointer, or been touched.
    hoverCount = starsUpTo(event->x());
    m_rating = hoverCount;
    update();
}

void CRatingWidget::leaveEvent(QEvent*)
{
    hoverCount = 0;
    update();
}

void CRatingWidget::focusOutEvent(QFocusEvent* event)
{
    emit focusOut();
    QWidget::focusOutEvent(event);
}

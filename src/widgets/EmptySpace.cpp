#include "widgets/EmptySpace.h"

#include <QPainter>

EmptySpace::EmptySpace(QWidget* parent) : QWidget(parent) {}

EmptySpace::EmptySpace(int width, int height, QWidget* parent) : EmptySpace(QSize(width, height), parent) {}

EmptySpace::EmptySpace(const QSize& size, QWidget* parent) : EmptySpace(QColor(), size, parent) {}

EmptySpace::EmptySpace(const QColor& color, const QSize& size, QWidget* parent) : QWidget(parent), m_color(color)
{
    setSize(size);
}

void EmptySpace::setSize(const QSize& size)
{
    // Owners pass whatever room is left, which can be less than none.
    const QSize valid = size.expandedTo({0, 0});
    if (m_widthFixed)
        setFixedWidth(valid.width());
    if (m_heightFixed)
        setFixedHeight(valid.height());
    resize(valid);
}

void EmptySpace::setWidthFixed(bool fixed)
{
    if (m_widthFixed && !fixed) {
        setMinimumWidth(0);
        setMaximumWidth(QWIDGETSIZE_MAX);
    }
    m_widthFixed = fixed;
}

void EmptySpace::setHeightFixed(bool fixed)
{
    if (m_heightFixed && !fixed) {
        setMinimumHeight(0);
        setMaximumHeight(QWIDGETSIZE_MAX);
    }
    m_heightFixed = fixed;
}

void EmptySpace::setColor(const QColor& color)
{
    m_color = color;
    update();
}

void EmptySpace::paintEvent(QPaintEvent*)
{
    if (!m_color.isValid())
        return;
    QPainter painter(this);
    painter.setPen(QPen(m_color, qMax(1, width() - 2)));
    painter.drawLine(1, 0, 1, height());
}

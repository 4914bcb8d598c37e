#include "widgets/aweasome/AweasomeLineEdit.h"

#include <QPainter>

AweasomeLineEdit::AweasomeLineEdit(QWidget* parent) : QLineEdit(parent)
{
    setStyleSheet(
        "QLineEdit {background-color: rgba(0, 0, 0, 0); border-width: 0px; padding-left: 0px; padding-right: 0px;}");
}

void AweasomeLineEdit::setLineFactors(double position, double width)
{
    m_positionFactor = position;
    m_widthFactor = width;
    update();
}

void AweasomeLineEdit::setLineColor(const QColor& color)
{
    m_lineColor = color;
    update();
}

void AweasomeLineEdit::resize(const QSize& size)
{
    if (m_widthLocked)
        setFixedWidth(size.width());
    if (m_heightLocked)
        setFixedHeight(size.height());
    QLineEdit::resize(size);
}

void AweasomeLineEdit::setWidthLocked(bool locked)
{
    if (m_widthLocked && !locked) {
        setMinimumWidth(0);
        setMaximumWidth(QWIDGETSIZE_MAX);
    }
    m_widthLocked = locked;
}

void AweasomeLineEdit::setHeightLocked(bool locked)
{
    if (m_heightLocked && !locked) {
        setMinimumHeight(0);
        setMaximumHeight(QWIDGETSIZE_MAX);
    }
    m_heightLocked = locked;
}

void AweasomeLineEdit::paintEvent(QPaintEvent* event)
{
    QLineEdit::paintEvent(event);

    const double fifth = height() / 5.0;
    const int y = int(fifth * m_positionFactor);
    QPainter painter(this);
    painter.setPen(QPen(m_lineColor, fifth * m_widthFactor, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin));
    painter.drawLine(0, y, width(), y);
}

#include "widgets/aweasome/AweasomeLabel.h"

#include <QPainter>

AweasomeLabel::AweasomeLabel(QWidget* parent, Qt::WindowFlags flags) : AweasomeLabel(QString(), parent, flags) {}

AweasomeLabel::AweasomeLabel(const QString& text, QWidget* parent, Qt::WindowFlags flags) : QLabel(text, parent, flags)
{
    connect(&m_timer, &QTimer::timeout, this, &AweasomeLabel::rotate);
}

void AweasomeLabel::setRotationInterval(int milliseconds)
{
    if (milliseconds > 0)
        m_timer.start(milliseconds);
    else
        m_timer.stop();
}

void AweasomeLabel::paintEvent(QPaintEvent* event)
{
    if (!m_paintEnabled)
        return;
    QLabel::paintEvent(event);

    QPainter painter(this);
    const QRectF area = rect();
    painter.translate(area.center());
    painter.rotate(m_angle);
    painter.setPen(m_color);
    drawGlyph(painter, area.translated(-area.center()), m_glyph, m_pixelSize);
}

void AweasomeLabel::rotate()
{
    m_angle = (m_angle + 90) % 360;
    repaint();
}

#include "widgets/Glide.h"

#include <QWidget>

namespace {

constexpr int kIntervalMs = 30;

int stepOf(int distance)
{
    return distance - distance / 2;
}

} // namespace

Glide::Glide(QWidget* widget) : m_widget(widget), m_target(widget->pos()) {}

void Glide::glideTo(const QPoint& target)
{
    m_target = target;
    if (target != m_widget->pos() && !m_timer.isActive())
        m_timer.start(kIntervalMs, this);
}

void Glide::place(const QPoint& target)
{
    m_timer.stop();
    m_target = target;
    m_widget->move(target);
}

void Glide::timerEvent(QTimerEvent*)
{
    const QPoint distance = m_target - m_widget->pos();
    m_widget->move(m_widget->pos() + QPoint(stepOf(distance.x()), stepOf(distance.y())));
    if (m_widget->pos() == m_target)
        m_timer.stop();
}

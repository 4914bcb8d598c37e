#include "support/Waiting.h"

#include <QEventLoop>
#include <QTimer>

void waitMs(int ms)
{
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    timer.start(qMax(ms, 0));
    loop.exec();
}

bool Throttle::isDue()
{
    if (m_timer.isValid() && m_timer.elapsed() < m_intervalMs)
        return false;
    restart();
    return true;
}

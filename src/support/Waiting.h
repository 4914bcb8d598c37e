#pragma once

#include <QElapsedTimer>

// Returns after `ms` milliseconds. Events are processed meanwhile, so any slot of the program may run.
void waitMs(int ms);

// Paces what a long loop does for the eye, by elapsed time rather than per step. Loops that feed a progress window use
// ThrottledProgress, which is built on this.
class Throttle
{
public:
    static constexpr int kDefaultIntervalMs = 50;

    explicit Throttle(int intervalMs = kDefaultIntervalMs) : m_intervalMs(intervalMs) {}

    // True on the first call, and from then on once per interval.
    [[nodiscard]] bool isDue();

    // Counts the interval from now, so that the time spent on repainting is not taken for work.
    void restart() { m_timer.start(); }

private:
    QElapsedTimer m_timer;
    int m_intervalMs;
};

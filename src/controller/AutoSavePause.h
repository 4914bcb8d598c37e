#pragma once

#include "controller/Collector.h"

// Holds back auto-save, and requests from second starts, for the scope of a command. Pauses count, so commands may
// nest; an auto-save that fell due meanwhile runs when the last one ends.
class AutoSavePause
{
public:
    explicit AutoSavePause(CCollector& collector) : m_collector(collector) { m_collector.stopAutoSaveTimer(); }
    ~AutoSavePause() { m_collector.startAutoSaveTimer(); }
    Q_DISABLE_COPY_MOVE(AutoSavePause)

private:
    CCollector& m_collector;
};

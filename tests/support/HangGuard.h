#pragma once

#include <QtGlobal>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

// Ends the test program with a message when its scope is not left in time, so that a step that waits for good, as on
// a FIFO, fails the run instead of stopping it.
class HangGuard
{
public:
    explicit HangGuard(const char* what, std::chrono::seconds patience = std::chrono::seconds(20));
    ~HangGuard();
    Q_DISABLE_COPY_MOVE(HangGuard)

private:
    std::mutex m_mutex;
    std::condition_variable m_left;
    bool m_done = false;
    std::thread m_watch;
};

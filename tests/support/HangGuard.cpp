#include "support/HangGuard.h"

HangGuard::HangGuard(const char* what, std::chrono::seconds patience)
    : m_watch([this, what, patience] {
          std::unique_lock<std::mutex> lock(m_mutex);
          if (!m_left.wait_for(lock, patience, [this] { return m_done; }))
              qFatal("Still waiting after %lld seconds: %s", static_cast<long long>(patience.count()), what);
      })
{
}

HangGuard::~HangGuard()
{
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_done = true;
    }
    m_left.notify_one();
    m_watch.join();
}

#pragma once

#include <QtGlobal>

#include <csignal>
#include <sys/resource.h>

// For its scope no file can be written beyond this size, as on a full disk. It holds for root too.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(qint64 bytes) : m_usualHandler(std::signal(SIGXFSZ, SIG_IGN))
    {
        getrlimit(RLIMIT_FSIZE, &m_usual);
        const rlimit limit{rlim_t(bytes), m_usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_usual);
        std::signal(SIGXFSZ, m_usualHandler);
    }
    Q_DISABLE_COPY_MOVE(FileSizeLimit)

private:
    rlimit m_usual{};
    void (*m_usualHandler)(int);
};

#include "support/FileSizeLimit.h"

#include <QFile>

#include <cerrno>
#include <csignal>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

FileSizeLimit::FileSizeLimit(qint64 bytes) : m_usualHandler(std::signal(SIGXFSZ, SIG_IGN))
{
    getrlimit(RLIMIT_FSIZE, &m_usual);
    const rlimit limit{rlim_t(bytes), m_usual.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit()
{
    setrlimit(RLIMIT_FSIZE, &m_usual);
    std::signal(SIGXFSZ, m_usualHandler);
}

// Replaces the C library's function. The web engine keeps its shared memory in files, and aborts when it
// cannot size one. A child process does that for it, since the limit holds for all threads of this one.
extern "C" int ftruncate64(int file, off64_t size) noexcept
{
    if (syscall(SYS_ftruncate, file, size) == 0)
        return 0;
    if (errno != EFBIG || !QFile::symLinkTarget(QString("/proc/self/fd/%1").arg(file)).contains("chromium"))
        return -1;

    const pid_t child = fork();
    if (child == 0) {
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = limit.rlim_max;
        setrlimit(RLIMIT_FSIZE, &limit);
        _exit(int(syscall(SYS_ftruncate, file, size)));
    }
    while (child > 0 && waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
    }
    return int(syscall(SYS_ftruncate, file, size)); // the limit only stops a file from growing
}

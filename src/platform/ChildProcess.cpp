#include "platform/ChildProcess.h"

#include <algorithm>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace {

#ifdef Q_OS_UNIX
constexpr int kFirstInherited = STDERR_FILENO + 1;
// Linux's flag that marks a range close-on-exec rather than closing it: the pipe through which Qt learns that the
// exec failed must stay open until the exec.
constexpr unsigned kCloseRangeCloexec = 1U << 2;
// Where the kernel lacks that, every descriptor up to the limit is marked, up to this many.
constexpr rlim_t kMaxMarked = 1 << 16;
#endif

} // namespace

void PlainChildProcess::setupChildProcess()
{
#ifdef Q_OS_UNIX
    if (m_ownSession)
        ::setsid();
#ifdef SYS_close_range
    if (::syscall(SYS_close_range, kFirstInherited, ~0U, kCloseRangeCloexec) == 0)
        return;
#endif
    rlimit limit{};
    const rlim_t last = ::getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY
                            ? std::min(limit.rlim_cur, kMaxMarked)
                            : kMaxMarked;
    for (rlim_t fd = kFirstInherited; fd < last; ++fd) {
        const int flags = ::fcntl(int(fd), F_GETFD);
        if (flags >= 0 && !(flags & FD_CLOEXEC))
            ::fcntl(int(fd), F_SETFD, flags | FD_CLOEXEC);
    }
#endif
}

bool startOnItsOwn(const QString& program, const QStringList& arguments)
{
    // Owned by no one: deleting it would end the program. It deletes itself when the program ends first.
    auto* process = new PlainChildProcess;
    process->setOwnSession(true);
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    QObject::connect(process, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), process,
                     &QObject::deleteLater);
    process->start(program, arguments);
    // Only until the program is running, or has failed to start: a moment.
    if (!process->waitForStarted()) {
        delete process;
        return false;
    }
    return true;
}

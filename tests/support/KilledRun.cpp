#include "support/KilledRun.h"

#include <csignal>

#include <sys/ptrace.h>
#include <sys/user.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A child that runs `work` under this process's trace, stopped before it starts. -1 where tracing is not allowed.
pid_t startTraced(const std::function<void()>& work)
{
    const pid_t child = fork();
    if (child == 0) {
        if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) == 0 && raise(SIGSTOP) == 0)
            work();
        _exit(0);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) < 0 || !WIFSTOPPED(status))
        return -1;
    return child;
}

} // namespace

Run runAndKill(int stops, const std::function<void()>& work)
{
    const pid_t child = startTraced(work);
    if (child < 0)
        return Run::NotTraceable;
    int status = 0;
    for (int stop = 0; stop < stops; ++stop) {
        ptrace(PTRACE_SYSCALL, child, nullptr, nullptr);
        if (waitpid(child, &status, 0) < 0 || !WIFSTOPPED(status))
            return Run::Finished;
    }
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
    return Run::Killed;
}

int countSystemCalls(long number, const std::function<void()>& work)
{
    const pid_t child = startTraced(work);
    if (child < 0)
        return -1;
    int status = 0;
    // The child stops as it enters each call and as it leaves it.
    int stops = 0;
    for (;;) {
        ptrace(PTRACE_SYSCALL, child, nullptr, nullptr);
        if (waitpid(child, &status, 0) < 0 || !WIFSTOPPED(status))
            break;
        user_regs_struct registers{};
        if (ptrace(PTRACE_GETREGS, child, nullptr, &registers) == 0 && long(registers.orig_rax) == number)
            ++stops;
    }
    return stops / 2;
}

QVector<long> systemCallsOf(const std::function<void()>& work)
{
    QVector<long> calls;
    const pid_t child = startTraced(work);
    if (child < 0)
        return calls;
    int status = 0;
    // The child stops as it enters each call and as it leaves it: the entries are every other stop.
    for (bool entering = true;; entering = !entering) {
        ptrace(PTRACE_SYSCALL, child, nullptr, nullptr);
        if (waitpid(child, &status, 0) < 0 || !WIFSTOPPED(status))
            break;
        user_regs_struct registers{};
        if (entering && ptrace(PTRACE_GETREGS, child, nullptr, &registers) == 0)
            calls.append(long(registers.orig_rax));
    }
    return calls;
}

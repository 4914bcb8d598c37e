#pragma once

#include <QVector>

#include <functional>

enum class Run { Killed, Finished, NotTraceable };

// Does the work in a child process, which is killed as it enters or leaves a system call for the `stops`th time, as a
// power cut or the user would kill the program at that moment. The child must show no window.
Run runAndKill(int stops, const std::function<void()>& work);

// Does the work in a child process and counts the calls that it makes of the system call `number` (SYS_fsync...),
// -1 when this system does not let a process trace its child. The child must show no window.
int countSystemCalls(long number, const std::function<void()>& work);

// Does the work in a child process and gives the system calls that it makes, by number (SYS_write...), in their order;
// empty when this system does not let a process trace its child. The child must show no window.
QVector<long> systemCallsOf(const std::function<void()>& work);

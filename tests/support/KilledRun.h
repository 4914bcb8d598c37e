#pragma once

#include <functional>

enum class Run { Killed, Finished, NotTraceable };

// Does the work in a child process, which is killed as it enters or leaves a system call for the `stops`th time, as a
// power cut or the user would kill the program at that moment. The child must show no window.
Run runAndKill(int stops, const std::function<void()>& work);

#pragma once

#include <QString>

#include <cstdio>
#include <cstdlib>

// Stops the build: no picture is better than an empty one that nobody notices.
[[noreturn]] inline void fail(const QString& message)
{
    std::fprintf(stderr, "artwork: %s\n", qPrintable(message));
    std::_Exit(EXIT_FAILURE);
}

#pragma once

#include <QtGlobal>

// The memory of this process and of those it started (the web engine's among them), as Linux reports it.
class ProcessMemory
{
public:
    // Starts the peaks anew, so that what was used before does not count.
    static void forgetPeaks();
    // The sum of the processes' highest resident sizes since then, in megabytes.
    [[nodiscard]] static int peakMegabytes();
};

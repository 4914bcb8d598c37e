#pragma once

#include <QtGlobal>

// The resident memory of this process as Linux reports it, in megabytes.
[[nodiscard]] int residentMegabytes();
[[nodiscard]] int peakMegabytes();
// The same of another process.
[[nodiscard]] int peakMegabytes(qint64 processId);

// Gives freed memory back to the system and starts the peak anew, so that preparations count neither as memory used
// nor as pages already mapped.
void forgetFreedMemory();
// Starts the peak anew, and leaves to the program what it gives back.
void resetPeakMemory();

#pragma once

#include <QProcess>

// A process that is handed nothing of this program but its three standard descriptors: not the web engine's sockets
// and pipes, nor the files that the program holds open, which a program that outlives it would keep.
class PlainChildProcess : public QProcess
{
public:
    using QProcess::QProcess;

protected:
    // Runs in the child, between fork and exec: only calls that are safe there.
    void setupChildProcess() override;
};

#pragma once

#include <QProcess>

// A process that is handed nothing of this program but its three standard descriptors: not the web engine's sockets
// and pipes, nor the files that the program holds open, which a program that outlives it would keep.
class PlainChildProcess : public QProcess
{
public:
    using QProcess::QProcess;

    // In a session of its own, as a program that is to outlive this one is: the end of this program's terminal does
    // not end it.
    void setOwnSession(bool own) { m_ownSession = own; }

protected:
    // Runs in the child, between fork and exec: only calls that are safe there.
    void setupChildProcess() override;

private:
    bool m_ownSession = false;
};

// Starts a program that is to live on by itself, as QProcess::startDetached does, but with nothing of this program's:
// its standard descriptors are the null device. False when it could not be started. Qt 5 runs no set-up in the child
// of startDetached, so it would inherit every descriptor that is not closed on exec.
[[nodiscard]] bool startOnItsOwn(const QString& program, const QStringList& arguments);

#include "bench/Memory.h"

#include <QFile>

#include <malloc.h>

namespace {

int statusMegabytes(const QByteArray& label, const QString& process = "self")
{
    QFile status("/proc/" + process + "/status");
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(label))
            return line.simplified().split(' ').value(1).toInt() / 1024;
    }
    return 0;
}

} // namespace

int residentMegabytes()
{
    return statusMegabytes("VmRSS:");
}

int peakMegabytes()
{
    return statusMegabytes("VmHWM:");
}

int peakMegabytes(qint64 processId)
{
    return statusMegabytes("VmHWM:", QString::number(processId));
}

void forgetFreedMemory()
{
    malloc_trim(0);
    resetPeakMemory();
}

void resetPeakMemory()
{
    constexpr char kResetPeak[] = "5";
    QFile control(QStringLiteral("/proc/self/clear_refs"));
    if (control.open(QIODevice::WriteOnly))
        control.write(kResetPeak);
}

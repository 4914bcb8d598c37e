#include "support/ProcessMemory.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace {

QByteArray procFile(qint64 process, const char* name)
{
    QFile file(QStringLiteral("/proc/%1/%2").arg(process).arg(QLatin1String(name)));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// This process and its descendants.
QVector<qint64> processTree()
{
    QVector<qint64> tree{QCoreApplication::applicationPid()};
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (int i = 0; i < tree.size(); ++i) {
        for (const QString& entry : entries) {
            const qint64 process = entry.toLongLong();
            const QByteArray stat = procFile(process, "stat");
            // The name in brackets may hold blanks; the parent's id is the second field after it.
            const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
            if (process > 0 && fields.value(1).toLongLong() == tree[i])
                tree.append(process);
        }
    }
    return tree;
}

} // namespace

void ProcessMemory::forgetPeaks()
{
    constexpr char kResetPeak[] = "5";
    for (const qint64 process : processTree()) {
        QFile control(QStringLiteral("/proc/%1/clear_refs").arg(process));
        if (control.open(QIODevice::WriteOnly))
            control.write(kResetPeak);
    }
}

int ProcessMemory::peakMegabytes()
{
    qint64 kilobytes = 0;
    for (const qint64 process : processTree()) {
        for (const QByteArray& line : procFile(process, "status").split('\n')) {
            if (line.startsWith("VmHWM:"))
                kilobytes += line.simplified().split(' ').value(1).toLongLong();
        }
    }
    return int(kilobytes / 1024);
}

#include "bench/Bench.h"
#include "bench/Generator.h"
#include "bench/Memory.h"
#include "support/Files.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>

#include <cstdio>

namespace {

constexpr int kSmallItemCount = 100;
constexpr int kMemoryGoalMegabytes = 620;
constexpr int kTimeoutMs = 120'000;
constexpr int kQuietMs = 100;   // the program counts as idle when it does next to nothing for so long
constexpr int kSettleMs = 5000; // the status messages have faded by then
constexpr int kIdleMs = 3000;

// The real program, started on a collection and watched from outside.
class Program
{
public:
    explicit Program(const QString& collection)
    {
        // On a display if there is one.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        if (environment.contains("DISPLAY")) {
            environment.remove("QT_QPA_PLATFORM");
            environment.remove("QT_QUICK_BACKEND");
        }
        m_process.setProcessEnvironment(environment);

        m_sinceStart.start();
        m_process.setStandardErrorFile(QProcess::nullDevice());
        m_process.start(QCoreApplication::applicationDirPath() + "/curatorixsuite", {collection});
    }

    qint64 id() const { return m_process.processId(); }

    // From the start until the collection is shown and the main thread has come to rest; negative if that never is.
    double secondsUntilIdle()
    {
        QByteArray log;
        while (!log.contains("Database shown")) {
            if (!m_process.waitForReadyRead(kTimeoutMs))
                return -1;
            log += m_process.readAll();
        }
        while (m_sinceStart.elapsed() < kTimeoutMs) {
            const qint64 now = m_sinceStart.elapsed();
            if (activityDuring(kQuietMs).busyMs < kQuietMs / 10)
                return double(now) / 1000;
        }
        return -1;
    }

    struct Activity {
        double busyMs; // running, or waiting for a processor
        qint64 wakeUps;
    };

    Activity activityDuring(int ms) const
    {
        const Activity before = activitySoFar();
        QThread::msleep(ms);
        const Activity after = activitySoFar();
        return {after.busyMs - before.busyMs, after.wakeUps - before.wakeUps};
    }

private:
    Activity activitySoFar() const
    {
        const QByteArrayList figures =
            readFile(QString("/proc/%1/schedstat").arg(id())).value_or(QByteArray()).simplified().split(' ');
        return {(figures.value(0).toDouble() + figures.value(1).toDouble()) / 1e6, figures.value(2).toLongLong()};
    }

    QElapsedTimer m_sinceStart;
    QProcess m_process; // kills the program as it goes
};

void measureStart(Bench& bench, const QString& collection, int itemCount, double limit)
{
    Program program(collection);
    const double seconds = program.secondsUntilIdle();
    if (seconds < 0)
        return bench.fail("The program does not come to show " + collection);
    bench.report(QString("start until idle, %1 items").arg(itemCount), seconds, limit);

    QThread::msleep(kSettleMs);
    const auto [busyMs, wakeUps] = program.activityDuring(kIdleMs);
    const int megabytes = peakMegabytes(program.id());
    std::printf("  peak memory %d MB, goal %d MB%s; idle for %d ms: %.1f ms busy, %lld wake-ups\n", megabytes,
                kMemoryGoalMegabytes, megabytes > kMemoryGoalMegabytes ? ", missed" : "", kIdleMs, busyMs, wakeUps);
}

void start(Bench& bench)
{
    const QString small = bench.scratchFolder + "Small.kz";
    if (!generateCollection(small, kSmallItemCount))
        return bench.fail("Cannot write " + small);

    // The first run installs the program's files, and is not counted.
    Program(small).secondsUntilIdle();
    measureStart(bench, small, kSmallItemCount, 2);
    measureStart(bench, bench.data.databasePath(), bench.data.doc.recordCount(), 4);
}

// Last, because starting a process forks this one, after which its first write to each page faults.
const BenchRow row("start", 100, start);

} // namespace

#include "bench/Bench.h"

#include <QDataStream>
#include <QElapsedTimer>
#include <QFile>

#include <algorithm>
#include <cstdio>

namespace {

std::vector<const BenchRow*>& registeredRows()
{
    static std::vector<const BenchRow*> rows;
    return rows;
}

} // namespace

double Bench::secondsOf(const std::function<void()>& work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) / 1e9;
}

QString Bench::writeCopy(const QString& name)
{
    QFile file(scratchFolder + name);
    const CStorageSettings folders = storage.settings;
    bool written = file.open(QIODevice::WriteOnly);
    if (written) {
        QDataStream out(&file);
        data.save(out, scratchFolder, name);
        written = out.status() == QDataStream::Ok && file.flush();
    }
    storage.settings = folders; // a save moves the image store along
    return written ? file.fileName() : QString();
}

void Bench::report(const QString& label, double seconds, double limit) const
{
    const double ratio = seconds / floorSeconds;
    std::printf("%-44s %8.3f s %7.2f F", qPrintable(label), seconds, ratio);
    if (limit > 0)
        std::printf("   goal %g F%s", limit, ratio > limit ? ", missed" : "");
    std::printf("\n");
    std::fflush(stdout);
}

void Bench::reportRatio(const QString& label, double ratio, double limit) const
{
    std::printf("%-44s %10s %7.2f x   goal %g x%s\n", qPrintable(label), "", ratio, limit,
                ratio > limit ? ", missed" : "");
    std::fflush(stdout);
}

void Bench::fail(const QString& message)
{
    std::fprintf(stderr, "%s\n", qPrintable(message));
    m_failed = true;
}

BenchRow::BenchRow(const char* rowName, int rowOrder, void (*rowRun)(Bench&))
    : name(rowName), order(rowOrder), run(rowRun)
{
    registeredRows().push_back(this);
}

std::vector<const BenchRow*> BenchRow::all()
{
    std::vector<const BenchRow*> rows = registeredRows();
    std::stable_sort(rows.begin(), rows.end(), [](const auto* a, const auto* b) { return a->order < b->order; });
    return rows;
}

#include "bench/Bench.h"
#include "bench/Memory.h"
#include "controller/Collector.h"
#include "editing/entry/EntryDlg.h"
#include "shell/MainWindow.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

namespace {

constexpr QSize kScreen(1600, 900);
constexpr int kTagCount = 1000000;
constexpr double kOpenSeconds = 5;
constexpr int kOpenMegabytes = 1024;
constexpr int kKeptMegabytes = 50; // what the closed dialog may keep of them

double lap(QElapsedTimer& clock)
{
    return double(clock.restart()) / 1000;
}

// The collection with that many distinct values in its Tags field, written beside the others. Empty when it has none.
QString writeWithManyTags(Bench& bench)
{
    QVector<sFieldDesc>& fields = bench.data.doc.docHeader;
    const auto tags =
        std::find_if(fields.begin(), fields.end(), [](const auto& field) { return field.type == FIELD_TAGS; });
    if (tags == fields.end())
        return {};

    const QStringList kept = tags->values;
    tags->values.clear();
    tags->values.reserve(kTagCount);
    for (int i = 0; i < kTagCount; ++i)
        tags->values.append(QStringLiteral("Tag %1").arg(i));

    const QString name = QStringLiteral("ManyTags.kz");
    QFile file(bench.scratchFolder + name);
    const CStorageSettings folders = bench.storage.settings;
    bool written = file.open(QIODevice::WriteOnly);
    if (written) {
        QDataStream out(&file);
        bench.data.save(out, bench.scratchFolder, name);
        written = out.status() == QDataStream::Ok && file.flush();
    }
    bench.storage.settings = folders; // a save moves the image store along
    tags->values = kept;
    return written ? file.fileName() : QString();
}

// Opens the first item in the entry dialog, and cancels it.
void manyTags(Bench& bench)
{
    const QString path = writeWithManyTags(bench);
    if (path.isEmpty())
        return;

    KZ window;
    window.resize(kScreen);
    window.show();
    CCollector* controller = window.mainWidget;
    if (!controller->openDatabaseFile(path) || controller->datafile->isEmpty())
        return bench.fail("Cannot open " + path);
    controller->autoSaveTimer->stop();
    QCoreApplication::processEvents();

    forgetFreedMemory();
    const int before = residentMegabytes();
    int openMegabytes = 0;
    double openSeconds = 0;
    QElapsedTimer clock;
    QTimer::singleShot(0, controller, [&] {
        CEntryDlg* form = controller->edlg->content;
        form->grab();
        openSeconds = lap(clock);
        openMegabytes = peakMegabytes() - before;
        form->cancelButton->click();
    });
    clock.start();
    controller->OnEditItem();
    const double cancelSeconds = lap(clock);
    forgetFreedMemory();
    const int keptMegabytes = residentMegabytes() - before;

    const QString label = QStringLiteral("edit with %1 tags").arg(kTagCount);
    bench.report(QStringLiteral("%1, open, +%2 MB").arg(label).arg(openMegabytes), openSeconds);
    bench.report(QStringLiteral("%1, Cancel, +%2 MB kept").arg(label).arg(keptMegabytes), cancelSeconds);
    if (openSeconds > kOpenSeconds || openMegabytes > kOpenMegabytes || keptMegabytes > kKeptMegabytes)
        bench.fail("The entry dialog takes too long or too much memory for that many tags");
}

const BenchRow row("tags", 86, manyTags);

} // namespace

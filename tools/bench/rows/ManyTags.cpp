#include "bench/Bench.h"
#include "bench/Memory.h"
#include "controller/Collector.h"
#include "editing/entry/EntryDlg.h"
#include "reports/csv/CsvImport.h"
#include "shell/MainWindow.h"
#include "views/filters/TagsDlg.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

namespace {

constexpr QSize kScreen(1600, 900);
constexpr int kTagCount = 1000000;
constexpr double kOpenSeconds = 5;
constexpr int kOpenMegabytes = 1024;
constexpr int kKeptMegabytes = 50;  // what the closed entry dialog may keep of them
constexpr int kGrownMegabytes = 10; // from the first close to the last
// What may stay once the tag dialog is closed: up to 60 MB of the views' refresh stays resident here, where the
// dialog's rows kept 530 MB before it gave them back.
constexpr int kKeptAfterTagsMegabytes = 100;
constexpr int kOpens = 4;
constexpr double kImportSeconds = 5;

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
    QList<int> all;
    all.reserve(kTagCount);
    for (int i = 0; i < kTagCount; ++i) {
        tags->values.append(QStringLiteral("Tag %1").arg(i));
        all.append(i);
    }
    // The first item carries them all, so that the tag dialog lists each.
    slinedata* first = bench.data.doc.recordAt(0);
    const int field = int(tags - fields.begin());
    const QList<int> keptTags = first->getTags(field, FIELD_TAGS, tags->key);
    first->setTags(field, all, tags->key);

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
    first->setTags(field, keptTags, tags->key);
    return written ? file.fileName() : QString();
}

// Imports one item whose cell names that many tags, none of them on the field's list yet, as a user's file may.
void importManyTags(Bench& bench)
{
    CDataFile& data = bench.data;
    QVector<sFieldDesc>& fields = data.doc.docHeader;
    const auto tags =
        std::find_if(fields.begin(), fields.end(), [](const auto& field) { return field.type == FIELD_TAGS; });
    if (tags == fields.end())
        return;

    QStringList names;
    names.reserve(kTagCount);
    for (int i = 0; i < kTagCount; ++i)
        names.append(QStringLiteral("Imported tag %1").arg(i));
    const QByteArray file =
        ('"' + tags->key + "\"\r\n\"" + tags->caption + "\"\r\n\"" + names.join("; ") + "\"\r\n").toUtf8();
    names.clear();

    const QStringList kept = tags->values;
    const int count = data.doc.recordCount();
    CsvImportResult result;
    const double seconds =
        Bench::secondsOf([&] { result = importCsv(data, file, {}, bench.scratchFolder, [](double) {}); });
    const int imported =
        result.itemCount == 1 ? data.doc.recordAt(count)->getTags(int(tags - fields.begin())).size() : 0;
    data.doc.records.resize(count);
    tags->values = kept;
    data.rebuildIconFieldList();

    bench.report(QStringLiteral("CSV import of an item with %1 new tags").arg(kTagCount), seconds);
    if (imported != kTagCount)
        bench.fail(QStringLiteral("The import gave the item %1 tags").arg(imported));
    if (seconds > kImportSeconds)
        bench.fail(QStringLiteral("The import of %1 tags takes too long").arg(kTagCount));
}

// What repeated opens of one dialog cost: the slowest open and its peak, and what stays after each close.
struct Opens {
    double slowestSeconds = 0;
    int peakMegabytes = 0;
    QList<int> keptMegabytes;

    QString keptText() const
    {
        QStringList texts;
        for (const int kept : keptMegabytes)
            texts.append(QString::number(kept));
        return texts.join(", ");
    }
};

// Runs `open`, which returns once the dialog is closed; `onScreen` runs inside the dialog's event loop, once it is
// shown, and closes it. What stays is measured as the user sees it, after what the program itself gives back.
Opens openRepeatedly(QObject* context, const std::function<void()>& open, const std::function<void()>& onScreen)
{
    forgetFreedMemory();
    const int before = residentMegabytes();
    Opens opens;
    for (int run = 0; run < kOpens; ++run) {
        QElapsedTimer clock;
        // From the main event loop, as a command runs. What stays is measured once the command has ended and the
        // program waits for the user again, after what it gives back itself then; the preview's own later work is not
        // the dialog's.
        QEventLoop mainLoop;
        QTimer::singleShot(0, &mainLoop, [&] {
            QTimer::singleShot(0, context, [&] {
                onScreen();
                opens.slowestSeconds = std::max(opens.slowestSeconds, lap(clock));
                opens.peakMegabytes = std::max(opens.peakMegabytes, peakMegabytes() - before);
            });
            clock.start();
            open();
            QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, &mainLoop,
                             &QEventLoop::quit);
        });
        mainLoop.exec();
        opens.keptMegabytes.append(residentMegabytes() - before);
        resetPeakMemory();
    }
    return opens;
}

void report(Bench& bench, const QString& label, const Opens& opens, int keptLimit)
{
    bench.report(QStringLiteral("%1, open x%2, +%3 MB").arg(label).arg(kOpens).arg(opens.peakMegabytes),
                 opens.slowestSeconds);
    bench.report(QStringLiteral("%1, closed, +%2 MB kept").arg(label, opens.keptText()), 0);
    const int grown = opens.keptMegabytes.last() - opens.keptMegabytes.first();
    if (opens.slowestSeconds > kOpenSeconds || opens.peakMegabytes > kOpenMegabytes ||
        opens.keptMegabytes.last() > keptLimit || grown > kGrownMegabytes)
        bench.fail(QStringLiteral("%1 takes too long, or too much memory, or keeps it").arg(label));
}

// Imports an item of many tags; opens the first item in the entry dialog and cancels it, then the tag dialog and closes
// it with "Done", each a few times: what a dialog takes, it gives back.
void manyTags(Bench& bench)
{
    importManyTags(bench);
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
    QApplication::processEvents();

    const QString count = QString::number(kTagCount);
    const Opens editing = openRepeatedly(
        controller, [&] { controller->OnEditItem(); },
        [&] {
            CEntryDlg* form = controller->edlg->content;
            form->grab();
            form->cancelButton->click();
        });
    report(bench, QStringLiteral("edit with %1 tags").arg(count), editing, kKeptMegabytes);

    // The preview of the item with all the tags is the preview's own cost: the row measures the dialog.
    controller->onSelectItem(1);
    const Opens filtering = openRepeatedly(
        controller, [&] { controller->OnTagsTrig(); },
        [&] {
            auto* dialog = qobject_cast<CTagsDlgWin*>(QApplication::activeModalWidget());
            if (!dialog)
                return bench.fail("No tag dialog");
            dialog->grab();
            dialog->mainWidget->OnExit(); // what "Done" does
        });
    report(bench, QStringLiteral("tag dialog with %1 tags").arg(count), filtering, kKeptAfterTagsMegabytes);
}

const BenchRow row("tags", 86, manyTags);

} // namespace

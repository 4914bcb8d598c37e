#include "bench/Bench.h"
#include "bench/Memory.h"
#include "controller/Collector.h"
#include "editing/entry/EntryDlg.h"
#include "reports/csv/CsvImport.h"
#include "shell/MainWindow.h"
#include "views/filters/TagsDlg.h"
#include "views/preview/ItemPreview.h"
#include "views/preview/PreviewView.h"
#include "views/preview/WebPage.h"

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
constexpr int kKeptMegabytes = 50; // what the closed entry dialog may keep of them
// From the first close to the last. What the page's own later work leaves moves by up to 30 MB from run to run; a
// dialog that kept a copy of the tags would grow by 50 MB or more at each open.
constexpr int kGrownMegabytes = 40;
// What may stay once the tag dialog is closed and the current item, with all the tags, is shown again: up to 30 MB
// here, where the copies that its page was written from kept 140 to 190 MB, and the dialog's rows 530 MB.
constexpr int kKeptAfterTagsMegabytes = 100;
constexpr int kOpens = 4;
constexpr int kPageSeconds = 30; // the longest that the preview may take to show the item again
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

    const QString path = bench.writeCopy(QStringLiteral("ManyTags.kz"));
    tags->values = kept;
    first->setTags(field, keptTags, tags->key);
    return path;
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
    bool inTime = true; // each command ended, and its page was written, within their time

    QString keptText() const
    {
        QStringList texts;
        for (const int kept : keptMegabytes)
            texts.append(QString::number(kept));
        return texts.join(", ");
    }
};

enum class Preview { Kept, Rewritten };

// Runs `act` from the main event loop, as a command runs, and returns once the program waits for the user again,
// after what it gives back itself then; for a command after which the preview shows its item anew, once that page has
// been written. False when it was not within its time.
bool runAsCommand(CCollector* controller, Preview preview, const std::function<void()>& act)
{
    auto* page = qobject_cast<MyQWebEnginePage*>(controller->itemPreview->previewView()->page());
    QEventLoop mainLoop;
    const auto quitWhenWaiting = [&] {
        QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, &mainLoop,
                         [&] { mainLoop.exit(1); });
    };
    if (preview == Preview::Rewritten && page)
        QObject::connect(page, &MyQWebEnginePage::htmlSetted, &mainLoop, quitWhenWaiting);
    QTimer::singleShot(kPageSeconds * 1000, &mainLoop, &QEventLoop::quit);
    QTimer::singleShot(0, &mainLoop, [&] {
        act();
        if (preview == Preview::Kept)
            quitWhenWaiting();
    });
    return mainLoop.exec() == 1;
}

// Runs `open`, which returns once the dialog is closed; `onScreen` runs inside the dialog's event loop, once it is
// shown, and closes it. What stays is measured as the user sees it, from the window as it was before the first open.
Opens openRepeatedly(CCollector* controller, Preview preview, const std::function<void()>& open,
                     const std::function<void()>& onScreen)
{
    forgetFreedMemory();
    const int before = residentMegabytes();
    Opens opens;
    for (int run = 0; run < kOpens; ++run) {
        QElapsedTimer clock;
        opens.inTime = runAsCommand(controller, preview,
                                    [&] {
                                        QTimer::singleShot(0, controller, [&] {
                                            onScreen();
                                            opens.slowestSeconds = std::max(opens.slowestSeconds, lap(clock));
                                            opens.peakMegabytes =
                                                std::max(opens.peakMegabytes, peakMegabytes() - before);
                                        });
                                        clock.start();
                                        open();
                                    }) &&
                       opens.inTime;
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
    if (!opens.inTime || opens.slowestSeconds > kOpenSeconds || opens.peakMegabytes > kOpenMegabytes ||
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
    // As after an open, the item with all the tags is current, and its page is shown before the first dialog opens.
    bool opened = false;
    const bool shown = runAsCommand(controller, Preview::Rewritten, [&] {
        opened = controller->openDatabaseFile(path) && !controller->datafile->isEmpty();
    });
    if (!opened || !shown)
        return bench.fail("Cannot open " + path + " and show its first item");
    controller->autoSaveTimer->stop();

    const QString count = QString::number(kTagCount);
    const Opens editing = openRepeatedly(
        controller, Preview::Kept, [&] { controller->OnEditItem(); },
        [&] {
            CEntryDlg* form = controller->edlg->content;
            form->grab();
            form->cancelButton->click();
        });
    report(bench, QStringLiteral("edit with %1 tags").arg(count), editing, kKeptMegabytes);

    // Done shows the current item anew, and that page is written after the dialog has closed.
    const Opens filtering = openRepeatedly(
        controller, Preview::Rewritten, [&] { controller->OnTagsTrig(); },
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

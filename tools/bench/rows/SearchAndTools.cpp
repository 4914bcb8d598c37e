#include "bench/Bench.h"
#include "controller/Collector.h"
#include "editing/ReplaceFieldDialog.h"
#include "shell/MainWindow.h"
#include "views/filters/TagsDlg.h"

#include <QCoreApplication>
#include <QTimer>

namespace {

constexpr QSize kScreen(1600, 900);

// The commands as the user waits for them, with the refill and the painting of the views. The main window loads the
// collection for itself, and never saves it.
void searchAndTools(Bench& bench)
{
    KZ window;
    window.resize(kScreen);
    window.show();
    CCollector* controller = window.mainWidget;
    if (!controller->openDatabaseFile(bench.data.databasePath()))
        return bench.fail("Cannot open " + bench.data.databasePath());
    controller->autoSaveTimer->stop();
    QCoreApplication::processEvents();
    CDataFile& data = *controller->datafile;
    const auto measure = [&](const QString& label, double limit, const std::function<void()>& work) {
        bench.measure(label, limit, [&] {
            work();
            window.grab();
        });
    };

    // A single letter is the worst case: most rows stay, to be sorted and marked.
    controller->fastSearchParam.field = data.doc.titleFieldIndex;
    for (const QString text : {"a", ""}) {
        controller->slotOnSearch(text);
        controller->searchTimer->stop();
        measure(text.isEmpty() ? "search cleared" : "search, grid and tree", 0.5,
                [&] { controller->runQuickSearch(); });
    }

    bench.measure("tag filter, open", 0.3, [&] { CTagsDlgWin(&data, controller->settings, controller).grab(); });

    const QString number = data.doc.fieldKey(data.fieldIndexByType(FIELD_NUMBER));
    measure("calculate command", 1.5, [&] {
        data.calcFormulaField("f_" + number + " * 2 + 1", number);
        controller->showChangedValues();
    });
    measure("replace command", 1.5, [&] {
        replaceInFields(data, {data.doc.titleFieldIndex}, "a", "oo", Qt::CaseInsensitive);
        controller->showChangedValues();
    });
}

const BenchRow row("commands", 86, searchAndTools);

} // namespace

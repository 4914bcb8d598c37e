#include "bench/Bench.h"
#include "controller/Collector.h"
#include "editing/entry/EntryDlg.h"
#include "shell/MainWindow.h"
#include "views/grid/ListWidget.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTimer>

namespace {

constexpr QSize kScreen(1600, 900);
constexpr double kEditLimit = 0.4;
constexpr double kDeleteLimit = 1;
constexpr int kDeletedShare = 10;

double lap(QElapsedTimer& clock)
{
    return double(clock.restart()) / 1000;
}

// Runs a command that opens the entry dialog, then types a title and presses Ok. Painting is included.
void measureEdit(Bench& bench, KZ& window, const QString& label, void (CCollector::*command)())
{
    CCollector* controller = window.mainWidget;
    QElapsedTimer clock;
    QTimer::singleShot(0, controller, [&] {
        CEntryDlg* form = controller->edlg->content;
        form->grab();
        bench.report(label + ", open", lap(clock), kEditLimit);
        if (auto* title = qobject_cast<QLineEdit*>(form->editorOfField(controller->doc->titleFieldIndex)))
            title->setText(label);
        form->okButton->click();
    });
    clock.start();
    (controller->*command)();
    window.grab();
    bench.report(label + ", Ok", lap(clock), kEditLimit);
    QCoreApplication::processEvents();
}

// The main window loads the collection for itself, and never saves it.
void items(Bench& bench)
{
    KZ window;
    window.resize(kScreen);
    window.show();
    CCollector* controller = window.mainWidget;
    if (!controller->openDatabaseFile(bench.data.databasePath()) || controller->datafile->isEmpty())
        return;
    controller->autoSaveTimer->stop();
    QCoreApplication::processEvents();

    measureEdit(bench, window, "first edit", &CCollector::OnEditItem);
    measureEdit(bench, window, "edit", &CCollector::OnEditItem);
    measureEdit(bench, window, "add", &CCollector::OnAddItemNoWeb);

    // The first items are the worst case: all others move.
    CDataGridView* grid = controller->listWidget->dataGrid;
    const int count = std::max(grid->rowCount() / kDeletedShare, 1);
    grid->selectionModel()->select(QItemSelection(grid->model()->index(0, 0), grid->model()->index(count - 1, 0)),
                                   QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    controller->doc->dbSettings["askDeleteItemDB"] = "skip_ask";
    bench.measure(QString("delete %1 items").arg(count), kDeleteLimit, [&] {
        controller->OnDelItem();
        window.grab();
    });
}

const BenchRow row("items", 85, items);

} // namespace

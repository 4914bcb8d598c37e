#include "bench/Bench.h"

#include "views/grid/ListWidget.h"

#include <QCoreApplication>

namespace {

constexpr QSize kScreen(1600, 900);

// What is measured includes the layout and the painting that it causes.
void measureCards(Bench& bench)
{
    const CategorySelection category;
    const sFormulaElement search;
    CListWidget list(&bench.storage, &bench.settings, &bench.data, &search);
    list.setCategorySelection(&category);
    list.dataGrid->updateGridView();
    list.dataGrid->setCurrentCell(0, 0);
    list.resize(kScreen);
    list.show();
    QCoreApplication::processEvents();

    const auto measure = [&](const QString& label, double limit, const std::function<void()>& work) {
        bench.measure(label, limit, [&] {
            work();
            list.grab();
        });
    };
    measure("cards, switch", 0.5, [&] {
        list.updateThumbs(&bench.data);
        list.thumbview->show();
        list.dataGrid->hide();
    });
    measure("cards, paint the last screen", 0, [&] { list.thumbview->scrollToBottom(); });
    measure("cards, select all", 0, [&] { list.thumbview->selectAll(); });
    measure("cards, paint all selected", 0, [] {});
    measure("cards, zoom", 0, [&] { list.setZoom(2 * CListWidget::kNormalZoom); });
    measure("cards, smallest zoom", 0, [&] { list.setZoom(CListWidget::kMinZoom); });
}

const BenchRow row("cards", 42, measureCards);

} // namespace

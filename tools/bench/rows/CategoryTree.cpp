#include "bench/Bench.h"

#include "controller/CategoryList.h"
#include "database/search/Categories.h"

namespace {

constexpr QSize kPanelSize(250, 900);

// What is measured includes the layout and painting that it causes.
void measureCategoryTree(Bench& bench)
{
    const bool wasModified = bench.data.viewState.modified;
    CCategoryList panel(&bench.settings, nullptr);
    panel.resize(kPanelSize);
    panel.grab();
    const auto measure = [&](const QString& label, double limit, const std::function<void()>& work) {
        bench.measure("category tree, " + label, limit, [&] {
            work();
            panel.grab();
        });
    };

    const QVector<int> fields = categoryFieldIndexes(bench.data.doc);
    for (const int position : {fields.size() - 1, 0}) {
        measure("by " + bench.data.doc.fieldKey(fields.value(position, -1)), 0.2,
                [&] { panel.setDataFile(&bench.data, position); });
    }
    measure("expand all", 0, [&] { panel.slotExpandAll(); });
    measure("rebuild expanded", 0, [&] { panel.OnCatChange(); });
    bench.data.viewState.modified = wasModified;
}

const BenchRow row("categories", 45, measureCategoryTree);

} // namespace

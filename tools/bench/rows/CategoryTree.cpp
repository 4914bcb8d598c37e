#include "bench/Bench.h"
#include "controller/CategoryList.h"

namespace {

// Each rebuild includes the painting that it causes.
void categoryTree(Bench& bench)
{
    CCategoryList panel(&bench.settings, nullptr);
    panel.resize(250, 900);
    panel.show();
    panel.setDataFile(&bench.data, 0);
    panel.grab();

    const int last = panel.categoryActions.size() - 1;
    for (const int position : {0, last}) {
        const double seconds = Bench::secondsOf([&] {
            panel.setDataFile(&bench.data, position);
            panel.grab();
        });
        bench.report("category tree, by " + panel.m_pSortButton->text(), seconds, 0.2);
    }
    bench.data.viewState.modified = false;
}

const BenchRow row("tree", 45, categoryTree);

} // namespace

#include "bench/Bench.h"

#include "views/grid/ListWidget.h"

#include <QCoreApplication>

namespace {

constexpr QSize kScreen(1600, 900);

// An item list on the screen. What is measured includes the layout and painting that it causes.
class GridBench
{
public:
    explicit GridBench(Bench& bench) : m_bench(bench), m_list(&bench.storage, &bench.settings, &bench.data, &m_search)
    {
        m_list.resize(kScreen);
        m_list.show();
        QCoreApplication::processEvents();
        m_list.setCategorySelection(&m_category);
    }

    void run()
    {
        CDataGridView& grid = *m_list.dataGrid;
        const QVector<sGridColumn>& columns = m_bench.data.viewState.gridColumns;
        const auto text = std::find_if(columns.begin(), columns.end(),
                                       [](const auto& column) { return column.type == FIELD_STRING; });

        measure("grid, fill", 0.3, [&] { grid.updateGridView(); });
        measure("grid, paint the last screen", 0, [&] { grid.scrollToBottom(); });
        measure("grid, select all", 0, [&] { grid.selectAll(); });
        if (text == columns.end())
            return;
        measure("grid, sort by text", 0.4,
                [&] { grid.sortByColumn(int(text - columns.begin()), Qt::DescendingOrder); });
        measure("grid, fill sorted", 0.3, [&] { grid.updateGridView(); });
        measureSearch(text->fieldIndex);
    }

private:
    void measure(const QString& label, double limit, const std::function<void()>& work)
    {
        m_bench.measure(label, limit, [this, &work] {
            work();
            m_list.grab();
        });
    }

    // A single letter is the worst case: most rows stay, to be sorted and marked.
    void measureSearch(int field)
    {
        m_search.op = OP_CONTAINS;
        m_search.field = field;
        m_search.text = QStringLiteral("a");

        sViewState& state = m_bench.data.viewState;
        const sFilter oldSearch = std::exchange(state.quickSearch, {{m_search}, {}});
        const int oldFilter = std::exchange(state.activeFilter, sViewState::QuickSearch);
        measure("grid, quick search", 0.4, [this] { m_list.dataGrid->updateGridView(); });
        state.quickSearch = oldSearch;
        state.activeFilter = oldFilter;
    }

    Bench& m_bench;
    CategorySelection m_category;
    sFormulaElement m_search;
    CListWidget m_list;
};

const BenchRow row("grid", 40, [](Bench& bench) { GridBench(bench).run(); });

} // namespace

#pragma once

#include "support/database/TestCollection.h"
#include "views/grid/ListWidget.h"

// A test collection in an item list that is not shown yet, with no category and no search narrowing it.
class TestItemList : public TestCollection
{
public:
    TestItemList();

    CategorySelection category;
    sFormulaElement fastSearchParam;
    CListWidget list{&storage, &settings, &data, &fastSearchParam};
    CDataGridView& grid = *list.dataGrid;

    // Adds an item per title, and refills the grid.
    void addItems(const QStringList& titles);
    // Runs the quick search over one field, and refills the grid.
    void search(const QString& text, int field = Title);
    // Shows the list and waits until it has the focus.
    [[nodiscard]] bool show();

    // The grid column of a field, -1 for none.
    [[nodiscard]] int columnOf(int field) const;
    [[nodiscard]] QRect cellRect(int row, int field) const;
    // From top to bottom, joined by blanks.
    [[nodiscard]] QString shownTitles() const;
};

#include "support/views/TestItemList.h"

#include <QTest>

TestItemList::TestItemList()
{
    list.setCategorySelection(&category);
    grid.updateGridView();
}

void TestItemList::addItems(const QStringList& titles)
{
    for (const QString& title : titles)
        addItem(title);
    grid.updateGridView();
}

void TestItemList::search(const QString& text, int field)
{
    fastSearchParam.op = OP_CONTAINS;
    fastSearchParam.field = field;
    fastSearchParam.text = text;
    doc.dbSettings[DbSetting::kSearchedString] = text;
    data.viewState.quickSearch.conditions = {fastSearchParam};
    data.viewState.activeFilter = text.isEmpty() ? sViewState::NoFilter : sViewState::QuickSearch;
    grid.updateGridView();
}

bool TestItemList::show()
{
    list.resize(700, 400);
    list.show();
    list.activateWindow();
    return QTest::qWaitForWindowActive(&list, 30000);
}

int TestItemList::columnOf(int field) const
{
    const QVector<sGridColumn>& columns = data.viewState.gridColumns;
    for (int column = 0; column < columns.size(); ++column) {
        if (columns[column].fieldIndex == field)
            return column;
    }
    return -1;
}

QRect TestItemList::cellRect(int row, int field) const
{
    return grid.visualRect(grid.model()->index(row, columnOf(field)));
}

QString TestItemList::shownTitles() const
{
    QStringList titles;
    for (int row = 0; row < grid.rowCount(); ++row)
        titles.append(grid.cellItem(row, columnOf(Title)).text());
    return titles.join(' ');
}

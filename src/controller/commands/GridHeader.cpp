#include "controller/Collector.h"
#include "controller/StoredViewState.h"
#include "database/DataFile.h"
#include "settings/Translation.h"
#include "views/grid/ListWidget.h"
#include "widgets/IconFont.h"
#include "widgets/Tab.h"
#include "widgets/aweasome/AweasomeDropDownComboBox.h"

#include <QMouseEvent>
#include <QScopedValueRollback>

namespace {

constexpr std::pair<const char*, sFieldDesc::Align> kAlignments[] = {
    {"Left", sFieldDesc::AlignLeft},
    {"Center", sFieldDesc::AlignCenter},
    {"Right", sFieldDesc::AlignRight},
};

AweasomeAction* addCheckEntry(AweasomePopupMenuColumnar* menu, const QString& text, bool checked)
{
    AweasomeAction* entry = menu->addAction(kCheckGlyph, text);
    entry->setCheckable(true);
    entry->setChecked(checked);
    return entry;
}

// An entry of the two sort lists carries its column's number counted from 1, negative for a descending order.
int sortKey(int column, Qt::SortOrder order)
{
    return order == Qt::AscendingOrder ? column + 1 : -(column + 1);
}

// A key that has no entry stands for the first.
int entryOfKey(const AweasomeDropDownComboBox* list, int key)
{
    for (int entry = 0; entry < list->count(); ++entry) {
        if (list->itemData(entry).toInt() == key)
            return entry;
    }
    return 0;
}

void showSortKey(AweasomeDropDownComboBox* list, int key)
{
    const QSignalBlocker blocker(list);
    list->setCurrentIndex(entryOfKey(list, key));
}

} // namespace

void CCollector::wireGridHeader()
{
    const CCustomHeaderView* header = listWidget->dataGrid->header;
    connect(header, &CCustomHeaderView::mousePressEventSignal, this, &CCollector::OnGridMouseClick);
    connect(header, &QHeaderView::sortIndicatorChanged, this, &CCollector::OnGridMouseClicked);
    connect(header, &QHeaderView::sectionMoved, this, &CCollector::OnSectionMoved);
    connect(header, &QHeaderView::sectionResized, this, &CCollector::OnSectionResized);
    for (const AweasomeDropDownComboBox* list : {tab->m_pSortCombo, tab->m_pSubSortCombo})
        connect(list, &AweasomeDropDownComboBox::currentIndexChanged, this, &CCollector::slotSubSorting);
}

void CCollector::OnGridMouseClick(QMouseEvent* event)
{
    updateControlStatus();
    const int column = listWidget->dataGrid->columnAt(event->x());
    if (event->button() != Qt::RightButton || column < 0 || column >= docView->gridColumns.size())
        return;

    fillFieldListMenu(docView->gridColumns[column].fieldIndex);
    fieldListMenu->setAnchorPoint(event->globalPos());
    fieldListMenu->move(event->globalPos());
    fieldListMenu->updateLayout();
    fieldListMenu->popup(false);
}

void CCollector::fillFieldListMenu(int fieldIndex)
{
    fieldListMenu->clear();
    for (const auto& [name, alignment] : kAlignments) {
        const bool current = doc->docHeader[fieldIndex].gridAlign == alignment;
        connect(addCheckEntry(fieldListMenu, translateText(name), current), &QAction::triggered, this,
                [this, fieldIndex, alignment = alignment] { OnClickColumnAlign(fieldIndex, alignment); });
    }
    fieldListMenu->addSeparator();

    for (int index = 0; index < docView->gridColumns.size(); ++index) {
        const sGridColumn& column = docView->gridColumns.at(index);
        AweasomeAction* entry = addCheckEntry(fieldListMenu, column.caption.trimmed(), column.order > 0);
        entry->setEnabled(index > 0);
        connect(entry, &QAction::triggered, this, [this, index] { OnGridRowListChange(index); });
    }
}

void CCollector::OnClickColumnAlign(int fieldIndex, qint8 alignment)
{
    sFieldDesc* field = doc->fieldAt(fieldIndex);
    if (!field)
        return;
    field->gridAlign = alignment;
    docView->modified = true;
    updateGrid(true);
}

void CCollector::OnGridRowListChange(int columnIndex)
{
    QVector<sGridColumn>& columns = docView->gridColumns;
    if (columnIndex >= columns.size())
        return;

    int lastPlace = 0;
    for (const sGridColumn& column : qAsConst(columns))
        lastPlace = qMax(lastPlace, column.order);

    sGridColumn& column = columns[columnIndex];
    if (column.order != 0)
        column.lastOrder = std::exchange(column.order, 0);
    else
        column.order = column.lastOrder != 0 ? column.lastOrder : lastPlace + 1;
    doc->docHeader[column.fieldIndex].gridOrder = column.order;

    docView->modified = true;
    updateGrid(true);
    slotSubSortingList();
    updateControlStatus();
}

void CCollector::OnGridMouseClicked(int column, Qt::SortOrder sortOrder)
{
    if (m_gridEventsMuted)
        return;
    showSortKey(tab->m_pSortCombo, sortKey(column, sortOrder));

    // Sorting is stable, so the sub-sort goes first.
    const int subKey = tab->m_pSubSortCombo->itemData(tab->m_pSubSortCombo->currentIndex()).toInt();
    const int subColumn = qAbs(subKey) - 1;
    if (subKey != 0)
        sortGrid(subColumn, subKey > 0 ? Qt::AscendingOrder : Qt::DescendingOrder);
    doc->dbSettings[DbSetting::kSubSortField] = docView->gridColumns.value(subColumn).key;
    doc->dbSettings[DbSetting::kSubSortAscending] = subKey > 0 ? "true" : "";

    sortGrid(column, sortOrder);
    docView->modified = true;
}

void CCollector::slotSubSortingList()
{
    const QScopedValueRollback quiet(m_gridEventsMuted, true);
    tab->clearSortCombos();
    tab->m_pSubSortCombo->addItem(translateText("sub sorting"));
    for (int column = 0; column < docView->gridColumns.size(); ++column) {
        const QString caption = docView->gridColumns.at(column).caption + ' ';
        for (AweasomeDropDownComboBox* list : {tab->m_pSortCombo, tab->m_pSubSortCombo}) {
            list->addItem(caption, translateText("(A-Z)"), sortKey(column, Qt::AscendingOrder));
            list->addItem(caption, translateText("(Z-A)"), sortKey(column, Qt::DescendingOrder));
        }
    }

    const QHeaderView* header = listWidget->dataGrid->header;
    const int key = sortKey(header->sortIndicatorSection(), header->sortIndicatorOrder());
    tab->m_pSortCombo->setCurrentIndex(entryOfKey(tab->m_pSortCombo, key));
    const SubSort subSort = storedSubSort(*datafile);
    tab->m_pSubSortCombo->setCurrentIndex(entryOfKey(tab->m_pSubSortCombo, sortKey(subSort.column, subSort.order)));
    docView->modified = true;
}

void CCollector::slotSubSorting()
{
    const int key = tab->m_pSortCombo->itemData(tab->m_pSortCombo->currentIndex()).toInt();
    if (key == 0)
        return;
    OnGridMouseClicked(qAbs(key) - 1, key > 0 ? Qt::AscendingOrder : Qt::DescendingOrder);
}

void CCollector::sortGrid(int column, Qt::SortOrder order)
{
    const QScopedValueRollback quiet(m_gridEventsMuted, true);
    listWidget->dataGrid->header->setSortIndicator(column, order);
    listWidget->dataGrid->model()->sort(column, order);
}

void CCollector::OnSectionMoved()
{
    if (m_gridEventsMuted)
        return;

    const QHeaderView* header = listWidget->dataGrid->header;
    for (int index = 0; index < docView->gridColumns.size(); ++index) {
        sGridColumn& column = docView->gridColumns[index];
        column.order = header->isSectionHidden(index) ? 0 : header->visualIndex(index) + 1;
        doc->docHeader[column.fieldIndex].gridOrder = column.order;
    }
    docView->modified = true;
}

void CCollector::OnSectionResized(int logicalIndex, int, int newSize)
{
    if (m_gridEventsMuted || newSize == 0 || logicalIndex >= docView->gridColumns.size() ||
        listWidget->dataGrid->isColumnHidden(logicalIndex))
        return;

    sGridColumn& column = docView->gridColumns[logicalIndex];
    column.width = listWidget->dataGrid->storedColumnWidth(newSize);
    doc->docHeader[column.fieldIndex].gridWidth = column.width;
    docView->modified = true;
}

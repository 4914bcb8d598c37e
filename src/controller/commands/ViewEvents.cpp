#include "controller/CategoryList.h"
#include "controller/Collector.h"
#include "database/DataFile.h"
#include "settings/AppSettings.h"
#include "views/grid/ListWidget.h"
#include "views/preview/ItemPreview.h"

#include <QMenu>
#include <QMouseEvent>

void CCollector::wireViewEvents()
{
    const CDataGridView* grid = listWidget->dataGrid;
    connect(grid, &CDataGridView::itemClicked, this, &CCollector::OnGridItemChanged);
    connect(grid, &CDataGridView::mousePressEventSignal, this, &CCollector::OnGridListMouseClick);

    // The cards share the grid's selection, so this is also how the user's moves in the grid arrive.
    const CListView* cards = listWidget->thumbview;
    connect(cards->selectionModel(), &QItemSelectionModel::selectionChanged, this, &CCollector::OnThumbItemChanged);
    connect(cards, &QWidget::customContextMenuRequested, this, [this] { showItemMenu(QCursor::pos()); });
    connect(cards, &QAbstractItemView::doubleClicked, this, &CCollector::OnThumbItemDoubleClicked);

    connect(catList, &CCategoryList::itemSelected, this, &CCollector::OnCatItemSelected);
    connect(catList, &QWidget::customContextMenuRequested, this, [this] { showItemMenu(QCursor::pos()); });
    connect(catList, &CCategoryList::signalItemDoubleClicked, this, &CCollector::OnThumbItemDoubleClickedCheck);

    wireGridHeader();
}

void CCollector::OnGridItemChanged(CTableWidgetItem* item)
{
    const int index = item ? item->row() : -1;
    slinedata* record = doc->recordAt(index);
    if (!record)
        return;

    if (std::exchange(docView->currentItem, index) != index)
        itemPreview->showItem(datafile, record);
    showInFastEdit();
    updateControlStatus(true);
}

void CCollector::OnGridListMouseClick(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton)
        showItemMenu(event->globalPos());
}

void CCollector::showItemMenu(const QPoint& globalPoint)
{
    constexpr int kFontSize = 12;
    const CDataGridView* grid = listWidget->dataGrid;
    if (grid->selectedIndexCount() == 0)
        return;

    updateControlStatus();
    itemMenu->setStyleSheet(QString("font-size: %1px;").arg(kFontSize * settings->textScale));
    if (grid->currentRow() >= 0)
        itemMenu->popup(globalPoint);
}

void CCollector::OnCatItemSelected(int id)
{
    const int shown = docView->currentItem;
    if (lastCategorySelection != catList->selection) {
        lastCategorySelection = catList->selection;
        updateGrid(true);
        updateControlStatus();
        if (id == -1)
            selectListedItem(shown);
    }
    if (id != -1)
        onSelectItem(datafile->recordIndexById(id));
}

void CCollector::OnThumbItemChanged()
{
    CDataGridView* grid = listWidget->dataGrid;
    if (!m_gridEventsMuted)
        emit grid->itemClicked(grid->item(grid->currentRow(), 0));
}

void CCollector::OnThumbItemDoubleClicked()
{
    qDebug("CCollector::OnThumbItemDoubleClicked()");
    CDataGridView* grid = listWidget->dataGrid;
    emit grid->itemDoubleClicked(grid->item(grid->currentRow(), 0));
}

void CCollector::OnThumbItemDoubleClickedCheck()
{
    const QList<QTreeWidgetItem*> nodes = catList->tree->selectedItems();
    if (nodes.size() != 1 || CCategoryList::isItemNode(nodes.first()))
        OnThumbItemDoubleClicked();
}

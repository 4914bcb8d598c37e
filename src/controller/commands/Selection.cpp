#include "controller/CategoryList.h"
#include "controller/Collector.h"
#include "database/DataFile.h"
#include "views/grid/ListWidget.h"
#include "views/preview/ItemPreview.h"
#include "widgets/FastEdit.h"
#include "widgets/Tab.h"
#include "widgets/aweasome/AweasomeDropDownList.h"
#include "widgets/aweasome/AweasomeFastSearch.h"

#include <QLabel>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QToolButton>

void CCollector::wireSelection()
{
    connect(listWidget->dataGrid, &CDataGridView::signalSelectAllStart, this, &CCollector::selectAllStart);
    connect(listWidget->dataGrid, &CDataGridView::signalSelectAllEnd, this, &CCollector::selectAllEnd);
    connect(listWidget->thumbview, &CListView::signalSelectAllStart, this, &CCollector::selectAllStart);
    connect(listWidget->thumbview, &CListView::signalSelectAllEnd, this, &CCollector::selectAllEnd);
}

void CCollector::updateControlStatus(bool isSelectedGrid, bool notSetTableFocus)
{
    CDataGridView* grid = listWidget->dataGrid;
    // A hidden view would take the keys away from the database manager.
    QWidget* view = grid->isHidden() ? static_cast<QWidget*>(listWidget->thumbview) : grid;
    if (!notSetTableFocus && view->isVisible())
        view->setFocus();

    enableDatabaseControls();

    const bool hasSelection = isSelectedGrid || grid->selectedIndexCount() > 0;
    tab->m_pPrintButton->setEnabled(hasSelection);
    if (!hasSelection) {
        itemPreview->fastEdit->clear();
        if (QWidget* editors = itemPreview->fastEditWidget; editors && itemPreview->isAncestorOf(editors))
            editors->hide();
    }

    tab->m_pFilterButton->setChecked(docView->activeFilter != sViewState::NoFilter);
    tab->m_pTagsButton->setChecked(doc->categoryFilterOn);
}

void CCollector::enableDatabaseControls()
{
    const bool open = !datafile->isNoDocument();
    const std::initializer_list<QWidget*> needDatabase = {
        leftSaveButton,          catList,
        tab->m_pHomePage,        tab->m_pSaveIconButton,
        tab->m_pSaveAsList,      tab->m_pPasswordButton,
        tab->m_pReportList,      tab->m_pDefaultValuesButton,
        tab->m_pUserFilesButton, tab->m_pEditTemplateButton,
        tab->m_pFastSearch,      tab->m_pDbSettingsButton,
        tab->m_pExportList,      tab->m_pCurrencyDateButton,
        tab->m_pImportList,      tab->m_pRefreshDbButton,
        tab->m_pTrashButton,     tab->m_pCalculateButton,
        tab->m_pReplaceButton,   tab->m_pLayoutList,
        tab->m_pStyleList,
    };
    for (QWidget* control : needDatabase)
        control->setEnabled(open);
    // A save can happen behind the database manager, where nothing may be added.
    addItemButton->setEnabled(open && !m_managerPageShown);
    addItemWebButton->setEnabled(open && !m_managerPageShown);
    if (open && datafile->isEmpty())
        tab->m_pBackupButton->setEnabled(true);

    const bool books = open && doc->isBooksCollection();
    tab->m_pAuthorsButton->setEnabled(books);
    itemActions.updateSelected->setEnabled(books);
    itemActions.findOnAmazon->setEnabled(books);

    const bool stamps = open && doc->isStampsCollection();
    itemActions.findOnSW->setEnabled(stamps);
    itemActions.philafind->setEnabled(stamps);
}

void CCollector::onSelectItem(int recordIndex)
{
    CDataGridView* grid = listWidget->dataGrid;
    const int row = grid->rowOfRecord(recordIndex);
    if (row < 0)
        return;

    {
        // The item event follows once, whether or not the selection changes.
        const QScopedValueRollback quiet(m_gridEventsMuted, true);
        grid->setCurrentCell(row, 0);
    }
    emit grid->itemClicked(grid->item(row, 0));
    grid->scrollToItem(grid->currentItem());
}

void CCollector::selectListedItem(int recordIndex)
{
    const CDataGridView* grid = listWidget->dataGrid;
    if (grid->rowCount() == 0)
        return showNoItem();
    docView->currentItem = -1; // the item's search hits may have changed
    onSelectItem(grid->rowOfRecord(recordIndex) >= 0 ? recordIndex : grid->recordIndexAt(0));
}

void CCollector::showNoItem()
{
    docView->currentItem = -1;
    if (datafile->isEmpty())
        return itemPreview->showWelcomePage();
    if (docView->activeFilter != sViewState::QuickSearch)
        return itemPreview->showEmptyPage();
    // Only Title is searched unless the user chose more, which a search that finds nothing must tell.
    QStringList fields;
    for (const sFormulaElement& condition : qAsConst(docView->quickSearch.conditions)) {
        if (const sFieldDesc* field = doc->fieldAt(condition.field); field && !fields.contains(field->caption))
            fields.append(field->caption);
    }
    itemPreview->showNoMatchPage(docView->quickSearch.conditions.value(0).text, fields);
}

void CCollector::OnMoveLeft(bool isReverse)
{
    CDataGridView* grid = listWidget->dataGrid;
    OnUpdateCellData();
    datafile->recalcAllFormulas = true;

    const int neighbour = grid->recordIndexAt(grid->currentRow() + (isReverse ? 1 : -1));
    if (neighbour < 0)
        return;

    const int scrolled = grid->horizontalScrollBar()->value();
    onSelectItem(neighbour);
    docView->modified = true;
    grid->horizontalScrollBar()->setValue(scrolled);
}

void CCollector::OnMoveRight()
{
    OnMoveLeft(true);
}

void CCollector::OnUpdateCellData()
{
    updateGridRow(listWidget->dataGrid->currentRow());
}

void CCollector::selectAllStart()
{
    m_gridEventsMuted = true;
}

void CCollector::selectAllEnd()
{
    m_gridEventsMuted = false;
}

void CCollector::ignoreDiaeresisChecked(bool on)
{
    doc->dbSettings[DbSetting::kIgnoreDiaeresis] = on ? "1" : "";
}

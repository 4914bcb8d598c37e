#include "controller/Collector.h"
#include "controller/Command.h"
#include "controller/StoredViewState.h"
#include "database/DataFile.h"
#include "settings/AppSettings.h"
#include "views/grid/ListWidget.h"
#include "views/preview/ItemPreview.h"
#include "widgets/Tab.h"
#include "widgets/aweasome/AweasomeAction.h"
#include "widgets/aweasome/AweasomeDoubleButtonVertical.h"

namespace {

// Shows one of the three buttons of the preview pane as pressed.
void checkPreviewButton(const CTab* ribbon, const AweasomePushButton* chosen)
{
    for (AweasomePushButton* button : {ribbon->m_pDetailsButton, ribbon->m_pStatButton, ribbon->m_pEditButton})
        button->setChecked(button == chosen);
}

} // namespace

void CCollector::wireViewModes()
{
    bindCommands({
        {tab->m_pListButton, &CCollector::OnList},
        {tab->m_pGridScaleButton, [this] { listWidget->slotPopupScaleGrid(tab->m_pListSplitButton, gridRowHeight); }},
        {tab->m_pThumbScaleAction, &CCollector::slotPopupScaleThumbsWrapper},
        {tab->m_pDetailsButton, &CCollector::OnDetails},
        {tab->m_pEditButton, &CCollector::OnFastEdit},
        {tab->m_pStatButton, &CCollector::OnStat},
        {tab->m_pStatManagerAction, [this] { itemPreview->slotStatsDialog(); }},
        {tab->m_pRefreshButton, [this] { itemPreview->slotStatsRefresh(); }},
    });
    connect(listWidget->rowHeightSlider, &QSlider::valueChanged, this, &CCollector::slotScaledGrid);
    connect(itemPreview, &CItemPreview::modalRunStarted, this, &CCollector::stopAutoSaveTimer);
    connect(itemPreview, &CItemPreview::modalRunFinished, this, &CCollector::startAutoSaveTimer);
}

void CCollector::OnList()
{
    doc->dbSettings[DbSetting::kViewer] = "List";
    tab->m_pListButton->setChecked(true);
    tab->m_pThumbSplitButton->firstButton()->setChecked(false);
    listWidget->wvbkg->show();
    listWidget->dataGrid->show();
    listWidget->dataGrid->setFocus();
    listWidget->thumbview->hide();
    docView->modified = true;
}

void CCollector::OnRowList()
{
    applyGridRowHeight();
    docView->modified = true;
}

void CCollector::slotScaledGrid(int value)
{
    gridRowHeight = value;
    OnRowList();
}

void CCollector::slotPopupScaleThumbsWrapper()
{
    tab->m_pThumbScaleAction->rowWidget()->resetHighlight();
    listWidget->slotPopupScaleThumbs(tab->m_pThumbSplitButton);
}

void CCollector::OnDetails()
{
    doc->dbSettings[DbSetting::kPreviewPage] = "Details";
    checkPreviewButton(tab, tab->m_pDetailsButton);
    itemPreview->OnDetails();
    docView->modified = true;
    endFastEdit();
}

void CCollector::OnStat()
{
    doc->dbSettings[DbSetting::kPreviewPage] = "Stat";
    checkPreviewButton(tab, tab->m_pStatButton);
    itemPreview->OnStat();
    docView->modified = true;
    endFastEdit();
}

void CCollector::OnFastEdit()
{
    qDebug("CCollector::OnFastEdit()");
    checkPreviewButton(tab, tab->m_pEditButton);
    docView->modified = true;
    setFastEditHold(true);
    if (const CDataGridView* grid = listWidget->dataGrid; grid->selectedIndexCount() == 0)
        onSelectItem(grid->recordIndexAt(grid->currentRow()));
    showInFastEdit();
}

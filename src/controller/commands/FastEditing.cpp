#include "controller/CategoryList.h"
#include "controller/Collector.h"
#include "database/DataFile.h"
#include "database/images/Storage.h"
#include "database/search/Categories.h"
#include "editing/entry/EntryDlg.h"
#include "views/grid/ListWidget.h"
#include "views/preview/ItemPreview.h"
#include "widgets/FastEdit.h"
#include "widgets/ScrollArea.h"

#include <QScrollBar>
#include <QSplitter>
#include <QTimer>

namespace {

constexpr int kMinListWidth = 240;

// What the category tree shows of an item.
QStringList treeTextsOf(const CDataFile& data, const slinedata* record)
{
    QStringList texts{data.getFieldValueText(record, data.doc.titleFieldIndex)};
    for (const int field : categoryFieldIndexes(data.doc))
        texts.append(data.getFieldValueText(record, field));
    return texts;
}

} // namespace

void CCollector::showInFastEdit()
{
    const CDataGridView* grid = listWidget->dataGrid;
    const int index = grid->recordIndexAt(grid->currentRow());
    slinedata* record = doc->recordAt(index);
    if (!m_autoSave.heldByFastEdit || m_autoSave.pauses > 0 || !record || grid->selectedIndexCount() == 0)
        return;

    CEntryDlg* form = entryDialog()->content;
    if (form->currentItem != record) {
        finishFastEditItem();
        form->updateLayout(record, index, CEntryDlg::Mode::Edit, false);
        m_fastEdit = {record->id, treeTextsOf(*datafile, record)};
        m_pStorage->prepareItemThumbnails(index);
    }
    if (!itemPreview->isAncestorOf(form) || form->isHidden())
        placeFastEditForm();
}

void CCollector::placeFastEditForm()
{
    edlg->fitToContent();
    CFastEdit* panel = itemPreview->fastEdit;
    panel->setFreeSize(true);
    panel->setMinimumSize(edlg->size());
    panel->resize(edlg->size());
    panel->setFreeSize(false);

    edlg->content->setButtonsVisible(false);
    itemPreview->OnFastEdit(edlg->content);
    makeRoomForFastEdit();
}

void CCollector::keepFastEditWhole(CategoryTree tree)
{
    if (m_autoSave.heldByFastEdit && itemPreview->fastEditArea->isVisible())
        makeRoomForFastEdit(tree);
}

void CCollector::makeRoomForFastEdit(CategoryTree tree)
{
    const ScrollArea* area = itemPreview->fastEditArea;
    const int width =
        itemPreview->fastEdit->width() + 2 * area->frameWidth() + area->verticalScrollBar()->sizeHint().width();
    const PaneSizes now{mainSplitter->sizes(), viewSplitter->sizes()};
    const PaneSizes wider =
        widenedPreview(now, viewSplitter->orientation(), width, kMinListWidth, tree, catList->minimumWidth());
    if (wider == now)
        return;
    if (!m_panesBeforeFastEdit)
        m_panesBeforeFastEdit = now;
    mainSplitter->setSizes(wider.main);
    viewSplitter->setSizes(wider.views);
}

void CCollector::finishFastEditItem()
{
    const slinedata* record = edlg ? edlg->content->currentItem : nullptr;
    if (!m_autoSave.heldByFastEdit || !record)
        return;
    edlg->content->stopCamera();
    releaseEditedItem();
    itemPreview->slotStatsRefresh();
    if (treeTextsOf(*datafile, record) == m_fastEdit.treeTexts)
        return;
    if (m_autoSave.pauses > 0)
        catList->setDataFile(datafile);
    else // a click on one of the tree's nodes may have led here
        QTimer::singleShot(0, this, [this] { catList->setDataFile(datafile); });
}

void CCollector::resumeFastEdit()
{
    if (!m_autoSave.heldByFastEdit || m_autoSave.pauses > 0)
        return;
    // A refill of the grid leaves nothing selected.
    if (listWidget->dataGrid->selectedIndexCount() == 0)
        onSelectItem(datafile->recordIndexById(m_fastEdit.recordId));
    showInFastEdit();
}

void CCollector::endFastEdit()
{
    if (m_autoSave.heldByFastEdit) {
        finishFastEditItem();
        itemPreview->refresh();
    }
    m_fastEdit = {};
    if (const std::optional<PaneSizes> panes = std::exchange(m_panesBeforeFastEdit, std::nullopt)) {
        mainSplitter->setSizes(panes->main);
        viewSplitter->setSizes(panes->views);
    }
    setFastEditHold(false);
}

void CCollector::onFastEditWritten()
{
    if (!m_autoSave.heldByFastEdit || edlg->isVisible())
        return;
    docView->modified = true;
    updateGridRow(listWidget->dataGrid->rowOfRecord(edlg->content->itemIndex));
}

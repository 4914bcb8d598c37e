#include "controller/AutoSavePause.h"
#include "controller/CategoryList.h"
#include "controller/Collector.h"
#include "controller/Command.h"
#include "controller/MassEditing.h"
#include "database/DataFile.h"
#include "database/ReadOnly.h"
#include "database/images/Storage.h"
#include "dialogs/MessageBoxes.h"
#include "dialogs/ProgressDialog.h"
#include "dialogs/StatusWidget.h"
#include "editing/entry/EntryDlg.h"
#include "settings/Translation.h"
#include "views/grid/ListWidget.h"
#include "views/preview/ItemPreview.h"
#include "web/WebDialogs.h"
#include "widgets/ScrollArea.h"
#include "widgets/aweasome/AweasomePushButton.h"

#include <QScopeGuard>
#include <QScrollBar>

namespace {

// Puts the scroll bar back at the end of the scope.
[[nodiscard]] auto keepPosition(QAbstractItemView* view, QScrollBar* bar)
{
    return qScopeGuard([view, bar, position = bar->value()] {
        if (position > bar->maximum())
            view->doItemsLayout(); // the range of a refilled view is only set later
        bar->setValue(position);
    });
}

QVector<QStringList> listValuesOf(const sDocument& doc)
{
    QVector<QStringList> lists;
    for (const sFieldDesc& field : doc.docHeader)
        lists.append(field.values);
    return lists;
}

std::unique_ptr<slinedata> newRecord(CDataFile& data)
{
    auto record = std::make_unique<slinedata>();
    data.initRecord(record.get());
    return record;
}

void appendItem(CDataFile& data, std::unique_ptr<slinedata> record)
{
    const int index = data.doc.recordCount();
    data.recalcFormulas(data.appendRecord(std::move(record)), index);
    data.m_pStorage->prepareItemThumbnails(index);
    data.viewState.modified = true;
}

void appendCopy(CDataFile& data, const slinedata& original)
{
    auto copy = newRecord(data);
    data.copyRecordValues(&original, copy.get());
    copy->setText(0, copy->getString(0, FIELD_STRING) + ' ' + translateText("(Copy)"), FIELD_STRING);
    appendItem(data, std::move(copy));
}

} // namespace

void CCollector::wireItems()
{
    bindCommands({
        {addItemButton, &CCollector::OnAddItemNoWeb},
        {itemActions.addByKey, &CCollector::OnAddItemNoWeb},
        {addItemWebButton, &CCollector::OnAddItemWeb},
        {itemActions.addWebByKey, &CCollector::OnAddItemWeb},
        {itemActions.edit, &CCollector::OnEditItem},
        {itemActions.editSelected, &CCollector::OnEditItems},
        {itemActions.duplicate, &CCollector::OnCopyItem},
        {itemActions.remove, &CCollector::OnDelItem},
    });
    connect(listWidget->dataGrid, &CDataGridView::itemDoubleClicked, this, &CCollector::OnGridItemDoubleClicked);
}

CEntryDlgWin* CCollector::entryDialog()
{
    if (edlg)
        return edlg;

    edlg = new CEntryDlgWin(this, m_pStorage, settings, false);
    edlg->content->updateLayout1(datafile);
    connect(edlg->content, &CEntryDlg::moveLeft, this, [this] { stepInEntryDialog(false); });
    connect(edlg->content, &CEntryDlg::moveRight, this, [this] { stepInEntryDialog(true); });
    connect(edlg->content, &CEntryDlg::itemUpdated, this, &CCollector::onFastEditWritten);
    return edlg;
}

void CCollector::deleteEdlg()
{
    releaseEditedItem();
    delete std::exchange(edlg, nullptr);
}

void CCollector::releaseEditedItem()
{
    if (!edlg || !edlg->content->currentItem)
        return;
    // The list may have moved on already, so a value that its box refuses cannot be kept: the user learns which.
    [[maybe_unused]] const bool refused = edlg->content->refusesToLeave();
    edlg->content->OnOk(true);
    edlg->content->currentItem = nullptr;
    docView->modified = true;
}

int CCollector::runEntryDialog()
{
    const QVector<QStringList> valuesBefore = listValuesOf(*doc);
    edlg->fitToContent();
    edlg->execOnScreen();
    edlg->storeMaximized();

    // Tags and default formulas can be changed from inside the dialog, and Cancel does not take that back.
    const int result = edlg->content->resultCode;
    if (listValuesOf(*doc) != valuesBefore) {
        datafile->recalcAllRecords();
        if (result != CEntryDlg::Written) {
            const int shown = docView->currentItem;
            refreshItemViews();
            onSelectItem(shown);
        }
    }
    return result;
}

void CCollector::refreshItemViews()
{
    const auto row = keepPosition(listWidget->dataGrid, listWidget->dataGrid->verticalScrollBar());
    const auto card = keepPosition(listWidget->thumbview, listWidget->thumbview->verticalScrollBar());
    docView->modified = true;
    docView->currentItem = -1;
    const SelectionPass pass(*datafile);
    updateGrid(true);
    catList->setDataFile(datafile);
    itemPreview->slotStatsRefresh();
    updateControlStatus();
}

void CCollector::OnAddItemNoWeb()
{
    const AutoSavePause pause(*this);
    releaseEditedItem();
    const int index = doc->recordCount();
    auto record = newRecord(*datafile);
    entryDialog()->content->updateLayout(record.get(), index, CEntryDlg::Mode::Add);

    const int result = runEntryDialog();
    if (result == CEntryDlg::EditTemplate)
        OnEditTemplate();
    if (result != CEntryDlg::Written)
        return;

    appendItem(*datafile, std::move(record));
    datafile->assignStaticIds();
    stat->addMessage(translateText("New item added"));
    refreshItemViews();
    onSelectItem(index);
}

void CCollector::OnAddItemWeb()
{
    const AutoSavePause pause(*this);
    CAddDlgWin(settings, this).exec();
}

void CCollector::OnEditItem()
{
    OnGridItemDoubleClicked(listWidget->dataGrid->currentItem());
}

void CCollector::OnGridItemDoubleClicked(CTableWidgetItem* item)
{
    const int index = item ? item->row() : -1;
    if (!doc->recordAt(index))
        return;

    const AutoSavePause pause(*this);
    CDataGridView* grid = listWidget->dataGrid;
    const auto column = keepPosition(grid, grid->horizontalScrollBar());
    releaseEditedItem();
    CEntryDlg* form = entryDialog()->content;
    form->updateLayout(doc->recordAt(index), index);
    form->scrollArea->setFocus();
    const int result = runEntryDialog();

    if (result != CEntryDlg::NothingWritten)
        refreshItemViews();
    // The user may have stepped to another item, and an edit may have filtered this one out of the grid.
    const int lastIndex = doc->recordAt(form->itemIndex) ? form->itemIndex : index;
    onSelectItem(lastIndex);
    if (docView->currentItem != lastIndex)
        itemPreview->showItem(datafile, doc->recordAt(lastIndex));
    if (result == CEntryDlg::EditTemplate)
        OnEditTemplate();
}

void CCollector::stepInEntryDialog(bool forward)
{
    OnMoveLeft(forward);
    const CDataGridView* grid = listWidget->dataGrid;
    const int index = grid->recordIndexAt(grid->currentRow());
    if (index >= 0 && index != edlg->content->itemIndex)
        edlg->content->updateLayout(doc->recordAt(index), index, CEntryDlg::Mode::Edit, false);
}

void CCollector::OnEditItems()
{
    const QVector<int> indexes = listWidget->dataGrid->recordsInDisplayOrder(RowScope::Selected);
    if (indexes.size() == 1) {
        // The current row need not be the selected one.
        onSelectItem(indexes.first());
        OnEditItem();
        return;
    }

    const AutoSavePause pause(*this);
    releaseEditedItem();
    const auto scratch = newRecord(*datafile);
    fillCommonValues(*scratch, *doc, indexes);
    entryDialog()->content->updateLayout(scratch.get(), doc->recordCount(), CEntryDlg::Mode::MassEdit);

    const int result = runEntryDialog();
    if (result == CEntryDlg::EditTemplate)
        OnEditTemplate();
    if (result != CEntryDlg::Written)
        return;

    const int changed = applyMassEdit(*scratch, *doc, indexes);
    datafile->recalcAllRecords();
    refreshItemViews();
    itemPreview->refresh();
    stat->addMessage(changed == 0 ? translateText("No item was changed")
                                  : translateCount(changed, "%1 item changed", "%1 items changed"));
}

bool CCollector::confirmDelete()
{
    if (doc->dbSettings.value(DbSetting::kAskDeleteItem) == DbSetting::kSkipAsk)
        return true;

    bool dontAskAgain = false;
    const QString question =
        translateText("Are You sure?") + "\r\n" + translateText("Do You want to delete selected item?");
    if (askYesNoQuestion(translateText("Question"), question, settings, this, &dontAskAgain) != CInfoDlg::Accepted)
        return false;
    doc->dbSettings[DbSetting::kAskDeleteItem] = dontAskAgain ? DbSetting::kSkipAsk : QString();
    return true;
}

void CCollector::OnDelItem()
{
    const CDataGridView* grid = listWidget->dataGrid;
    const QVector<int> indexes = grid->recordsInDisplayOrder(RowScope::Selected);
    if (indexes.isEmpty())
        return;
    const AutoSavePause pause(*this);
    // As Trash: what another program saves, or a copy made with "Save as", is where items are deleted.
    if (refusesReadOnly(*datafile, this) || !confirmDelete() || refusesReadOnly(*datafile, this))
        return;

    const int lastRow = grid->rowOfRecord(indexes.last());
    releaseEditedItem();
    itemPreview->showItem(datafile, nullptr);
    datafile->removeRecords(indexes.toList());
    datafile->recalcAllRecords();
    refreshItemViews();
    stat->addMessage("Item deleted");

    if (grid->rowCount() > 0)
        onSelectItem(grid->recordIndexAt(std::min(lastRow, grid->rowCount() - 1)));
    else
        showNoItem();
}

void CCollector::OnCopyItem()
{
    const QVector<int> indexes = listWidget->dataGrid->recordsInDisplayOrder(RowScope::Selected);
    if (indexes.isEmpty())
        return;

    const AutoSavePause pause(*this);
    releaseEditedItem();
    const int firstCopy = doc->recordCount();
    {
        CProgressDialog copyProgress(translateText("Copy Item"), translateText("Cancel"), 0, indexes.size(), this);
        copyProgress.applyStandardLook(settings, CProgressDialog::Cancel::Hidden);
        copyProgress.showAndPaint();
        ThrottledProgress progress(&copyProgress);
        const FormulaPass formulas(*datafile);
        for (int done = 0; done < indexes.size() && progress.report(done); ++done)
            appendCopy(*datafile, *doc->recordAt(indexes[done]));
    }
    datafile->assignStaticIds();
    refreshItemViews();
    stat->addMessage(translateText("Item copied"));
    onSelectItem(firstCopy);
}

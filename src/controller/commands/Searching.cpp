#include "controller/AutoSavePause.h"
#include "controller/CategoryList.h"
#include "controller/Collector.h"
#include "controller/Command.h"
#include "controller/StoredViewState.h"
#include "database/DataFile.h"
#include "dialogs/MessageBoxes.h"
#include "settings/Translation.h"
#include "views/filters/Conditions.h"
#include "views/filters/DataFilterDlg.h"
#include "views/filters/SearchSettingsDlg.h"
#include "views/filters/TagsDlg.h"
#include "views/grid/ListWidget.h"
#include "views/preview/ItemPreview.h"
#include "widgets/Tab.h"
#include "widgets/aweasome/AweasomeCheckBox.h"
#include "widgets/aweasome/AweasomeFastSearch.h"
#include "widgets/aweasome/AweasomeItemViews.h"
#include "widgets/aweasome/AweasomePushButton.h"

#include <QTimer>

namespace {

// How long the keys must rest before the search runs.
constexpr std::chrono::milliseconds kSearchDelay(500);
constexpr std::chrono::milliseconds kAccentBlindSearchDelay(1000);

// One condition for each field that the search looks at.
QVector<sFormulaElement> conditionsOf(const sFormulaElement& search, const CDataFile& data)
{
    if (search.fieldList.isEmpty())
        return {search};
    QVector<sFormulaElement> conditions;
    for (const QString& key : search.fieldList) {
        conditions.append(search);
        conditions.last().field = data.fieldIndexByKey(key);
    }
    return conditions;
}

} // namespace

void CCollector::wireSearching()
{
    bindCommands({
        {tab->m_pFastSearch->searchButton(), &CCollector::slotOnSearchSetting},
        {tab->m_pFilterButton, &CCollector::OnFilter},
        {tab->m_pTagsButton, &CCollector::OnTagsTrig},
    });
    connect(tab->m_pFastSearch->lineEdit, &QLineEdit::textEdited, this, &CCollector::slotOnSearch);

    searchTimer = new QTimer(this);
    searchTimer->setSingleShot(true);
    connect(searchTimer, &QTimer::timeout, this, &CCollector::runQuickSearch);
}

void CCollector::slotOnSearch(const QString& text)
{
    doc->dbSettings[DbSetting::kSearchedString] = text;
    docView->activeFilter = text.isEmpty() ? sViewState::NoFilter : sViewState::QuickSearch;
    if (!text.isEmpty()) {
        // The index may name a picture field, or none. Search Settings then shows its first row as the chosen one.
        const QVector<int> searchable = searchableFieldIndexes(*doc);
        if (fastSearchParam.fieldList.isEmpty() && !searchable.contains(fastSearchParam.field))
            fastSearchParam.field = searchable.value(0);
        setConditionText(fastSearchParam, text, doc->ignoresDiaeresis());
        docView->quickSearch.conditions = conditionsOf(fastSearchParam, *datafile);
    }
    searchTimer->start(doc->ignoresDiaeresis() ? kAccentBlindSearchDelay : kSearchDelay);
    updateControlStatus(false, true);
}

void CCollector::runQuickSearch()
{
    const int shown = docView->currentItem;
    const SelectionPass pass(*datafile);
    updateGrid(true, doc->isAccentBlindSearch(), translateText("Searching..."));
    if (listWidget->dataGrid->rowCount() == 0)
        catList->OnItemChanged(nullptr);
    catList->setDataFile(datafile);
    selectListedItem(shown);
    updateControlStatus(false, true);
    tab->m_pFastSearch->lineEdit->setFocus();
}

void CCollector::refreshFilteredViews()
{
    const int shown = docView->currentItem;
    refreshItemViews();
    selectListedItem(shown);
}

void CCollector::slotOnSearchSetting()
{
    const AutoSavePause pause(*this);
    restoreQuickSearch(*doc, fastSearchParam);
    SearchSettingsDlg dialog(*doc, fastSearchParam, settings, this);
    connect(dialog.ignoreDiaeresisBox, &QCheckBox::clicked, this, &CCollector::ignoreDiaeresisChecked);
    const int result = dialog.run();
    doc->dbSettings[DbSetting::kSearchedString].clear();
    if (result != CInfoDlg::Accepted)
        return;

    // A single field is stored by its index, several by their keys.
    const QStringList keys = dialog.fieldKeys();
    fastSearchParam.field = keys.size() == 1 ? qMax(datafile->fieldIndexByKey(keys.first()), 0) : 0;
    fastSearchParam.fieldList = keys.size() > 1 ? keys : QStringList();
    fastSearchParam.op = dialog.comparison();
    storeQuickSearch(*doc, fastSearchParam);
    slotOnSearch(tab->m_pFastSearch->lineEdit->text());
    docView->modified = true;
}

void CCollector::OnSearch()
{
    const AutoSavePause pause(*this);
    const QVector<int> fields = searchableFieldIndexes(*doc);
    QStringList captions;
    for (const int field : fields)
        captions.append(doc->fieldAt(field)->caption);

    QString text;
    int chosen = 0;
    if (askSearchText(settings, text, captions, &chosen, this) == CInfoDlg::Accepted && !text.isEmpty()) {
        sFormulaElement condition;
        condition.op = OP_CONTAINS;
        condition.field = fields.value(chosen);
        setConditionText(condition, text, doc->ignoresDiaeresis());
        docView->quickSearch.conditions = {condition};
        docView->activeFilter = sViewState::QuickSearch;
    }
    refreshFilteredViews();
}

void CCollector::OnFilter()
{
    const AutoSavePause pause(*this);
    CDataFilterDlgWin dialog(datafile, settings, this);
    QListWidget* filters = dialog.mainWidget->filterList;
    if (filters->item(docView->activeFilter))
        filters->setCurrentRow(docView->activeFilter);
    dialog.exec();
    docView->activeFilter = docView->previousFilter = filters->currentRow();
    storeFilterChoice(*datafile);
    refreshFilteredViews();
}

void CCollector::OnFilterTrig()
{
    if (docView->activeFilter != sViewState::NoFilter)
        docView->previousFilter = std::exchange(docView->activeFilter, sViewState::NoFilter);
    else
        docView->activeFilter = docView->previousFilter;
    storeFilterChoice(*datafile);
    refreshFilteredViews();
}

void CCollector::OnTagsTrig()
{
    const AutoSavePause pause(*this);
    CTagsDlgWin(datafile, settings, this).exec();
    storeTagFilter(*doc);
    refreshFilteredViews();
}

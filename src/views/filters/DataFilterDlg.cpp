#include "views/filters/DataFilterDlg.h"

#include "database/DataFile.h"
#include "dialogs/MessageBoxes.h"
#include "settings/Translation.h"
#include "views/filters/Conditions.h"
#include "widgets/Styling.h"
#include "widgets/aweasome/AweasomeCheckBox.h"
#include "widgets/aweasome/AweasomeComboBox.h"
#include "widgets/aweasome/AweasomeItemViews.h"

#include <QLineEdit>

// Where each control stands, at the normal text size.
struct CDataFilterDlg::Places {
    QSize window;
    QRect conditions, filters;
    int logicX, logicWidth, fieldX, fieldWidth, compareX, compareWidth;
    QRect text, caseBox, apply, add, deleteCondition, newFilter, deleteFilter, rename, done;
};

namespace {

constexpr char kStyleId[] = "CDataFilterDlg";

constexpr CDataFilterDlg::Places kWide{{800, 600},
                                       {10, 10, 550, 460},
                                       {590, 10, 200, 460},
                                       10,
                                       100,
                                       120,
                                       150,
                                       280,
                                       150,
                                       {440, 510, 240, 22},
                                       {440, 535, 150, 22},
                                       {690, 510, 100, 22},
                                       {690, 540, 100, 22},
                                       {10, 475, 100, 22},
                                       {590, 475, 65, 22},
                                       {658, 475, 65, 22},
                                       {726, 475, 65, 22},
                                       {360, 570, 80, 22}};

// For a screen too narrow for the wide places at the text scale: the filters and their editors stand closer, and the
// buttons that act on a condition go below its text.
constexpr CDataFilterDlg::Places kNarrow{{610, 630},
                                         {10, 10, 380, 460},
                                         {400, 10, 200, 460},
                                         10,
                                         100,
                                         120,
                                         130,
                                         260,
                                         130,
                                         {400, 510, 200, 22},
                                         {400, 535, 200, 22},
                                         {400, 565, 95, 22},
                                         {505, 565, 95, 22},
                                         {10, 475, 100, 22},
                                         {400, 475, 64, 22},
                                         {467, 475, 64, 22},
                                         {534, 475, 66, 22},
                                         {265, 600, 80, 22}};

int filterLogicCodeFromIndex(int index)
{
    return index > 0 && index <= LOGIC_AND_NOT - LOGIC_OR ? LOGIC_OR + index : LOGIC_OR;
}

int filterLogicIndexFromCode(int code)
{
    return code > LOGIC_OR && code <= LOGIC_AND_NOT ? code - LOGIC_OR : 0;
}

} // namespace

CDataFilterDlg::CDataFilterDlg(CDataFile* datafile, CAppSettings* settings, QWidget* window)
    : DialogPanel(settings, window),
      conditionTree(new AweasomeTreeWidget(settings, kStyleId, this)),
      filterList(new AweasomeListWidget(settings, kStyleId, this)),
      datafile(datafile),
      m_places(fitsAcrossAtTextScale(kWide.window) ? kWide : kNarrow)
{
    setUpWindow(translateText("Filter Editor"), m_places.window);
    setUpLists();
    createEditors();
    createButtons();
    fillFilterList(sViewState::NoFilter);
    filterList->setFocus();
    scaleFixedLayout();
}

void CDataFilterDlg::setUpLists()
{
    conditionTree->setGeometry(m_places.conditions);
    conditionTree->setHeaderHidden(true);
    applyStyle(conditionTree, StyleKind::ItemView);
    connect(conditionTree, &QTreeWidget::currentItemChanged, this, &CDataFilterDlg::OnItemChanged);

    filterList->setGeometry(m_places.filters);
    applyStyle(filterList, StyleKind::ItemView);
    connect(filterList, &QListWidget::currentRowChanged, this, &CDataFilterDlg::OnFilterItemChanged);
}

void CDataFilterDlg::createEditors()
{
    const auto addCombo = [this](int x, int width) {
        auto* combo = new AweasomeComboBox(false, kStyleId, settings, this);
        combo->setGeometry(x, 510, width, 22);
        applyStyle(combo, StyleKind::ComboBox);
        combo->refreshStyle();
        return combo;
    };
    logicCombo = addCombo(m_places.logicX, m_places.logicWidth);
    for (const char* logic : {"OR", "OR NOT", "AND", "AND NOT"})
        logicCombo->addItem(translateText(logic));

    fieldCombo = addCombo(m_places.fieldX, m_places.fieldWidth);
    for (const int field : searchableFieldIndexes(datafile->doc))
        fieldCombo->addItem(datafile->doc.fieldAt(field)->caption, field);

    compareCombo = addCombo(m_places.compareX, m_places.compareWidth);
    compareCombo->addItems(filterCompareCaptions());
    compareCombo->setCurrentIndex(filterCompareIndexFromOp(OP_CONTAINS));

    textEdit = new QLineEdit(this);
    textEdit->setGeometry(m_places.text);
    applyStyle(textEdit, StyleKind::Edit);

    caseBox = new AweasomeCheckBox(translateText("Case Sensitive"), this);
    caseBox->setGeometry(m_places.caseBox);
    applyStyle(caseBox, StyleKind::CheckBox);

    connect(textEdit, &QLineEdit::textChanged, this, &CDataFilterDlg::showRefusal);
    for (QComboBox* combo : {fieldCombo, compareCombo})
        connect(combo, qOverload<int>(&QComboBox::currentIndexChanged), this, &CDataFilterDlg::showRefusal);
}

void CDataFilterDlg::createButtons()
{
    const auto add = [this](const char* text, const QRect& geometry, void (CDataFilterDlg::*slot)()) {
        return addButton(translateText(text), StyleKind::Button, geometry, slot);
    };
    m_applyButton = add("Apply", m_places.apply, &CDataFilterDlg::OnUpdateElem);
    m_addButton = add("Add", m_places.add, &CDataFilterDlg::OnAddElem);
    deleteConditionButton = add("Delete", m_places.deleteCondition, &CDataFilterDlg::OnDelElem);
    add("New", m_places.newFilter, &CDataFilterDlg::OnNew);
    deleteFilterButton = add("Delete", m_places.deleteFilter, &CDataFilterDlg::OnDelete);
    m_renameButton = add("Rename", m_places.rename, &CDataFilterDlg::OnRenameFolter);
    addButton(translateText("Done"), StyleKind::OkButton, m_places.done, &CDataFilterDlg::OnExit);
}

void CDataFilterDlg::fillFilterList(int currentRow)
{
    filterList->clear();
    filterList->addItems({translateText("None"), translateText("Search")});
    for (const sFilter& filter : qAsConst(datafile->doc.filters))
        filterList->addItem(filter.name);
    filterList->setCurrentRow(currentRow);
}

sFilter* CDataFilterDlg::currentFilter() const
{
    const int index = filterList->currentRow() - sViewState::FirstSavedFilter;
    QVector<sFilter>& filters = datafile->doc.filters;
    return index >= 0 && index < filters.size() ? &filters[index] : nullptr;
}

int CDataFilterDlg::currentPosition() const
{
    const sFilter* filter = currentFilter();
    const int position = conditionTree->currentIndex().row();
    return filter && position < filter->conditions.size() ? position : -1;
}

void CDataFilterDlg::updateButtons()
{
    for (QPushButton* button : {deleteFilterButton, m_renameButton, m_addButton})
        button->setEnabled(currentFilter());
    for (QPushButton* button : {m_applyButton, deleteConditionButton})
        button->setEnabled(currentPosition() >= 0);
}

QString CDataFilterDlg::describe(const sFormulaElement& condition, bool withLogic) const
{
    const sFieldDesc* field = datafile->doc.fieldAt(condition.field); // may have been deleted
    const QString test = QString(R"("%1" %2 "%3")")
                             .arg(field ? field->caption : QString(),
                                  compareCombo->itemText(filterCompareIndexFromOp(condition.op)), condition.text);
    return withLogic ? logicCombo->itemText(filterLogicIndexFromCode(condition.logic)) + ' ' + test : test;
}

void CDataFilterDlg::OnFilterItemChanged()
{
    conditionTree->clear();
    if (const sFilter* filter = currentFilter()) {
        for (const sFormulaElement& condition : filter->conditions)
            conditionTree->addItem(new QTreeWidgetItem({describe(condition, conditionTree->topLevelItemCount() > 0)}));
    }
    updateButtons();
}

void CDataFilterDlg::OnItemChanged()
{
    if (const int position = currentPosition(); position >= 0) {
        const sFormulaElement& condition = currentFilter()->conditions.at(position);
        if (const int entry = fieldCombo->findData(condition.field); entry >= 0)
            fieldCombo->setCurrentIndex(entry);
        compareCombo->setCurrentIndex(filterCompareIndexFromOp(condition.op));
        logicCombo->setCurrentIndex(filterLogicIndexFromCode(condition.logic));
        textEdit->setText(condition.text);
        caseBox->setChecked(condition.caseSensitive);
    }
    updateButtons();
}

void CDataFilterDlg::readEditors(sFormulaElement& condition) const
{
    condition.field = fieldCombo->currentData().toInt();
    condition.op = filterCompareOpFromIndex(compareCombo->currentIndex());
    condition.logic = filterLogicCodeFromIndex(logicCombo->currentIndex());
    condition.caseSensitive = caseBox->isChecked();
    setConditionText(condition, textEdit->text(), datafile->doc.isAccentBlindSearch());
}

QString CDataFilterDlg::refusal() const
{
    const sFieldDesc* field = datafile->doc.fieldAt(fieldCombo->currentData().toInt());
    const bool needsNumber =
        field && comparesAsNumber(field->type, filterCompareOpFromIndex(compareCombo->currentIndex()));
    return needsNumber && isUnreadableNumber(textEdit->text())
               ? translateText("The filter cannot compare with this: write the number with a decimal point and no "
                               "thousands separators.")
               : QString();
}

void CDataFilterDlg::showRefusal()
{
    markRefused(textEdit, refusal());
}

bool CDataFilterDlg::acceptsEditors()
{
    const QString why = refusal();
    if (!why.isEmpty()) {
        showInfoMessage(translateText("Error"), why, settings, this);
        textEdit->setFocus();
    }
    return why.isEmpty();
}

bool CDataFilterDlg::confirm(const char* question)
{
    return askYesNoQuestion(translateText("Question"), translateText(question), settings, this) == CInfoDlg::Accepted;
}

void CDataFilterDlg::OnAddElem()
{
    sFilter* filter = currentFilter();
    if (!filter || !acceptsEditors())
        return;
    sFormulaElement condition;
    readEditors(condition);
    const int position = currentPosition();
    filter->conditions.insert(position < 0 ? filter->conditions.size() : position + 1, condition);
    OnFilterItemChanged();
}

void CDataFilterDlg::OnUpdateElem()
{
    if (const int position = currentPosition(); position >= 0 && acceptsEditors()) {
        readEditors(currentFilter()->conditions[position]);
        OnFilterItemChanged();
    }
}

void CDataFilterDlg::OnDelElem()
{
    if (const int position = currentPosition(); position >= 0 && confirm("Do you want to delete selected Equation?")) {
        currentFilter()->conditions.remove(position);
        OnFilterItemChanged();
    }
}

void CDataFilterDlg::OnNew()
{
    QString name;
    if (askFilterName(settings, name, this) != CInfoDlg::Accepted || name.isEmpty())
        return;
    datafile->doc.filters.append({{}, name});
    fillFilterList(sViewState::NoFilter);
}

void CDataFilterDlg::OnRenameFolter()
{
    sFilter* filter = currentFilter();
    if (!filter)
        return;
    QString name = filter->name;
    if (askNewName(settings, name, this) != CInfoDlg::Accepted || name.isEmpty())
        return;
    filter->name = name;
    fillFilterList(filterList->currentRow());
}

void CDataFilterDlg::OnDelete()
{
    if (!currentFilter() || !confirm("Do you want to delete selected Filter?"))
        return;
    datafile->doc.filters.remove(filterList->currentRow() - sViewState::FirstSavedFilter);
    fillFilterList(sViewState::NoFilter);
}

void CDataFilterDlg::OnExit()
{
    closeWindow();
}

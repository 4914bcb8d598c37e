#include "editing/fields/FormulaDlg.h"

#include "database/DataFile.h"
#include "database/formulas/FormulaEngine.h"
#include "dialogs/MessageBoxes.h"
#include "settings/Translation.h"
#include "widgets/aweasome/AweasomeItemViews.h"
#include "widgets/aweasome/AweasomePlainTextEdit.h"

#include <QLabel>

namespace {

constexpr char kStyleId[] = "CFormulaDlg";
constexpr QSize kSize(500, 380);

constexpr const char* kOperations[] = {"+",
                                       "-",
                                       "*",
                                       "/",
                                       "%",
                                       "",
                                       "(",
                                       ")",
                                       "",
                                       "Math.abs()",
                                       "Math.ceil()",
                                       "Math.floor()",
                                       "Math.round()",
                                       "Math.sqrt()",
                                       "Math.max(,)",
                                       "Math.min(,)",
                                       "Math.pow(,)",
                                       "Math.log()",
                                       "Math.exp()",
                                       "Math.cos()",
                                       "Math.sin()",
                                       "Math.tan()",
                                       "",
                                       "Math.E",
                                       "Math.PI",
                                       "Math.SQRT2"};

bool isOffered(int type)
{
    return type == FIELD_NUMBER || type == FIELD_INTEGER || type == FIELD_DATE || type == FIELD_STRING ||
           type == FIELD_CATEGORY || type == FIELD_RATING;
}

} // namespace

CFormulaDlg::CFormulaDlg(CDataFile* data, CAppSettings* settings, int fieldIndex, QWidget* window)
    : DialogPanel(settings, window), data(data), fieldIndex(fieldIndex)
{
    addLabel(translateText("Type formula (double click on lists to insert fields/functions):"), {10, 10, 480, 20});
    formulaEdit = new AweasomePlainTextEdit(settings, kStyleId, this);
    formulaEdit->setGeometry(10, 30, 480, 80);
    formulaEdit->setMaxLength(kScriptLength);

    fieldList = addList(translateText("Fields"), 10);
    connect(fieldList, &QListWidget::itemDoubleClicked, this, &CFormulaDlg::OnItemDoubleClicked);
    fillFieldLists(data->doc.docHeader);

    opsList = addList(translateText("Functions"), 260);
    connect(opsList, &QListWidget::itemDoubleClicked, this, &CFormulaDlg::OnOpsDoubleClicked);
    for (const char* operation : kOperations)
        opsList->addItem(operation);

    addButtons();
    setUpWindow(translateText("Edit Formula"), kSize);
    formulaEdit->setFocus();
    scaleFixedLayout();
}

AweasomeListWidget* CFormulaDlg::addList(const QString& caption, int x)
{
    addLabel(caption, {x, 150, 200, 20});
    auto* list = new AweasomeListWidget(settings, kStyleId, this);
    list->setGeometry(x, 170, 230, 170);
    applyStyle(list, StyleKind::CheckList);
    return list;
}

void CFormulaDlg::addButtons()
{
    addButton(translateText("Clear"), StyleKind::Button, {10, 115, 100, 25}, &CFormulaDlg::OnClear);
    defaultButton =
        addButton(translateText("Default"), StyleKind::Button, {120, 115, 100, 25}, &CFormulaDlg::OnDefaultBut);
    defaultButton->setToolTip(translateText("Use default DB formula"));
    setDefaultButton =
        addButton(translateText("Set Default"), StyleKind::Button, {340, 115, 150, 25}, &CFormulaDlg::OnApplyToDB);
    setDefaultButton->setToolTip(translateText("Set current formula as Default for this DB field"));
    addButton(translateText("Ok"), StyleKind::OkButton, {160, 350, 80, 20}, &CFormulaDlg::OnOk);
    addButton(translateText("Cancel"), StyleKind::CancelButton, {260, 350, 80, 20}, &CFormulaDlg::OnExit);
}

void CFormulaDlg::fillFieldLists(const QVector<sFieldDesc>& fields)
{
    const auto addRow = [this](const QString& caption, const QString& variable) {
        (new QListWidgetItem(translateText(caption), fieldList))->setData(Qt::UserRole, variable);
    };
    fieldList->clear();
    for (const sFieldDesc& field : fields) {
        if (isOffered(field.type))
            addRow(field.caption, FormulaEngine::variableOf(field.key));
    }
    fieldList->addItem(QString());
    addRow("Item ID", "item_id");
}

sFieldDesc* CFormulaDlg::formulaField(const char* caller) const
{
    if (fieldIndex < 0)
        qDebug("%s  fidx < 0", caller);
    return data->doc.fieldType(fieldIndex) == FIELD_FORMULA ? data->doc.fieldAt(fieldIndex) : nullptr;
}

void CFormulaDlg::OnExit()
{
    closeWindow();
}

void CFormulaDlg::OnOk()
{
    // An empty script keeps the item following the default, whatever that becomes.
    const sFieldDesc* field = formulaField(Q_FUNC_INFO);
    if (field && field->values.value(0) == formulaEdit->toPlainText().trimmed())
        formulaEdit->clear();
    result = Confirmed;
    closeWindow();
}

void CFormulaDlg::OnItemDoubleClicked(QListWidgetItem* item)
{
    if (item && !item->text().isEmpty())
        formulaEdit->insertPlainText(item->data(Qt::UserRole).toString());
}

void CFormulaDlg::OnOpsDoubleClicked(QListWidgetItem* item)
{
    if (item && !item->text().isEmpty())
        formulaEdit->insertPlainText(item->text());
}

void CFormulaDlg::OnApplyToDB()
{
    if (askYesNoQuestion(translateText("Warning"), translateText("Set this formula as Default?"), settings, this) !=
        CInfoDlg::Accepted)
        return;
    if (sFieldDesc* field = formulaField(Q_FUNC_INFO)) {
        field->values = QStringList{formulaEdit->toPlainText().trimmed()};
        data->recalcAllFormulas = true;
        data->viewState.modified = true;
    }
}

void CFormulaDlg::OnClear()
{
    formulaEdit->clear();
}

void CFormulaDlg::OnDefaultBut()
{
    if (const sFieldDesc* field = formulaField(Q_FUNC_INFO)) {
        formulaEdit->setPlainText(field->values.value(0));
        formulaEdit->moveCursor(QTextCursor::End);
    }
}

#include "editing/fields/FormulaWidget.h"

#include "editing/fields/FormulaDlg.h"
#include "settings/AppSettings.h"
#include "settings/Translation.h"
#include "widgets/IconButtons.h"
#include "widgets/LineEdit.h"
#include "widgets/MassEdit.h"
#include "widgets/Styling.h"
#include "widgets/aweasome/AweasomePlainTextEdit.h"
#include "widgets/aweasome/AweasomePushButton.h"

namespace {

constexpr int kCogGlyph = 0xF013;

} // namespace

CFormulaWidget::CFormulaWidget(bool* hostCtrlHeld, CDataFile* data, CAppSettings* settings, QWidget* parent,
                               int fieldIndex)
    : QWidget(parent),
      valueEdit(new CLineEdit(hostCtrlHeld, this, this)),
      settings(settings),
      data(data),
      fieldIndex(fieldIndex),
      hostCtrlHeld(hostCtrlHeld)
{
    valueEdit->setReadOnly(true);
    MassEdit::followOwner(valueEdit, this);
    setFocusProxy(valueEdit);
    setFocusPolicy(Qt::StrongFocus);
    createEditButton();
}

void CFormulaWidget::createEditButton()
{
    m_editButton = new AweasomePushButton(this, kCogGlyph, QColor("gray"), 0.5, false, true);
    m_editButton->setToolTip(translateText("Edit Formula"));
    m_editButton->setProperty("CFormulaWidgetBtn_", true);
    styleIconButtons({m_editButton}, textScaleOf(this, settings));
    m_editButton->setCircleBackground(true, QColor("#ECECEC"), Qt::white);
    connect(m_editButton, &QAbstractButton::clicked, this, &CFormulaWidget::OnEditFormula);
}

void CFormulaWidget::OnEditFormula()
{
    if (!MassEdit::admitDialogClick(this, hostCtrlHeld))
        return;

    CFormulaDlgWin dialog(data, settings, fieldIndex, window());
    CFormulaDlg* content = dialog.mainWidget;
    if (formula.isEmpty())
        content->OnDefaultBut();
    else
        content->formulaEdit->setPlainText(formula);
    content->formulaEdit->moveCursor(QTextCursor::End);
    dialog.exec();

    if (content->result == CFormulaDlg::Confirmed) {
        formula = content->formulaEdit->toPlainText().trimmed();
        MassEdit::markEdited(this);
        emit formulaUpdated();
    }
}

void CFormulaWidget::resizeEvent(QResizeEvent*)
{
    const int side = height();
    valueEdit->resize(width() - side, side);
    m_editButton->resize(side, side);
    m_editButton->move(width() - side, 0);
}

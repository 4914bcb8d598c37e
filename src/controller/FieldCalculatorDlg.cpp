#include "controller/FieldCalculatorDlg.h"

#include "database/DataFile.h"
#include "settings/Translation.h"
#include "stats/ScriptDlg.h"
#include "widgets/aweasome/AweasomeComboBox.h"

#include <QLabel>
#include <QLineEdit>

namespace {

// Keys of the database's settings.
const QString kDestinationKey = QStringLiteral("calcFieldId");
const QString kScriptKey = QStringLiteral("calcFieldScript");

// False when the script fails, or gives a text, for every item.
bool givesANumber(CDataFile& data, const QString& script)
{
    const int count = data.doc.recordCount();
    const FormulaPass pass(data);
    for (int index = 0; index < count; ++index) {
        bool failed = false;
        QString text;
        data.calcFormula(data.doc.recordAt(index), script, count, failed, index, &text);
        if (!failed && text.isEmpty())
            return true;
    }
    return count == 0;
}

} // namespace

FieldCalculatorDlg::FieldCalculatorDlg(CDataFile* datafile, QWidget* parent)
    : CInfoDlgWin(datafile->settings, parent, 1.0), datafile(datafile)
{
    setWindowTitle(translateText("Field Calculator"));
    clearUpperCaseButtons();
    mainWidget->okButton->setText(translateText("Apply"));
    mainWidget->cancelButton->setText(translateText("Close"));
    mainWidget->textLabel->setText(translateText("Destination Field"));
    mainWidget->textLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    mainWidget->textLabel->setGeometry(75, 90, 258, 20);

    calcFormulaEdit = mainWidget->addLineEdit({70, 60, 200, 25}, datafile->doc.dbSettings.value(kScriptKey));
    calcFormulaEdit->setReadOnly(true);
    calcFormulaEdit->deselect();
    mainWidget->addButton(translateText("Edit"), StyleKind::Button, {275, 60, 60, 25},
                          [this] { OnShowFormulaEditor(); });
    createDestinationCombo();
}

void FieldCalculatorDlg::createDestinationCombo()
{
    destinationCombo = new AweasomeComboBox(false, "CCollector", datafile->settings, mainWidget);
    destinationCombo->setGeometry(70, 110, 263, 25);
    mainWidget->applyStyle(destinationCombo, StyleKind::ComboBox);
    destinationCombo->refreshStyle();
    for (const sFieldDesc& field : qAsConst(datafile->doc.docHeader)) {
        if (field.type == FIELD_NUMBER || field.type == FIELD_INTEGER || field.type == FIELD_RATING)
            destinationCombo->addItem(field.caption, field.key);
    }
    const QString lastUsed = datafile->doc.dbSettings.value(kDestinationKey);
    destinationCombo->setCurrentIndex(qMax(destinationCombo->findData(lastUsed), 0));
}

void FieldCalculatorDlg::OnShowFormulaEditor()
{
    CSDLItem entry;
    entry.script = datafile->doc.dbSettings.value(kScriptKey);
    CScriptDlgWin editor(datafile->settings, &entry, this);
    editor.exec();
    if (editor.mainWidget->result != CScriptDlg::Confirmed)
        return;
    datafile->doc.dbSettings[kScriptKey] = entry.script;
    datafile->viewState.modified = true;
    calcFormulaEdit->setText(entry.script);
}

bool FieldCalculatorDlg::calculate()
{
    const QString destination = destinationCombo->currentData().toString();
    datafile->doc.dbSettings[kDestinationKey] = destination;
    datafile->viewState.modified = true;
    const QString script = datafile->doc.dbSettings.value(kScriptKey);
    if (!destination.isEmpty() && !givesANumber(*datafile, script))
        return false;
    datafile->calcFormulaField(script, destination);
    return true;
}

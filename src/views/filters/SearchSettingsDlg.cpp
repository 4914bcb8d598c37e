#include "views/filters/SearchSettingsDlg.h"

#include "database/model/Document.h"
#include "settings/AppSettings.h"
#include "settings/Translation.h"
#include "views/filters/Conditions.h"
#include "widgets/CheckBoxListWidget.h"
#include "widgets/aweasome/AweasomeCheckBox.h"
#include "widgets/aweasome/AweasomeComboBox.h"

#include <QLabel>

namespace {

constexpr int kRowHeight = 20; // the rows draw their captions in the text scale

} // namespace

SearchSettingsDlg::SearchSettingsDlg(const sDocument& doc, const sFormulaElement& search, CAppSettings* settings,
                                     QWidget* parent)
    : CInfoDlgWin(settings, parent, 1.0)
{
    setProperty("dlg_2133332", true);
    setWindowTitle(translateText("Search Settings"));
    mainWidget->textLabel->setGeometry(20, 5, 380, 40);
    mainWidget->textLabel->setAlignment(Qt::AlignVCenter);
    mainWidget->textLabel->setText(translateText("Field (s):"));

    createFieldList(doc, search);

    compareCombo =
        new AweasomeComboBox(true, "KZ CCollector CInfoDlgWin[dlg_2133332=true] CInfoDlg", settings, mainWidget);
    compareCombo->setGeometry(15, 40, 150, 22);
    mainWidget->applyStyle(compareCombo, StyleKind::ComboBox);
    compareCombo->refreshStyle();
    compareCombo->addItems(filterCompareCaptions());
    compareCombo->setCurrentIndex(filterCompareIndexFromOp(search.op));

    addTickButton("All", 15, true);
    addTickButton("None", 95, false);

    ignoreDiaeresisBox = new AweasomeCheckBox("Ignore diaeresis", mainWidget);
    ignoreDiaeresisBox->setGeometry(15, 120, 150, 25);
    mainWidget->applyStyle(ignoreDiaeresisBox, StyleKind::CheckBox);
    ignoreDiaeresisBox->setChecked(doc.ignoresDiaeresis());
}

void SearchSettingsDlg::createFieldList(const sDocument& doc, const sFormulaElement& search)
{
    searchFieldList = new CheckBoxCEListWidget(mainWidget->settings, mainWidget, QStringLiteral("CInfoDlg"));
    searchFieldList->setGeometry(185, 10, 200, 175);
    mainWidget->applyStyle(searchFieldList, StyleKind::CheckList);

    const QVector<int> fields = searchableFieldIndexes(doc);
    const int singleField = fields.contains(search.field) ? search.field : fields.value(0);
    for (const int index : fields) {
        const sFieldDesc& field = *doc.fieldAt(index);
        auto* row = new CheckboxListWidgetItem(field.caption);
        row->setToolTip(field.key);
        row->setSizeHint({0, int(kRowHeight * mainWidget->settings->textScale)});
        row->setFlags(Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
        searchFieldList->addCheckboxItem(row, true);
        row->setChecked(search.fieldList.isEmpty() ? index == singleField : search.fieldList.contains(field.key));
    }
}

void SearchSettingsDlg::addTickButton(const char* text, int x, bool tick)
{
    mainWidget
        ->addButton(translateText(text), StyleKind::Button, {x, 70, 70, 25},
                    [this, tick] { searchFieldList->setAllChecked(tick, false); })
        ->setProperty("capitalizeBtnText", true);
}

QStringList SearchSettingsDlg::fieldKeys() const
{
    QStringList keys;
    for (int row = 0; row < searchFieldList->count(); ++row) {
        if (const CheckboxListWidgetItem* item = searchFieldList->checkboxItem(row); item->isChecked())
            keys.append(item->toolTip());
    }
    return keys;
}

FILTERS_OP SearchSettingsDlg::comparison() const
{
    return filterCompareOpFromIndex(compareCombo->currentIndex());
}

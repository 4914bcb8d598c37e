#pragma once

#include "database/model/Filter.h"
#include "dialogs/InfoDlg.h"

class AweasomeCheckBox;
class AweasomeComboBox;
class CheckBoxCEListWidget;
struct sDocument;

// The box in which the fields and the comparison of the quick search are chosen. It changes nothing itself.
class SearchSettingsDlg : public CInfoDlgWin
{
    Q_OBJECT

public:
    SearchSettingsDlg(const sDocument& doc, const sFormulaElement& search, CAppSettings* settings, QWidget* parent);

    // The keys of the ticked fields, in field order.
    [[nodiscard]] QStringList fieldKeys() const;
    [[nodiscard]] FILTERS_OP comparison() const;

    CheckBoxCEListWidget* searchFieldList = nullptr;
    AweasomeComboBox* compareCombo = nullptr;
    AweasomeCheckBox* ignoreDiaeresisBox = nullptr;

private:
    void createFieldList(const sDocument& doc, const sFormulaElement& search);
    void addTickButton(const char* text, int x, bool tick);
};

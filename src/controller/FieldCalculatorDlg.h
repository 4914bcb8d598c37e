#pragma once

#include "dialogs/InfoDlg.h"

class AweasomeComboBox;
class CDataFile;

// The box in which a script, and the numeric field that gets its results, are chosen. The database remembers both.
class FieldCalculatorDlg : public CInfoDlgWin
{
    Q_OBJECT

public:
    FieldCalculatorDlg(CDataFile* datafile, QWidget* parent);

    // Fills the chosen field of all items. False when the script gives a number for none of them.
    [[nodiscard]] bool calculate();

    AweasomeComboBox* destinationCombo = nullptr;

private:
    void createDestinationCombo();
    void OnShowFormulaEditor();

    CDataFile* const datafile;
    QLineEdit* calcFormulaEdit = nullptr;
};

#pragma once

#include "dialogs/DialogWindow.h"

class AweasomeComboBox;
class CDataFile;

// Sets how a database shows money and dates. After Ok the caller marks the database modified and refreshes the views.
class CCurSettingsDlg : public DialogPanel
{
    Q_OBJECT

public:
    CCurSettingsDlg(CDataFile* datafile, CAppSettings* settings, QWidget* window);

    void OnExit();
    void OnOk();

    AweasomeComboBox* positionBox = nullptr;
    AweasomeComboBox* formatBox = nullptr;
    AweasomeComboBox* symbolBox = nullptr;
    AweasomeComboBox* dateBox = nullptr;
    int resultFlag = 0; // 1 once Ok has stored the values

private:
    AweasomeComboBox* addRow(int row, const char* caption, const QStringList& entries, bool editable = false);

    CDataFile* const datafile;
};

class CCurSettingsDlgWin : public DialogWindow
{
    Q_OBJECT

public:
    CCurSettingsDlgWin(CDataFile* datafile, CAppSettings* settings, QWidget* parent)
        : DialogWindow(parent), mainWidget(new CCurSettingsDlg(datafile, settings, this))
    {
    }

    CCurSettingsDlg* const mainWidget;
};

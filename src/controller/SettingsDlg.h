#pragma once

#include "dialogs/DialogWindow.h"

class AweasomeCheckBox;
class AweasomeComboBox;
class CDataFile;
class QLineEdit;

// The preferences. Nothing reaches the settings or the open database before Ok.
class CSettingsDlg : public DialogPanel
{
    Q_OBJECT

public:
    enum Result : int { Confirmed = 0, Cancelled = 1 };

    CSettingsDlg(CAppSettings* settings, CDataFile* datafile, QWidget* window);

    int getResult() const { return result; }

    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;
    AweasomeComboBox* autoSaveCombo = nullptr;
    AweasomeComboBox* backupCountCombo = nullptr;
    QLineEdit* backupFolderEdit = nullptr;
    QPushButton* browseButton = nullptr;
    AweasomeComboBox* updateCheckCombo = nullptr;
    AweasomeCheckBox* savePositionCheck = nullptr;
    AweasomeComboBox* languageCombo = nullptr;
    AweasomeCheckBox* hideDatabasePathCheck = nullptr;
    AweasomeComboBox* textScaleCombo = nullptr;
    AweasomeComboBox* copyFilesCombo = nullptr;
    AweasomeCheckBox* askDeleteItemsCheck = nullptr;
    AweasomeCheckBox* askDeleteImageCheck = nullptr;

public slots:
    void OnOk();
    void OnCancel();
    void OnBrowse();

protected:
    void paintCaptions(QPainter& painter) override;

private:
    void createControls();
    AweasomeComboBox* addCombo(int top);
    AweasomeCheckBox* addCheckBox(const char* text, int top);
    void showSettings();
    void storeLanguage();

    CDataFile* datafile;
    Result result = Cancelled;
};

class CSettingsDlgWin : public DialogWindow
{
    Q_OBJECT

public:
    CSettingsDlgWin(CAppSettings* settings, CDataFile* datafile, QWidget* parent)
        : DialogWindow(parent), mainWidget(new CSettingsDlg(settings, datafile, this))
    {
    }

    CSettingsDlg* const mainWidget;
};

#pragma once

#include "dialogs/DialogWindow.h"
#include "reports/wizard/WizardLayout.h"

class AweasomeCheckBox;
class AweasomeComboBox;
class AweasomeSpinBox;
class CDataFile;
class FieldTileColumn;
class FieldTile;

// The checklist wizard and the cards wizard: a few choices become a new report layout file of the database.
class CWizardContentList : public DialogPanel
{
    Q_OBJECT

public:
    CWizardContentList(CDataFile* dataFile, CAppSettings* settings, WizardMode mode, QWidget* window);

    int result = -1; // 0 once the report is saved
    QString reportPath;

    FieldTileColumn* fieldOrder = nullptr;
    FieldTileColumn* availableFields = nullptr;
    AweasomeComboBox* titleCombo = nullptr;
    AweasomeSpinBox* columnsSpin = nullptr;
    AweasomeCheckBox* dateCheck = nullptr;
    AweasomeCheckBox* pageNumbersCheck = nullptr;
    AweasomeSpinBox* lineHeightSpin = nullptr;
    // These three are null for a checklist.
    AweasomeSpinBox* rowsSpin = nullptr;
    AweasomeComboBox* layoutCombo = nullptr;
    AweasomeSpinBox* imagesSpin = nullptr;

public slots:
    void OnOk();
    void OnExit() { closeWindow(); }
    void OnItemSelected(FieldTile* tile);
    void slotOnListSetting();
    void slotOnTitle(int val);

protected:
    void paintCaptions(QPainter& painter) override;

private:
    [[nodiscard]] bool makesCards() const { return mode == WizardMode::Cards; }
    void createLists();
    void createControls();
    AweasomeComboBox* addCombo(std::initializer_list<const char*> entries, const QRect& geometry);
    AweasomeSpinBox* addSpin(int minimum, int maximum, int value, const QRect& geometry);
    AweasomeCheckBox* addCheck(const char* text, const QRect& geometry);
    [[nodiscard]] WizardChoices choices() const;

    CDataFile* const dataFile;
    const WizardMode mode;
    QString reportName;
    QSizeF pageSize = WizardChoices().pageSize;
};

class CWizardContentListWin : public DialogWindow
{
    Q_OBJECT

public:
    CWizardContentListWin(CDataFile* dataFile, CAppSettings* settings, WizardMode mode, QWidget* parent)
        : DialogWindow(parent, Keys::Standard), mainWidget(new CWizardContentList(dataFile, settings, mode, this))
    {
    }

    CWizardContentList* const mainWidget;
};

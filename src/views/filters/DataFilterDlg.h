#pragma once

#include "dialogs/DialogWindow.h"

class AweasomeCheckBox;
class AweasomeComboBox;
class AweasomeListWidget;
class AweasomeTreeWidget;
class CDataFile;
class QLineEdit;
struct sFilter;
struct sFormulaElement;

// Edits the saved filters of a database in place. The rows of `filterList` are the values of
// sViewState::activeFilter: the caller selects one before the run, and reads the choice from it afterwards.
class CDataFilterDlg : public DialogPanel
{
    Q_OBJECT

public:
    CDataFilterDlg(CDataFile* datafile, CAppSettings* settings, QWidget* window);

    struct Places; // of the controls, at the normal text size

    AweasomeTreeWidget* const conditionTree;
    AweasomeListWidget* const filterList;
    AweasomeComboBox* logicCombo = nullptr;
    AweasomeComboBox* fieldCombo = nullptr;
    AweasomeComboBox* compareCombo = nullptr;
    QLineEdit* textEdit = nullptr;
    AweasomeCheckBox* caseBox = nullptr;
    QPushButton* deleteFilterButton = nullptr;
    QPushButton* deleteConditionButton = nullptr;

public slots:
    void OnExit();
    void OnItemChanged();
    void OnFilterItemChanged();
    void OnNew();
    void OnRenameFolter();
    void OnDelete();
    void OnAddElem();
    void OnDelElem();
    void OnUpdateElem();

private:
    void setUpLists();
    void createEditors();
    void createButtons();
    void fillFilterList(int currentRow);
    void updateButtons();
    [[nodiscard]] QString describe(const sFormulaElement& condition, bool withLogic) const;
    void readEditors(sFormulaElement& condition) const;
    // Why the editors hold no condition that the filter can test; empty when they do.
    [[nodiscard]] QString refusal() const;
    void showRefusal();
    // Shows the refusal, if any, and says whether the editors hold a condition.
    [[nodiscard]] bool acceptsEditors();
    [[nodiscard]] bool confirm(const char* question);
    // Null, or -1, while there is none.
    [[nodiscard]] sFilter* currentFilter() const;
    [[nodiscard]] int currentPosition() const;

    CDataFile* const datafile;
    const Places& m_places;
    QPushButton* m_renameButton = nullptr;
    QPushButton* m_addButton = nullptr;
    QPushButton* m_applyButton = nullptr;
};

class CDataFilterDlgWin : public DialogWindow
{
    Q_OBJECT

public:
    CDataFilterDlgWin(CDataFile* datafile, CAppSettings* settings, QWidget* parent)
        : DialogWindow(parent), mainWidget(new CDataFilterDlg(datafile, settings, this))
    {
    }

    CDataFilterDlg* const mainWidget;
};

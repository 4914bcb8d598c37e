#pragma once

#include "database/model/Structure.h"
#include "dialogs/DialogWindow.h"

class AweasomeListWidget;
class AweasomePlainTextEdit;
class CDataFile;
class QListWidgetItem;

// Edits a formula's script, with lists of the fields and the functions that it may use.
class CFormulaDlg : public DialogPanel
{
    Q_OBJECT

public:
    enum Result : int { Cancelled = 0, Confirmed = 1 };
    // In characters: what an item stores of its script.
    static constexpr int kScriptLength = 2000;

    // The field index is -1 when the script belongs to no field of the database.
    CFormulaDlg(CDataFile* data, CAppSettings* settings, int fieldIndex, QWidget* window);

    void fillFieldLists(const QVector<sFieldDesc>& fields);

    AweasomePlainTextEdit* formulaEdit = nullptr;
    AweasomeListWidget* fieldList = nullptr;
    AweasomeListWidget* opsList = nullptr;
    QPushButton* setDefaultButton = nullptr;
    QPushButton* defaultButton = nullptr;
    int result = Cancelled;

public slots:
    void OnExit();
    void OnOk();
    void OnItemDoubleClicked(QListWidgetItem* item);
    void OnOpsDoubleClicked(QListWidgetItem* item);
    void OnApplyToDB();
    void OnClear();
    void OnDefaultBut();

private:
    AweasomeListWidget* addList(const QString& caption, int x);
    void addButtons();
    // Null unless the dialog edits a Formula field. Without a field index it logs the caller's name.
    [[nodiscard]] sFieldDesc* formulaField(const char* caller) const;

    CDataFile* const data;
    const int fieldIndex;
};

class CFormulaDlgWin : public DialogWindow
{
    Q_OBJECT

public:
    CFormulaDlgWin(CDataFile* data, CAppSettings* settings, int fieldIndex, QWidget* parent)
        : DialogWindow(parent), mainWidget(new CFormulaDlg(data, settings, fieldIndex, this))
    {
    }

    CFormulaDlg* const mainWidget;
};

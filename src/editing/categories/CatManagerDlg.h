#pragma once

#include "dialogs/DialogWindow.h"
#include "editing/categories/TagValues.h"

class AweasomeComboBox;
class AweasomeListWidget;
class QLineEdit;
struct sFieldDesc;

// Adds, deletes, renames and orders the values of the Tags fields. Every change is made in the database at once; the
// caller marks that modified and refreshes the views.
class CCatManagerDlg : public DialogPanel
{
    Q_OBJECT

public:
    CCatManagerDlg(CDataFile* datafile, CAppSettings* settings, QWidget* window);

    // Does nothing unless that is a Tags field.
    void selectField(int fieldIndex);

    AweasomeComboBox* const fieldCombo;
    AweasomeListWidget* const valueList;
    QLineEdit* const nameEdit;
    // Tag ids of the caller's, which are renumbered along with those of the items.
    QList<int> checkedPositions;

signals:
    void tagsRenumbered(const TagRenumbering& renumbering);

public slots:
    void OnOk();
    void OnAddCat();
    void OnDelCat();
    void OnReplaceSelCat();
    void OnUpSelCat(bool isDown = false);
    void OnDownSelCat() { OnUpSelCat(true); }
    void OnAZSelCat(bool isZA = false);
    void OnZASelCat() { OnAZSelCat(true); }
    void OnCurrentIndexChanged();
    void slotUpdateButtons();

private:
    void addButtons();
    // -1 and null in a database without Tags fields.
    [[nodiscard]] int fieldIndex() const;
    [[nodiscard]] sFieldDesc* field() const;
    void fillValueList();
    [[nodiscard]] bool isValidName(const QString& name, int maximumLength) const;
    // Complains and asks again until the name is valid. False when the user gives up.
    [[nodiscard]] bool insistOnValidName(QString& name, int maximumLength);
    void showChangedNames();
    void rearrange(const QVector<int>& kept);

    CDataFile* const m_datafile;
    QList<QPushButton*> m_rowButtons; // those that act on the current row
};

class CCatManagerDlgWin : public DialogWindow
{
    Q_OBJECT

public:
    CCatManagerDlgWin(CDataFile* datafile, CAppSettings* settings, QWidget* parent)
        : DialogWindow(parent), mainWidget(new CCatManagerDlg(datafile, settings, this))
    {
    }

    CCatManagerDlg* const mainWidget;
};

#pragma once

#include "dialogs/DialogWindow.h"

class AweasomeCheckBox;
class CDataFile;
class CheckBoxCEListWidget;
class QLineEdit;

// Replaces `find` in these String and Text fields of every item, and marks the database modified when it occurs.
// Returns the number of occurrences, in which overlapping ones count too.
qint64 replaceInFields(CDataFile& data, const QVector<int>& fields, const QString& find, const QString& with,
                       Qt::CaseSensitivity sensitivity);

// Find and replace in the fields that the user ticks.
class CReplaceFieldDialog : public DialogPanel
{
    Q_OBJECT

public:
    CReplaceFieldDialog(CDataFile* datafile, QWidget* window);

    bool replaced = false; // something was, and the database is marked modified

public slots:
    void OnOk();
    void OnCancel();

private:
    void addFieldList();
    QLineEdit* addEdit(const char* caption, int y);
    void addButtons();
    [[nodiscard]] QVector<int> tickedFields() const;
    void showMessage(const QString& text);

    CDataFile* const datafile;
    QVector<int> m_fieldOfRow;
    CheckBoxCEListWidget* m_fieldList = nullptr;
    QLineEdit* m_findEdit = nullptr;
    QLineEdit* m_replaceEdit = nullptr;
    AweasomeCheckBox* m_caseBox = nullptr;
};

class CReplaceFieldDialogWin : public DialogWindow
{
    Q_OBJECT

public:
    CReplaceFieldDialogWin(CDataFile* datafile, QWidget* parent)
        : DialogWindow(parent, Keys::Standard), mainWidget(new CReplaceFieldDialog(datafile, this))
    {
        setWindowModality(Qt::WindowModal);
    }

    CReplaceFieldDialog* const mainWidget;
};

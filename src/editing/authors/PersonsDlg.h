#pragma once

#include "database/model/Document.h"
#include "dialogs/DialogWindow.h"

class AweasomeComboBox;
class AweasomeListWidget;
class CComboBox;
class CDataFile;
class CDateEdit;
class CImageManager;
class QLineEdit;
class QPlainTextEdit;

// Edits the persons of a books collection, straight in the database. Items hold names, not persons, so none changes.
class CPersonsDlg : public DialogPanel
{
    Q_OBJECT

public:
    CPersonsDlg(QWidget* window, CAppSettings* settings, CDataFile* database);

    struct Places; // of the list and the editors, at the normal text size

    // Row 0 stands for no person.
    AweasomeListWidget* personList = nullptr;
    QLineEdit* firstNameEdit = nullptr;
    QLineEdit* lastNameEdit = nullptr;
    CDateEdit* bornEdit = nullptr;
    CDateEdit* diedEdit = nullptr;
    AweasomeComboBox* genderCombo = nullptr;
    CComboBox* countryCombo = nullptr;
    QPlainTextEdit* bioEdit = nullptr;
    QPlainTextEdit* additionalInfoEdit = nullptr;
    QPlainTextEdit* linksEdit = nullptr;
    CImageManager* photoEditor = nullptr;

public slots:
    void OnOk();
    void OnAdd();
    void OnApply();
    void OnDelete();
    void OnClear();
    void OnChangeTab();

private:
    void addEditors(const Places& places);
    template <typename Editor>
    Editor* place(Editor* editor, const QString& caption, const QRect& geometry, StyleKind kind);
    void addButtons(QSize size);

    void fillList();
    void fillCountries();
    // Null while the empty row, or none, is current.
    [[nodiscard]] sPerson* currentPerson() const;
    // Null empties the editors.
    void showPerson(const sPerson* person);
    void readEditors(sPerson& person) const;

    CDataFile* const m_database;
    QPoint m_editorsOrigin;
    sPerson m_shown; // what the editors were last filled with
    QPushButton* m_applyButton = nullptr;
    QPushButton* m_deleteButton = nullptr;
};

class CPersonsDlgWin : public DialogWindow
{
    Q_OBJECT

public:
    CPersonsDlgWin(QWidget* parent, CAppSettings* settings, CDataFile* database)
        : DialogWindow(parent), mainWidget(new CPersonsDlg(this, settings, database))
    {
    }

    CPersonsDlg* const mainWidget;
};

#pragma once

#include "database/model/Structure.h"
#include "dialogs/DialogWindow.h"

class AweasomeCheckBox;
class AweasomeComboBox;
class AweasomeListWidget;
class AweasomePlainTextEdit;
class CDataFile;
class QLineEdit;

// Edits a copy of one field: its caption, key, type, choices or formula, and style. The caller sets `typeCodes`,
// `field` and `allFields` and calls loadField(). For a field that is new it then fills `existingKeys`, enables `idEdit`
// and calls applyPredefinedField(). After `Accepted` it reads `field` back.
class CTEFieldDlg : public DialogPanel
{
    Q_OBJECT

public:
    enum Result : int { Cancelled = -1, Accepted = 0 };

    CTEFieldDlg(CDataFile* datafile, CAppSettings* settings, QWidget* window);

    // Offers the field's own type too, if `typeCodes` lacks it.
    void loadField();
    // Takes over the chosen predefined field, if any, and makes the key unique.
    void applyPredefinedField();

    int result = Cancelled;
    QList<int> typeCodes;
    sFieldDesc field;
    QStringList existingKeys;
    const QVector<sFieldDesc>* allFields = nullptr; // what a formula may name

    QLineEdit* captionEdit = nullptr;
    QLineEdit* idEdit = nullptr;
    AweasomeComboBox* typeCombo = nullptr;
    AweasomeCheckBox* currencyBox = nullptr;
    AweasomePlainTextEdit* valuesEdit = nullptr;
    AweasomeListWidget* predefinedList = nullptr;

public slots:
    void OnOk();
    void OnCancel();
    void OnItemTypeChanged(int index);
    void OnFieldChanged();
    void OnEditFormula();
    void updateStyle();

private:
    // The controls for the look of the caption, or for that of the value.
    struct StyleColumn {
        QString prefix; // of its keys in the field's properties
        QPushButton* fontButton = nullptr;
        QPushButton* colorButton = nullptr;
        AweasomeComboBox* alignCombo = nullptr;
    };

    void createLeftColumn();
    void createRightColumn();
    QLineEdit* addEdit(const char* label, int y);
    AweasomeComboBox* addCombo(const QRect& geometry);
    StyleColumn addStyleColumn(const QString& prefix, const char* heading, int x);

    void showField();
    void showPreview(int type, bool tall);
    void chooseFont(const QString& entry);
    void chooseColor(const QString& entry);
    void makeKeyUnique(QString candidate);
    [[nodiscard]] QStringList valuesFor(int type) const;
    void refuse(const char* message, QWidget* culprit);

    CDataFile* const datafile;
    const QVector<sFieldDesc> predefinedFields;
    // What `values` becomes if the field ends as a Formula. Kept apart, so that no choice of a Category is ever run.
    QStringList m_formula;
    StyleColumn m_titleStyle;
    StyleColumn m_valueStyle;
    QPushButton* m_formulaButton = nullptr;
    QLabel* m_previewCaption = nullptr;
    QLabel* m_previewPicture = nullptr;
};

class CTEFieldDlgWin : public DialogWindow
{
    Q_OBJECT

public:
    CTEFieldDlgWin(CDataFile* datafile, CAppSettings* settings, QWidget* parent)
        : DialogWindow(parent), mainWidget(new CTEFieldDlg(datafile, settings, this))
    {
    }

    CTEFieldDlg* const mainWidget;
};

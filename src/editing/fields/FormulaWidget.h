#pragma once

#include <QWidget>

class AweasomePushButton;
class CAppSettings;
class CDataFile;
class CLineEdit;

// The editor of a Formula field: the computed value, and a button that opens the formula dialog.
// The value inherits the style sheet that the host gives this widget, and with it the field's font.
class CFormulaWidget : public QWidget
{
    Q_OBJECT

public:
    CFormulaWidget(bool* hostCtrlHeld, CDataFile* data, CAppSettings* settings, QWidget* parent, int fieldIndex);

    [[nodiscard]] AweasomePushButton* editButton() const { return m_editButton; }

    // The host puts the computed value here. It is also the focus proxy.
    CLineEdit* const valueEdit;
    // The item's own script; empty follows the field's default.
    QString formula;

signals:
    void formulaUpdated();

public slots:
    void OnEditFormula();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void createEditButton();

    AweasomePushButton* m_editButton = nullptr;
    CAppSettings* const settings;
    CDataFile* const data;
    const int fieldIndex;
    bool* const hostCtrlHeld;
};

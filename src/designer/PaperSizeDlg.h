#pragma once

#include "dialogs/DialogWindow.h"

class AweasomeComboBox;
class QLineEdit;

// Asks for the name and the size of a report, a card or a block page, for the name and the repeat count of a page, or
// for the paper of a PDF file.
class CPaperSizeDlg : public DialogPanel
{
    Q_OBJECT

public:
    enum class Variant {
        Report, // with the paper presets; starts as Letter
        Card,   // two bare numbers, which count as millimetres
        Block,  // starts as 3 x 2 inches; showPagesField() makes it the variant for a page
        Paper,  // the page set-up of a PDF file: the presets, without a title
    };

    CPaperSizeDlg(CAppSettings* settings, QWidget* window, Variant variant);

    // Shows a size that is given in page units, and its preset. Not for a card.
    void setPageSize(const QSizeF& size);
    // `paperWidth` and `paperHeight` in page units.
    [[nodiscard]] QSizeF pageSize() const;
    // Selects the preset and the orientation of the size in the fields; only a report and a paper have them.
    void selectMatchingPreset();
    // Puts `repeatCount` in the place of the size.
    void showPagesField();

    QLineEdit* const titleEdit;
    QLineEdit* const widthEdit;
    QLineEdit* const heightEdit;
    AweasomeComboBox* const presetCombo;
    AweasomeComboBox* const orientationCombo;
    AweasomeComboBox* const unitsCombo;
    AweasomeComboBox* pagesCombo = nullptr;

    // All four are set by Ok.
    int result = -1;       // then 0
    double paperWidth = 0; // in inches, 0.1 to 50
    double paperHeight = 0;
    int repeatCount = 0; // 0 for as long as there are records

public slots:
    void OnOk();
    void OnCancel() { closeWindow(); }

private:
    QLineEdit* addEdit(const QString& text);
    AweasomeComboBox* addCombo(const QStringList& entries);
    void layOutControls();
    void connectControls();

    [[nodiscard]] QSizeF enteredSize() const;
    [[nodiscard]] QSizeF enteredInches() const;
    void showSize(const QSizeF& size);
    void showOrientationOf(const QSizeF& size);
    void blinkTitle();

    void OnPSCombo();
    void OnOrientationCombo();
    void OnTextChanged();
    void OnUnitsCombo();

    [[nodiscard]] bool hasPresets() const { return m_variant == Variant::Report || m_variant == Variant::Paper; }

    const Variant m_variant;
    QLabel* m_sizeLabel = nullptr;
    QLabel* m_timesLabel = nullptr;
    int unitsIndex = 0; // the unit of the numbers in the fields
};

class CPaperSizeDlgWin : public DialogWindow
{
    Q_OBJECT

public:
    CPaperSizeDlgWin(CAppSettings* settings, QWidget* parent, CPaperSizeDlg::Variant variant)
        : DialogWindow(parent), dialog(new CPaperSizeDlg(settings, this, variant))
    {
    }

    // Runs the dialog; true after Ok.
    [[nodiscard]] bool run()
    {
        exec();
        return dialog->result == 0;
    }

    CPaperSizeDlg* const dialog;
};

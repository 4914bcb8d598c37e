#pragma once

#include "dialogs/DialogWindow.h"
#include "reports/csv/CsvText.h"

class AweasomeComboBox;

// Asks for the separator and the encoding of a CSV file.
class CCSVTransferDlg : public DialogPanel
{
    Q_OBJECT

public:
    enum class Mode { Export, Import };
    enum ResultCode : int { Cancelled = 0, Accepted = 1 };

    CCSVTransferDlg(CAppSettings* settings, QWidget* window, Mode mode);

    [[nodiscard]] CsvFormat format() const;

    int result = Cancelled;
    AweasomeComboBox* const delimiterBox;
    AweasomeComboBox* const encodingBox;

private:
    AweasomeComboBox* addChoice(const char* label, int top);
    void OnOk();
    void OnExit();
};

class CCSVTransferDlgWin : public DialogWindow
{
    Q_OBJECT

public:
    CCSVTransferDlgWin(CAppSettings* settings, QWidget* parent, CCSVTransferDlg::Mode mode)
        : DialogWindow(parent), mainWidget(new CCSVTransferDlg(settings, this, mode))
    {
    }

    CCSVTransferDlg* const mainWidget;
};

// Runs the dialog; nothing when it is cancelled.
[[nodiscard]] std::optional<CsvFormat> askCsvFormat(CCSVTransferDlg::Mode mode, CAppSettings* settings,
                                                    QWidget* parent);

#pragma once

#include "dialogs/DialogWindow.h"

class AweasomePlainTextEdit;
class CAppSettings;

// The end-user agreement. It comes before a language is chosen, so its texts are not translated.
class CEulaDlg : public DialogWindow
{
    Q_OBJECT

public:
    enum Answer : int { NotAgreed = -1, Agreed = 0 };

    CEulaDlg(CAppSettings* settings, QWidget* parent);

    int result = NotAgreed;
    QPushButton* const acceptButton;
    QPushButton* const rejectButton;
    AweasomePlainTextEdit* const agreementText;

public slots:
    void OnOk();
    void OnCancel();
};

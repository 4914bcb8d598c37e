#pragma once

#include "dialogs/DialogWindow.h"

class AweasomePlainTextEdit;

// An entry of the statistics' field list, as far as the script box needs it.
struct CSDLItem {
    static constexpr int kScriptKind = 13;

    int kind = kScriptKind;
    QString script;
};

// A text box for the script of an entry, which changes on Ok only.
class CScriptDlg : public DialogPanel
{
    Q_OBJECT

public:
    enum Result : int { Cancelled = -1, Confirmed = 0 };

    CScriptDlg(CAppSettings* settings, CSDLItem* item, QWidget* window);

    Result result = Cancelled;
    AweasomePlainTextEdit* const scriptEdit;

public slots:
    void OnOk();

private:
    CSDLItem* m_item;
};

class CScriptDlgWin : public DialogWindow
{
    Q_OBJECT

public:
    CScriptDlgWin(CAppSettings* settings, CSDLItem* item, QWidget* parent)
        : DialogWindow(parent), mainWidget(new CScriptDlg(settings, item, this))
    {
    }

    CScriptDlg* const mainWidget;
};

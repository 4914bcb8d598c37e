#pragma once

#include "dialogs/DialogWindow.h"

#include <QTimer>

class AweasomeListWidget;
class QLineEdit;

// Asks for the name and the icon of a page. The caller fills both controls and reads them back.
class CTEPageDlg : public DialogPanel
{
    Q_OBJECT

public:
    enum Result : int { Cancelled = -1, Accepted = 0 };

    CTEPageDlg(CAppSettings* settings, QWidget* window);

    int result = Cancelled;
    QLineEdit* const titleEdit;
    AweasomeListWidget* const iconList;

public slots:
    void OnCancel();
    void OnOk();

private:
    void flashStep();

    QTimer m_flashTimer;
    int m_flashStepsLeft = 0;
};

class CTEPageDlgWin : public DialogWindow
{
    Q_OBJECT

public:
    CTEPageDlgWin(CAppSettings* settings, QWidget* parent)
        : DialogWindow(parent), mainWidget(new CTEPageDlg(settings, this))
    {
    }

    CTEPageDlg* const mainWidget;
};

#pragma once

#include "dialogs/NotAvailable.h"
#include "settings/Translation.h"

// Stands for the window in which charts are set up.
class CStatsDlgWin : public NotAvailableWindow
{
public:
    CStatsDlgWin(CAppSettings* settings, QWidget* parent)
        : NotAvailableWindow(translateText("Statistic"), settings, parent)
    {
    }
};

#pragma once

#include "dialogs/NotAvailable.h"
#include "settings/Translation.h"

// Stands for the window that takes a database from the cloud: this version has no cloud client.
class CDropBoxManagerDlgWin : public NotAvailableWindow
{
public:
    CDropBoxManagerDlgWin(CAppSettings* settings, QWidget* parent)
        : NotAvailableWindow(translateText("Dropbox"), settings, parent)
    {
    }
};

#pragma once

#include "dialogs/NotAvailable.h"
#include "settings/Translation.h"

// Stands for the window that fills a new item from the web.
class CAddDlgWin : public NotAvailableWindow
{
public:
    CAddDlgWin(CAppSettings* settings, QWidget* parent)
        : NotAvailableWindow(translateText("Add (Web)"), settings, parent)
    {
    }
};

// Stands for the window that updates books from the web.
class CBookUpdateDlgWin : public NotAvailableWindow
{
public:
    CBookUpdateDlgWin(CAppSettings* settings, QWidget* parent)
        : NotAvailableWindow(translateText("Update books"), settings, parent)
    {
    }
};

// Stands for the window that imports, or synchronises with, the user's collection in an online catalogue.
class CGetMyCollectionDlgWin : public NotAvailableWindow
{
public:
    CGetMyCollectionDlgWin(CAppSettings* settings, QWidget* parent)
        : NotAvailableWindow(translateText("Colnect"), settings, parent)
    {
    }
};

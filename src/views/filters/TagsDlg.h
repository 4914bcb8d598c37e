#pragma once

#include "dialogs/DialogWindow.h"

class AweasomeTreeWidget;
class CDataFile;

// Narrows the items to ticked values of the Category, Fixed Category and Tags fields. A field restricts only while
// some, but not all, of its values are ticked. Nothing is written to the database before "Done".
class CTagsDlg : public DialogPanel
{
    Q_OBJECT

public:
    CTagsDlg(CDataFile* datafile, CAppSettings* settings, QWidget* window);

    void updateList();

    AweasomeTreeWidget* const valueTree;

public slots:
    // Applies the ticks and closes the window.
    void OnExit();
    // Takes all ticks away.
    void OnAll();

private:
    CDataFile* const datafile;
};

class CTagsDlgWin : public DialogWindow
{
    Q_OBJECT

public:
    CTagsDlgWin(CDataFile* datafile, CAppSettings* settings, QWidget* parent)
        : DialogWindow(parent), mainWidget(new CTagsDlg(datafile, settings, this))
    {
    }

    CTagsDlg* const mainWidget;
};

#pragma once

#include "dialogs/DialogWindow.h"

class QLineEdit;

// Sends the user to the page on which Dropbox grants access, and takes the code that is shown there.
class DropboxAccessDialog : public DialogWindow
{
    Q_OBJECT

public:
    DropboxAccessDialog(const QString& url, CAppSettings* settings, QWidget* parent);

    QLineEdit* const authCodeEdit;
};

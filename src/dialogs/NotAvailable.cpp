#include "dialogs/NotAvailable.h"

#include "dialogs/MessageBoxes.h"
#include "settings/Translation.h"

QString notAvailableText()
{
    return translateText("This function is not available in this version.");
}

void showNotAvailable(const QString& function, CAppSettings* settings, QWidget* parent)
{
    showInfoMessage(function, notAvailableText(), settings, parent);
}

NotAvailableWindow::NotAvailableWindow(const QString& function, CAppSettings* settings, QWidget* parent)
    : QDialog(parent), m_settings(settings)
{
    setWindowTitle(function);
}

int NotAvailableWindow::exec()
{
    showNotAvailable(windowTitle(), m_settings, parentWidget());
    return Rejected;
}

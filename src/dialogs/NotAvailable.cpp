#include "dialogs/NotAvailable.h"

#include "dialogs/MessageBoxes.h"
#include "settings/Translation.h"

void showNotAvailable(const QString& function, CAppSettings* settings, QWidget* parent)
{
    showInfoMessage(function, translateText("This function is not available in this version."), settings, parent);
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

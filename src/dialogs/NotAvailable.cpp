#include "dialogs/NotAvailable.h"

#include "dialogs/DesktopHandOff.h"
#include "dialogs/MessageBoxes.h"
#include "settings/Services.h"
#include "settings/Translation.h"

#include <QUrl>

QString notAvailableText()
{
    return translateText("This function is not available in this version.");
}

void showNotAvailable(const QString& function, CAppSettings* settings, QWidget* parent)
{
    showInfoMessage(function, notAvailableText(), settings, parent);
}

bool requireService(Service service, CAppSettings* settings, QWidget* parent)
{
    if (!serviceAddress(service).isEmpty())
        return true;
    showInfoMessage(translateText("Information"), serviceNotConfiguredText(), settings, parent);
    return false;
}

void openServicePage(Service page, CAppSettings* settings, QWidget* parent)
{
    if (requireService(page, settings, parent))
        openOnDesktop(QUrl(serviceAddress(page)), settings, parent);
}

NotAvailableWindow::NotAvailableWindow(const QString& function, CAppSettings* settings, QWidget* parent)
    : DialogWindow(parent), m_settings(settings)
{
    setWindowTitle(function);
}

int NotAvailableWindow::exec()
{
    showNotAvailable(windowTitle(), m_settings, parentWidget());
    return Rejected;
}

#pragma once

#include "dialogs/DialogWindow.h"

class CAppSettings;
enum class Service;

// Translated.
QString notAvailableText();

// Tells the user that this version does not have a function. The caller translates its name, which is the title.
void showNotAvailable(const QString& function, CAppSettings* settings, QWidget* parent);

// Whether the service has an address. When it has none, the user is told so.
[[nodiscard]] bool requireService(Service service, CAppSettings* settings, QWidget* parent);

// Opens the page in the browser, if requireService() lets it.
void openServicePage(Service page, CAppSettings* settings, QWidget* parent);

// The base of a window that this version does not have: exec() shows that message in its place and returns Rejected.
class NotAvailableWindow : public DialogWindow
{
public:
    NotAvailableWindow(const QString& function, CAppSettings* settings, QWidget* parent);

    int exec() override;

private:
    CAppSettings* m_settings;
};

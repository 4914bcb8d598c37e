#pragma once

class CAppSettings;
class QUrl;
class QWidget;

// Hands a file, a folder or an address to the user's own programs. When the desktop cannot take it, the user is told
// so, with the path or the address, so that they can open it themselves. True when it was handed over.
bool openOnDesktop(const QUrl& url, CAppSettings* settings, QWidget* parent);

#pragma once

class CAppSettings;
class QUrl;
class QWidget;

// Hands a file, a folder or an address to the user's own programs. When the desktop cannot take it, the user is told
// so, with the path or the address, so that they can open it themselves. True when it was handed over.
//
// Where the desktop's opener (xdg-open) exists, it is started and watched: its start only says that it is looking for
// a program, and its exit status says whether it found one. An opener that is still running after a few seconds has
// started the program and counts as handed over. Events are processed meanwhile.
bool openOnDesktop(const QUrl& url, CAppSettings* settings, QWidget* parent);

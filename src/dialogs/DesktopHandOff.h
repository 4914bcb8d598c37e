#pragma once

#include <QList>

class CAppSettings;
class QString;
class QUrl;
class QWidget;

// Hands a file, a folder or an address to the user's own programs, and returns at once. When the desktop cannot take
// it, the user is told so later, with the path or the address, so that they can open it themselves; a window that has
// closed meanwhile is told nothing, and the refusal is only logged. `settings` must live as long as `parent`, or as
// long as the program without one.
//
// Where the desktop's opener (xdg-open) exists, it is started and watched: its start only says that it is looking for
// a program, and its exit status says whether it found one. An opener that is still running after a few seconds has
// started the program and counts as handed over; it is let go, never ended, and a failure that it reports later is
// only logged. Nothing that it starts shares a pipe or any other descriptor with this program but its standard three.
void openOnDesktop(const QUrl& url, CAppSettings* settings, QWidget* parent);

// The same for a file that a command has just written: a refusal says first that it was written, under `written`
// (translated, as "The PDF was written:"), and where.
void openWrittenFile(const QString& path, const QString& written, CAppSettings* settings, QWidget* parent);

// Hands the addresses over one after another, each once the one before has been handed over. The first that the
// desktop refuses is told, and the rest are left, so that the user is told once.
void openOnDesktop(const QList<QUrl>& urls, CAppSettings* settings, QWidget* parent);

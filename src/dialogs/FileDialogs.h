#pragma once

#include <QStringList>

class QDialog;
class QWidget;

// Runs one of Qt's own dialogs above the owner's window, and says whether it was accepted. The dialog must have no
// parent: the style sheets that it would inherit make its controls overlap.
[[nodiscard]] bool runUnstyled(QDialog& dialog, const QWidget* owner);

// Use these instead of QFileDialog's static functions. A dialog with a parent widget inherits that widget's style
// sheets, whose transparent backgrounds turn Qt's own file dialog black.

// Both are empty when cancelled.
[[nodiscard]] QString askOpenFileName(QWidget* parent, const QString& title, const QString& start,
                                      const QString& filter);
[[nodiscard]] QStringList askOpenFileNames(QWidget* parent, const QString& title, const QString& start,
                                           const QString& filter);

// Asks where to save a file; empty when cancelled. A name without a suffix gets `suffix` (given without the dot), or
// that of another filter which the user picks, before the dialog asks about replacing a file.
[[nodiscard]] QString askSaveFileName(QWidget* parent, const QString& title, const QString& start,
                                      const QString& filter, const QString& suffix);

// Asks for a path and returns it as typed, for a caller that decides by itself what would be replaced.
[[nodiscard]] QString askNewFileName(QWidget* parent, const QString& title, const QString& start,
                                     const QString& filter);

// Asks for a folder that exists; empty when cancelled.
[[nodiscard]] QString askFolder(QWidget* parent, const QString& title, const QString& start);

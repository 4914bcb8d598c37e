#pragma once

#include <QString>

class CAppSettings;
class QWidget;

// Long work on whole folders. Given settings, each shows a modal progress window; neither shows a message. Both stop at
// the first entry that fails.

// Makes `target` a copy of `source`, removing what it held; a missing source counts as empty. A folder copied onto
// itself is left alone, and folders that lie one inside the other are refused.
[[nodiscard]] bool copyFolderWithProgress(const QString& source, const QString& target,
                                          CAppSettings* settings = nullptr, QWidget* parent = nullptr);

// True when the folder is gone, also when there was none; false for a file. Symbolic links are never followed.
bool removeFolderWithProgress(const QString& folder, CAppSettings* settings = nullptr, QWidget* parent = nullptr);

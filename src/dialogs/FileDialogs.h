#pragma once

#include <QString>

class QWidget;

// Asks where to save a file; empty when cancelled. A name without a suffix gets `suffix` (given without the dot)
// before the dialog asks about replacing a file.
[[nodiscard]] QString askSaveFileName(QWidget* parent, const QString& title, const QString& start,
                                      const QString& filter, const QString& suffix);

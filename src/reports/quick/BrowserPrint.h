#pragma once

#include "reports/ReportProgress.h"

#include <QString>
#include <QVector>

struct FileFailure;

// Items are printed by the user's browser, from one file that holds their preview pages and opens the print dialog.

// Which of the pages keep their viewport declaration.
enum class Viewports { All, LastOnly };

// The same for every run. Its folder may not exist yet.
[[nodiscard]] QString browserPrintPath();

// Writes that file, whole or not at all; `failure`, if given, says why not. `pageOf` gives the preview page of a
// record.
[[nodiscard]] bool writeBrowserPrint(const QVector<int>& records, const std::function<QString(int record)>& pageOf,
                                     Viewports viewports, const ReportProgress& progress,
                                     FileFailure* failure = nullptr);

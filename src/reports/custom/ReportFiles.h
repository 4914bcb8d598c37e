#pragma once

#include "designer/file/LayoutFile.h"

#include <QList>

// The report layouts of a database lie in its images folder. A `folder` ends in "/".

// Whether the file begins like a layout that this program can read; only then is the entry filled.
[[nodiscard]] bool readReportHeader(const QString& path, sDBFile& entry, const CAppSettings* settings);

// Those files of the folder, by file name, with numbers in their natural order.
[[nodiscard]] QList<sDBFile> listReportFiles(const QString& folder, const CAppSettings* settings);

// The first of "report1.kzr", "report2.kzr" and so on that the folder does not have.
[[nodiscard]] QString firstFreeReportName(const QString& folder, const QString& stem = QStringLiteral("report"));

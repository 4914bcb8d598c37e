#pragma once

#include "reports/ReportProgress.h"

#include "platform/AtomicFile.h"

#include <QStringList>

struct ItemTable;

struct SiteResult {
    bool written = false; // the index and the run were finished
    QStringList missing;  // the pages and pictures that could not be written, relative to the site's folder
    FileFailure failure;  // why the index or the folders could not be written; no path when it was cancelled
};

// Writes a web site that can be moved as a whole: "index.html" with the table, and in "items" a page per row, made
// from the item preview's page template, with its pictures. Files of the same names are replaced, and nothing is ever
// deleted, but for the pages' folder of a site that could not be written, when the run made it. The names are the
// site's own: a link or a file with a second name at one gives way to a fresh file or folder, so nothing outside
// `folder` is written. A page or picture that cannot be written does not stop the run.
[[nodiscard]] SiteResult writeSite(const QString& folder, const ItemTable& table, const QString& pageTemplate,
                                   const ReportProgress& progress);

#pragma once

#include "reports/ReportProgress.h"

class QString;
struct ItemTable;

// Writes a web site that can be moved as a whole: "index.html" with the table, and in "items" a page per row, made
// from the item preview's page template, with its pictures. Files of the same names are replaced, and nothing is ever
// deleted. A page or picture that cannot be written does not stop the run, but makes the result false.
[[nodiscard]] bool writeSite(const QString& folder, const ItemTable& table, const QString& pageTemplate,
                             const ReportProgress& progress);

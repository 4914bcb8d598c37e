#pragma once

#include "reports/ReportProgress.h"

#include <QList>

class QPagedPaintDevice;
struct FileFailure;
struct ItemTable;

// Prints the table on numbered pages, each with the header row. Only one row at a time is held in memory. False when
// the device fails, and when `progress` stops the run. A thumbnail whose picture is not the collection's own is left
// out; `heldBack`, if given, gets each such picture with why.
[[nodiscard]] bool printItemTable(QPagedPaintDevice& device, const ItemTable& table, const ReportProgress& progress,
                                  QList<FileFailure>* heldBack = nullptr);

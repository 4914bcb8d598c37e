#pragma once

#include "reports/ReportProgress.h"

class QPagedPaintDevice;
struct ItemTable;

// Prints the table on numbered pages, each with the header row. Only one row at a time is held in memory. False when
// the device fails, and when `progress` stops the run.
[[nodiscard]] bool printItemTable(QPagedPaintDevice& device, const ItemTable& table, const ReportProgress& progress);

#pragma once

#include "reports/Printing.h"

#include <QPageLayout>
#include <QRect>
#include <QVector>

#include <functional>

struct FileFailure;
class LostBarcodes;
class QPagedPaintDevice;
class ReportDocument;

// That of the layout's current page, so that a report laid out on Letter is not printed on A4.
[[nodiscard]] Paper paperOf(const ReportDocument& report);

// Where a sheet lies on the paper, in the device's dots from the paper's corner: on whole dots within the margins.
[[nodiscard]] QRect sheetOnWholeDots(const QPageLayout& layout, int dotsPerInch);

// How a sheet is handed to the device, which stores it in the file or sends it on to the printer.
enum class SheetStore {
    // As a photograph, which is quick and small, with the bar codes laid over it without loss, so that what was drawn
    // in whole dots is drawn so again.
    CodesWithoutLoss,
    // All as a photograph, which blurs the edges of the bars: only to measure what the codes cost.
    Lossy,
};

// Prints the records through the layout, each page scaled to the device's paper. `progress`, if given, is told before
// each sheet how many records are done with it; by false it makes that sheet the last. `lost`, if given, is told each
// bar code that is left out. A picture that is not the collection's own is left out as well; `heldBack`, if given,
// gets each such picture with why. False when the device fails.
[[nodiscard]] bool printSheets(QPagedPaintDevice& device, ReportDocument& report, const QVector<int>& records,
                               const std::function<bool(int recordsDone)>& progress = {}, LostBarcodes* lost = nullptr,
                               QList<FileFailure>* heldBack = nullptr, SheetStore store = SheetStore::CodesWithoutLoss);

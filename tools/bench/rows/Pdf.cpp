#include "bench/Bench.h"
#include "bench/Memory.h"

#include "designer/ReportDocument.h"
#include "reports/Printing.h"
#include "reports/custom/SheetPrinting.h"

#include <numeric>

namespace {

constexpr int kFewSheets = 50; // enough to fill the cache of bar codes
constexpr int kManySheets = 500;
constexpr int kToleratedMegabytes = 5;

// One item to the sheet: a line for each field, and the title as a QR Code.
void layOut(ReportDocument& report)
{
    const sDocument& doc = report.dataFile->doc;
    CREPage& page = *report.currentPage;
    for (int field = 0; field < doc.fieldCount(); ++field)
        page.placeItem(CREPageItem::FieldText, {40, 40.0 + 45 * field}, {560, 40})->fieldKey = doc.fieldKey(field);
    page.placeItem(CREPageItem::Barcode, {640, 40}, {160, 160})->fieldKey = doc.fieldKey(doc.titleFieldIndex);
}

// The megabytes that the run took at its peak.
int measureRun(Bench& bench, ReportDocument& report, int sheets)
{
    QVector<int> records(qMin(sheets, bench.data.doc.recordCount()));
    std::iota(records.begin(), records.end(), 0);
    const QPageLayout paper(QPageSize(QPageSize::A4), QPageLayout::Portrait, {});

    forgetFreedMemory();
    const int before = residentMegabytes();
    const double seconds = Bench::secondsOf([&] {
        if (!writePdf(bench.scratchFolder + "report.pdf", paper, {},
                      [&](QPagedPaintDevice& device) { return printSheets(device, report, records); }))
            bench.fail("The PDF file was not written");
    });
    const int megabytes = peakMegabytes() - before;
    bench.report(QStringLiteral("PDF of %1 sheets, peak +%2 MB").arg(records.size()).arg(megabytes), seconds);
    return megabytes;
}

const BenchRow row("pdf", 80, [](Bench& bench) {
    ReportDocument report(&bench.data, &bench.settings);
    layOut(report);
    const int few = measureRun(bench, report, kFewSheets);
    if (measureRun(bench, report, kManySheets) > few + kToleratedMegabytes)
        bench.fail("The memory of a PDF run grows with its sheets");
});

} // namespace

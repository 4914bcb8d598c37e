#include "bench/Bench.h"
#include "bench/Memory.h"

#include "designer/ReportDocument.h"
#include "reports/Printing.h"
#include "reports/custom/SheetPrinting.h"
#include "reports/wizard/WizardLayout.h"

#include <QFileInfo>

#include <numeric>

namespace {

constexpr int kFewSheets = 50; // enough to fill the cache of bar codes
constexpr int kManySheets = 500;
constexpr int kToleratedMegabytes = 5;
constexpr double kLimitOfLossy = 1.3; // times the time of the same sheets all lossy

// One item to the sheet: a line for each field, and the title as a QR Code.
void layOut(ReportDocument& report)
{
    const sDocument& doc = report.dataFile->doc;
    CREPage& page = *report.currentPage;
    for (int field = 0; field < doc.fieldCount(); ++field)
        page.placeItem(CREPageItem::FieldText, {40, 40.0 + 45 * field}, {560, 40})->fieldKey = doc.fieldKey(field);
    page.placeItem(CREPageItem::Barcode, {640, 40}, {160, 160})->fieldKey = doc.fieldKey(doc.titleFieldIndex);
}

// Labels of the cards wizard, ten to the sheet: the title and the year over a Code 128 of the price.
void layOutLabels(ReportDocument& report)
{
    WizardChoices labels;
    labels.mode = WizardMode::Cards;
    labels.fields = {report.dataFile->doc.titleFieldIndex, report.dataFile->fieldIndexByKey(QStringLiteral("year"))};
    layOutWizardReport(report, labels);
    CREPage& label = *report.blockPages.front();
    CREPageItem* code = label.placeItem(CREPageItem::Barcode, {10, label.pageSize.height() - 70}, {370, 60});
    code->fieldKey = QStringLiteral("price");
    code->barcodeType = BarcodeType::Code128;
}

struct Run {
    double seconds = 0;
    int megabytes = 0; // at its peak
};

Run measureRun(Bench& bench, ReportDocument& report, int recordCount, SheetStore store, const QString& what)
{
    QVector<int> records(qMin(recordCount, bench.data.doc.recordCount()));
    std::iota(records.begin(), records.end(), 0);
    const QPageLayout paper(QPageSize(QPageSize::A4), QPageLayout::Portrait, {});
    const QString path = bench.scratchFolder + "report.pdf";

    forgetFreedMemory();
    const int before = residentMegabytes();
    LostBarcodes lost;
    Run run;
    run.seconds = Bench::secondsOf([&] {
        if (!writePdf(path, paper, {}, [&](QPagedPaintDevice& device) {
                return printSheets(device, report, records, {}, &lost, nullptr, store);
            }))
            bench.fail("The PDF file was not written");
    });
    run.megabytes = peakMegabytes() - before;
    const QString how = store == SheetStore::Lossy ? QStringLiteral(" all lossy") : QString();
    const double fileMegabytes = double(QFileInfo(path).size()) / (1 << 20);
    bench.report(QStringLiteral("PDF of %1%2, %3 MB, peak +%4 MB")
                     .arg(what.arg(records.size()), how)
                     .arg(fileMegabytes, 0, 'f', 1)
                     .arg(run.megabytes),
                 run.seconds);
    if (!lost.lines().isEmpty())
        bench.fail(QStringLiteral("%1 bar codes were left out").arg(lost.lines().size()));
    return run;
}

// The codes laid over the sheet without loss, against the same sheets stored as they were before, all lossy: one
// after the other, as the machine's speed drifts.
Run measureAgainstLossy(Bench& bench, ReportDocument& report, int records, const QString& what)
{
    const Run lossy = measureRun(bench, report, records, SheetStore::Lossy, what);
    const Run run = measureRun(bench, report, records, SheetStore::CodesWithoutLoss, what);
    bench.reportRatio(QStringLiteral("  codes without loss, in all lossy"), run.seconds / lossy.seconds, kLimitOfLossy);
    return run;
}

const BenchRow row("pdf", 80, [](Bench& bench) {
    ReportDocument report(&bench.data, &bench.settings);
    layOut(report);
    const QString sheets = QStringLiteral("%1 sheets");
    const int few = measureAgainstLossy(bench, report, kFewSheets, sheets).megabytes;
    if (measureAgainstLossy(bench, report, kManySheets, sheets).megabytes > few + kToleratedMegabytes)
        bench.fail("The memory of a PDF run grows with its sheets");

    ReportDocument labels(&bench.data, &bench.settings);
    layOutLabels(labels);
    measureAgainstLossy(bench, labels, kManySheets * 10, QStringLiteral("%1 labels"));
});

} // namespace

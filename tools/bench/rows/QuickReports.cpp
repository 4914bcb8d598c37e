#include "bench/Bench.h"
#include "bench/Memory.h"

#include "reports/Printing.h"
#include "reports/quick/ItemTable.h"
#include "reports/quick/ListReport.h"
#include "reports/quick/SiteReport.h"
#include "views/preview/PreviewTemplate.h"

#include <numeric>

namespace {

// The goals are for a tenth of the collection: 10,000 items in the floor of 100,000.
constexpr int kShareOfItems = 10;
constexpr double kSiteLimit = 5;
constexpr double kListLimit = 25;
constexpr int kListMegabytes = 300;

const ReportProgress kUnwatched = [](double) { return true; };

// With all columns.
ItemTable tableOf(const CDataFile& data)
{
    ItemTable table{&data, {}, QVector<int>(data.doc.recordCount() / kShareOfItems)};
    std::iota(table.records.begin(), table.records.end(), 0);
    for (const sGridColumn& column : data.viewState.gridColumns)
        table.columns.append({column.caption, column.fieldIndex, column.type == FIELD_ICON});
    return table;
}

void measureSite(Bench& bench)
{
    CDataFile& data = bench.data;
    data.ensureDefaultLayout();
    data.reloadLayouts();
    const QString pageTemplate = loadPageTemplate(data, data.layoutList.first(), bench.settings).html;
    const ItemTable table = tableOf(data);
    bench.measure(QStringLiteral("HTML site of %1 items").arg(table.records.size()), kSiteLimit, [&] {
        if (const SiteResult site = writeSite(bench.scratchFolder + "site", table, pageTemplate, kUnwatched);
            !site.written || !site.missing.isEmpty())
            bench.fail("The site was not written");
    });
}

void measureList(Bench& bench)
{
    const ItemTable table = tableOf(bench.data);
    const QPageLayout paper(QPageSize(QPageSize::A4), QPageLayout::Landscape, {});

    forgetFreedMemory();
    const int before = residentMegabytes();
    const double seconds = Bench::secondsOf([&] {
        if (!writePdf(bench.scratchFolder + "list.pdf", paper, {},
                      [&](QPagedPaintDevice& device) { return printItemTable(device, table, kUnwatched); }))
            bench.fail("The PDF list was not written");
    });
    const int megabytes = peakMegabytes() - before;
    bench.report(QStringLiteral("PDF list of %1 items, +%2 MB").arg(table.records.size()).arg(megabytes), seconds,
                 kListLimit);
    if (megabytes > kListMegabytes)
        bench.fail("The PDF list takes too much memory");
}

const BenchRow siteRow("site", 81, measureSite);
const BenchRow listRow("pdf-list", 82, measureList);

} // namespace

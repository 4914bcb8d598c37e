#include "bench/Bench.h"
#include "bench/Memory.h"

#include "platform/AtomicFile.h"
#include "platform/ChosenFolder.h"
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

// A site writes each of its pictures through the folder that it holds, so that no link leads a write elsewhere: beside
// writing them by their paths, as before, into folders that nothing has made links of. Each way runs twice, in turn,
// and the quicker run counts, since the second write of a name rewrites the file that the first made.
void measureSitePictures(Bench& bench)
{
    constexpr int kPictures = 10'000;
    constexpr int kPictureBytes = 16 * 1024;
    constexpr int kRuns = 2;
    const QByteArray picture(kPictureBytes, 'p');
    const QString name = QStringLiteral("items/images/img%1.jpg");
    const QString byPath = bench.scratchFolder + "pictures-by-path/";
    QDir().mkpath(byPath + "items/images");
    bool written = true;
    double pathSeconds = 0;
    double heldSeconds = 0;
    for (int run = 0; run < kRuns; ++run) {
        const double path = Bench::secondsOf([&] {
            for (int i = 0; i < kPictures; ++i)
                written = writeDisposableFile(byPath + name.arg(i), picture) && written;
        });
        const double held = Bench::secondsOf([&] {
            ChosenFolder site(bench.scratchFolder + "pictures-held");
            for (int i = 0; i < kPictures; ++i)
                written = site.writeFile(name.arg(i), picture) && written;
        });
        pathSeconds = run == 0 ? path : std::min(pathSeconds, path);
        heldSeconds = run == 0 ? held : std::min(heldSeconds, held);
    }
    if (!written)
        bench.fail("A picture of the site was not written");
    bench.report(QStringLiteral("%1 pictures of a site, by path as before").arg(kPictures), pathSeconds);
    bench.report(QStringLiteral("%1 pictures of a site, through the held folder").arg(kPictures), heldSeconds);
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
const BenchRow sitePicturesRow("site-pictures", 81, measureSitePictures);
const BenchRow listRow("pdf-list", 82, measureList);

} // namespace

#include "bench/Bench.h"

#include "views/preview/ItemPage.h"
#include "views/preview/PreviewTemplate.h"

namespace {

constexpr int kItemsShown = 200;

// All that the program does for an item up to the web engine, which is given nothing but the page.
void preview(Bench& bench)
{
    CDataFile& data = bench.data;
    if (data.isEmpty())
        return;
    data.ensureDefaultLayout();
    data.reloadLayouts();

    const QString pageTemplate = loadPageTemplate(data, data.layoutList.first(), bench.settings).html;
    const double seconds = Bench::secondsOf([&] {
        for (qint64 i = 0; i < kItemsShown; ++i) {
            const slinedata* record = data.doc.recordAt(int(i * data.doc.recordCount() / kItemsShown));
            if (itemPageHtml(pageTemplate, data, *record).isEmpty())
                return bench.fail("An item has no page");
        }
    });
    bench.report(QStringLiteral("showing one item, %1 times").arg(kItemsShown), seconds);
}

const BenchRow row("preview", 60, preview);

} // namespace

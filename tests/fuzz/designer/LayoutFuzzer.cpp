// Any bytes are refused or read. What was read can be shown in the editor, printed, saved and read again.

#include "designer/Pagination.h"
#include "designer/file/LayoutFile.h"
#include "fuzz/Fuzzer.h"
#include "support/database/TestCollection.h"
#include "support/designer/TestLayouts.h"

#include <QPainter>

namespace {

TestCollection& collection()
{
    static TestCollection* const coins = [] {
        auto* made = new TestCollection;
        made->addPicture(made->addFullItem("Penny"));
        made->addFullItem("Crown");
        return made;
    }();
    return *coins;
}

void draw(const CREPage& page, const CDrawMode& mode)
{
    QImage image(64, 64, QImage::Format_RGB32);
    QPainter painter(&image);
    page.draw(painter, image.rect(), &mode, page.style, true, false);
    CREPage::drawSelections(painter, page.style, page.selectedItems(true));
}

} // namespace

QList<QByteArray> fuzzSeeds()
{
    ReportDocument report(&collection().data, nullptr);
    buildSampleLayout(report);
    QList<QByteArray> seeds{report.saveBytes().value()};

    // Small ones, in which a random change is likely to hit a value that matters.
    for (int kind = CREPageItem::Image; kind <= CREPageItem::Barcode; ++kind) {
        report.newReport();
        report.currentPage->setPageSize({800, 20});
        CREPageItem* item = addItemTo(report.currentPage, CREPageItem::ItemKind(kind), "title", {0, 0, 100, 18});
        if (kind == CREPageItem::Block)
            item->bindToBlock(report.addBlockPage({100, 18}, "Block"));
        seeds.append(report.saveBytes().value());
    }
    return seeds;
}

void fuzzOne(const QByteArray& input)
{
    TestCollection& coins = collection();
    ReportDocument report(&coins.data, &coins.settings);
    const CREPage* before = report.currentPage;

    sDBFile entry;
    QDataStream head(input);
    const bool hasHead = readLayoutHeader(head, entry, &coins.settings);
    if (!report.loadBytes(input)) {
        if (hasHead && report.currentPage != before)
            qFatal("A damaged layout has replaced the open one");
        return;
    }
    if (!hasHead)
        qFatal("The layout loads, but its head does not");
    if (!report.saveBytes())
        qFatal("The layout loads, but cannot be saved");

    draw(*report.currentPage, report.drawMode);
    CDrawMode output(&coins.data);
    output.outputMode = true;
    paginate(report, {0, 1}, [&](CREPage& page, int) {
        draw(page, output);
        return true;
    });
}

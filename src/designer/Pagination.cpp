#include "designer/Pagination.h"

#include "designer/ReportDocument.h"

namespace {

// Fills the page with the records from `next` on, and returns the place of the first that it left.
int fillSheet(CREPage& page, int sheetNumber, const QVector<int>& records, int next)
{
    page.recordIndex = records[next];
    page.pageNumber = sheetNumber;
    page.fillRecordValues();
    if (page.hasRecordItems())
        ++next;

    for (CREPageItem* block : page.blockItemsInOrder()) {
        if (!block->blockPage)
            continue;
        const bool takesRecord = block->blockPage->hasRecordItems();
        const bool staysEmpty = takesRecord && next == records.size();
        block->pageNumber = sheetNumber;
        block->imageNumber = staysEmpty ? -1 : 0;
        block->recordIndex = takesRecord && !staysEmpty ? records[next++] : records.first();
    }
    return next;
}

} // namespace

void paginate(ReportDocument& report, const QVector<int>& records, const SheetHandler& output)
{
    int next = 0;
    int sheetNumber = 0;
    for (CREPage* page : report.reportPages()) {
        for (int pass = 0; page->repeatCount == 0 || pass < page->repeatCount; ++pass) {
            if (next == records.size())
                return;
            const int first = std::exchange(next, fillSheet(*page, ++sheetNumber, records, next));
            if (!output(*page, next))
                return;
            if (next == first)
                break;
        }
    }
}

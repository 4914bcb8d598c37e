// The commands of the designer's lists of pages and block pages. The selected tile is always the current page.

#include "designer/PaperSizeDlg.h"
#include "designer/window/IconList.h"
#include "designer/window/PagesPanel.h"
#include "designer/window/ReportCreator.h"
#include "settings/Translation.h"

#include <QLineEdit>

namespace {

constexpr QChar kInfinity(0x221E);

void sortLikeTiles(PageList& pages, const CIconList& list)
{
    QList<const CREPage*> order;
    for (const CILItem* tile : list.items())
        order.append(tile->page);
    std::stable_sort(pages.begin(), pages.end(),
                     [&](const auto& a, const auto& b) { return order.indexOf(a.get()) < order.indexOf(b.get()); });
}

} // namespace

void CReportCreator::updatePageLists()
{
    pagesWidget->pageList->clear();
    if (!pageEditor->pageGroups.empty()) {
        for (const auto& page : pageEditor->pageGroups.front()) {
            CILItem* tile = pagesWidget->pageList->addItem(page->title, page.get());
            tile->subtitle = page->repeatCount == 0 ? kInfinity : QString::number(page->repeatCount);
        }
    }
    pagesWidget->blockList->clear();
    for (const auto& block : pageEditor->blockPages)
        pagesWidget->blockList->addItem(block->title, block.get());
    showPage(pageEditor->currentPage);
}

void CReportCreator::showPage(CREPage* page)
{
    pagesWidget->pageList->selectItemByPage(page);
    pagesWidget->blockList->selectItemByPage(page);
    if (page != pageEditor->currentPage) {
        pageEditor->currentPage->updatePreview(false);
        pageEditor->showPage(page);
    }
    updateCommandStates();
}

void CReportCreator::OnPageSelected(CILItem* icon)
{
    if (icon && icon->page)
        showPage(icon->page);
}

void CReportCreator::OnAddPage()
{
    const PageList& pages = pageEditor->pageGroups.front();
    const QString title = translateText("Pages") + ' ' + QString::number(pages.size() + 1);
    pageEditor->showPage(pageEditor->addPage(pages.front()->pageSize, title));
    updatePageLists();
}

void CReportCreator::OnAddBlock()
{
    CPaperSizeDlgWin window(settings, this, CPaperSizeDlg::Variant::Block);
    if (!window.run())
        return;
    pageEditor->showPage(pageEditor->addBlockPage(window.dialog->pageSize(), window.dialog->titleEdit->text()));
    updatePageLists();
}

void CReportCreator::deleteSelectedPage(const CIconList* list)
{
    const CILItem* tile = list->selectedItem();
    if (!tile || !pageEditor->confirmDeletion())
        return;
    pageEditor->deletePage(tile->page);
    updatePageLists();
}

void CReportCreator::OnDelPage()
{
    if (pageEditor->pageGroups.front().size() > 1)
        deleteSelectedPage(pagesWidget->pageList);
}

void CReportCreator::OnDelBlock()
{
    deleteSelectedPage(pagesWidget->blockList);
}

void CReportCreator::OnPageProp()
{
    const CILItem* tile = pagesWidget->pageList->selectedItem();
    if (!tile)
        return;
    CREPage* page = tile->page;
    CPaperSizeDlgWin window(settings, this, CPaperSizeDlg::Variant::Block);
    window.dialog->titleEdit->setText(page->title);
    window.dialog->repeatCount = page->repeatCount;
    window.dialog->showPagesField();
    if (!window.run())
        return;

    page->title = window.dialog->titleEdit->text();
    page->repeatCount = window.dialog->repeatCount;
    pageEditor->OnZoomNormal();
    updatePageLists();
}

void CReportCreator::OnBlockProp()
{
    const CILItem* tile = pagesWidget->blockList->selectedItem();
    if (!tile)
        return;
    CREPage* block = tile->page;
    CPaperSizeDlgWin window(settings, this, CPaperSizeDlg::Variant::Block);
    window.dialog->titleEdit->setText(block->title);
    window.dialog->setPageSize(block->pageSize);
    if (!window.run())
        return;

    block->title = window.dialog->titleEdit->text();
    block->setPageSize(window.dialog->pageSize());
    pageEditor->OnZoomNormal();
    updatePageLists();
}

void CReportCreator::OnListDrop()
{
    sortLikeTiles(pageEditor->pageGroups.front(), *pagesWidget->pageList);
}

void CReportCreator::OnBlockDrop()
{
    sortLikeTiles(pageEditor->blockPages, *pagesWidget->blockList);
}

// Adding, deleting and stacking the items of the page editor.

#include "designer/editor/PageEditor.h"
#include "dialogs/MessageBoxes.h"
#include "settings/Geometry.h"
#include "settings/Translation.h"

#include <QDropEvent>
#include <QMimeData>

namespace {

constexpr int kMaxImageSide = 1024;   // pixels that the layout keeps of a picture
constexpr int kImagesAcrossAPage = 4; // a new picture takes up this part of the page's width or height
constexpr char kItemViewMimeType[] = "application/x-qabstractitemmodeldatalist";

QSize truncated(const QSizeF& size)
{
    return QSize(int(size.width()), int(size.height())).expandedTo({1, 1});
}

QSize fittedInto(const QSize& size, const QSize& box)
{
    return truncated(QSizeF(size) * calcFitScale(size.width(), size.height(), box.width(), box.height()));
}

template <typename List, typename Test>
void eraseIf(List& list, Test test)
{
    list.erase(std::remove_if(list.begin(), list.end(), test), list.end());
}

} // namespace

CReportPE::ItemPlace CReportPE::dropPlace(const QPoint& pos) const
{
    if (!currentPage)
        return {};
    const QPointF point = toPage(pos);
    for (auto frame = currentPage->items.rbegin(); frame != currentPage->items.rend(); ++frame) {
        const CREPageItem* block = (*frame)->holds(CREPageItem::Block) ? (*frame)->content.get() : nullptr;
        if (!block || !block->blockPage || !(*frame)->transform.map((*frame)->outline).contains(point))
            continue;
        // The block page is drawn in the content item's coordinates, inside those of its frame.
        const QPointF inBlock = (block->transform * (*frame)->transform).inverted().map(point);
        if (QRectF(QPointF(), block->blockPage->pageSize).contains(inBlock))
            return {block->blockPage, inBlock};
    }
    return {currentPage, point};
}

CREPageItem* CReportPE::addItem(CREPageItem::ItemKind kind, const ItemPlace& place, const QSize& size)
{
    viewport()->update();
    return place.page->placeItem(kind, place.point, size);
}

CREPageItem* CReportPE::addDataItem(const QString& text, const QPoint& pos, const QSize& objSz)
{
    return addDataItemAt({currentPage, toPage(pos)}, text, objSz);
}

CREPageItem* CReportPE::addDataItemAt(const ItemPlace& place, const QString& text, const QSize& objSz)
{
    qDebug("CREPageItem* CReportPE::addDataItem(QString text, QPoint pos, QSize objSz)");
    if (!place.page)
        return nullptr;
    CREPageItem* item = addItem(CREPageItem::FieldText, place, objSz);
    item->setText(text);
    return item;
}

CREPageItem* CReportPE::addImageItem(const QImage& image, const QPoint& pos)
{
    return addImageItemAt({currentPage, toPage(pos)}, image);
}

CREPageItem* CReportPE::addImageItemAt(const ItemPlace& place, const QImage& image)
{
    if (!place.page || image.isNull())
        return nullptr;
    QImage kept = image;
    if (const int side = qMax(image.width(), image.height()); side > kMaxImageSide) {
        const QSize smaller = truncated(QSizeF(image.size()) * kMaxImageSide / side);
        kept = image.scaled(smaller, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }

    const QSize box = truncated(place.page->pageSize / kImagesAcrossAPage);
    CREPageItem* item = addItem(CREPageItem::Image, place, fittedInto(kept.size(), box));
    item->image = kept;
    return item;
}

CREPageItem* CReportPE::addBlockItem(CREPage* block, const QPoint& pos)
{
    if (!currentPage || !block)
        return nullptr;
    const QSizeF room = currentPage->pageSize - QSizeF(1, 1);
    QSize size = truncated(block->pageSize);
    if (size.width() >= room.width() || size.height() >= room.height())
        size = fittedInto(size, truncated(room));

    viewport()->update();
    return placeBlock(block, toPage(pos), size);
}

CREPageItem* CReportPE::selectedFrame() const
{
    return currentPage ? currentPage->selectedItems().value(0) : nullptr;
}

std::unique_ptr<CREPageItem> CReportPE::takeSelectedFrame()
{
    const CREPageItem* selected = selectedFrame();
    if (!selected)
        return nullptr;
    auto& items = currentPage->items;
    const auto place = std::find_if(items.begin(), items.end(), [&](const auto& i) { return i.get() == selected; });
    std::unique_ptr<CREPageItem> frame = std::move(*place);
    items.erase(place);
    viewport()->update();
    return frame;
}

bool CReportPE::confirmDeletion()
{
    const QString question =
        translateText("Are You sure?") + "\r\n" + translateText("Do You want to delete selected item?");
    return askYesNoQuestion(translateText("Question"), question, settings, window()) == CInfoDlg::Accepted;
}

void CReportPE::deleteSelectedItems()
{
    if (!selectedFrame() || !confirmDeletion())
        return;
    forgetFrames();
    takeSelectedFrame().reset();
    currentPage->renumberBlocks();
    emit selectionChanged();
}

void CReportPE::deletePage(const CREPage* page)
{
    const auto isThePage = [page](const auto& other) { return other.get() == page; };
    if (blockIndexOf(page) >= 0) {
        const auto showsIt = [page](const auto& frame) { return frame->content && frame->content->blockPage == page; };
        for (CREPage* host : reportPages())
            eraseIf(host->items, showsIt);
        eraseIf(blockPages, isThePage);
    } else if (!pageGroups.empty() && pageGroups.front().size() > 1) {
        eraseIf(pageGroups.front(), isThePage);
    }
    showPage(reportPages().value(0));
}

void CReportPE::moveToFrontSelItems()
{
    if (auto frame = takeSelectedFrame())
        currentPage->appendItem(std::move(frame));
}

void CReportPE::moveToBackSelItems()
{
    if (auto frame = takeSelectedFrame())
        currentPage->items.insert(currentPage->items.begin(), std::move(frame));
}

void CReportPE::keyPressEvent(QKeyEvent* event)
{
    if ((event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace) && editMode == EditNone)
        deleteSelectedItems();
    QAbstractScrollArea::keyPressEvent(event);
}

void CReportPE::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasFormat(kItemViewMimeType))
        event->acceptProposedAction();
}

void CReportPE::dragMoveEvent(QDragMoveEvent* event)
{
    event->acceptProposedAction();
}

void CReportPE::dragLeaveEvent(QDragLeaveEvent* event)
{
    event->accept();
}

void CReportPE::dropEvent(QDropEvent* event)
{
    event->acceptProposedAction();
    emit itemDropped(event->pos());
}

// How the designer makes items of what is dropped on the page, and edits their properties.

#include "designer/window/FieldPalette.h"
#include "designer/window/IconList.h"
#include "designer/window/ReportCreator.h"
#include "dialogs/FileDialogs.h"
#include "settings/Translation.h"
#include "support/PictureReading.h"

#include <QGuiApplication>

namespace {

constexpr int kReportFontPoints = 16;
constexpr int kCardFontPoints = 12;
constexpr QSize kCaptionSize(150, 25);

} // namespace

void CReportCreator::OnAddField(QPoint pos)
{
    const PaletteEntry* entry = fieldTree->selectedEntry();
    if (!entry)
        return;
    const CReportPE::ItemPlace place = pageEditor->dropPlace(pos);
    CREPageItem* item = placeEntry(*entry, place);
    // Asked of the system, because no key events arrive during a drag.
    if (entry->isField && QGuiApplication::queryKeyboardModifiers().testFlag(Qt::AltModifier))
        placeCaption(*entry, place);
    if (item && place.page != pageEditor->currentPage)
        showDroppedItem(place.page, item);
}

CREPageItem* CReportCreator::placeEntry(const PaletteEntry& entry, const CReportPE::ItemPlace& place)
{
    CREPageItem* item = entry.kind == CREPageItem::Image ? pageEditor->addImageItemAt(place, askImage())
                                                         : pageEditor->addDataItemAt(place, entry.text, entry.size);
    if (!item)
        return nullptr;
    item->setItemType(entry.kind);
    item->fieldKey = entry.fieldKey;
    item->fixedBinding = entry.fixedBinding;
    item->staticText = entry.staticText;
    item->font.setPointSize(mode == Cards ? kCardFontPoints : kReportFontPoints);
    return item;
}

void CReportCreator::placeCaption(const PaletteEntry& field, const CReportPE::ItemPlace& place)
{
    PaletteEntry caption = field;
    caption.kind = CREPageItem::TextOrVariable;
    caption.size = kCaptionSize;
    caption.fixedBinding = true;
    if (const CREPageItem* item = placeEntry(caption, place)) {
        item->frame->moveBy(0, -kCaptionSize.height());
        place.page->keepItemInside(item->frame);
    }
}

void CReportCreator::showDroppedItem(CREPage* page, CREPageItem* item)
{
    showPage(page);
    page->clearSelection();
    item->frame->setSelected(true);
    pageEditor->viewport()->update();
    OnPageSelectionChanged();
}

QImage CReportCreator::askImage()
{
    const QString filter = translateText("Image Files") + " (*.png *.jpg *.jpeg *.gif *.bmp)";
    const QString path = askOpenFileName(window(), translateText("Open Image"), {}, filter);
    return path.isEmpty() ? QImage() : readBoundedPicture(path);
}

void CReportCreator::OnBlockItemDropped(CILItem* icon, QPoint globalPos)
{
    const QWidget* view = pageEditor->viewport();
    const QPoint pos = view->mapFromGlobal(globalPos);
    const auto isBlock = [this](const CREPage* page) { return pageEditor->blockIndexOf(page) >= 0; };
    if (!icon || !isBlock(icon->page) || isBlock(pageEditor->currentPage) || !view->rect().contains(pos))
        return;
    icon->page->updatePreview(false);
    pageEditor->addBlockItem(icon->page, pos);
    OnPageSelectionChanged(); // a selected block has one more place to choose from
}

void CReportCreator::OnPageSelectionChanged()
{
    const CREPageItem* frame = pageEditor->selectedFrame();
    m_properties = frame && frame->content ? ItemProperties(*frame->content, *pageEditor->currentPage, *fieldTree)
                                           : ItemProperties();
    propertiesWidget->setItems(m_properties.rows());
    updateCommandStates();
}

void CReportCreator::OnPropertyChanged()
{
    m_properties.apply(propertiesWidget->items());
    pageEditor->viewport()->update();
}

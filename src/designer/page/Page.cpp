#include "designer/page/Page.h"

#include "database/DataFile.h"

#include <QDate>

#include <algorithm>

namespace {

quint64 nextIdentity()
{
    static quint64 last = 0;
    return ++last;
}

template <typename Test>
QList<CREPageItem*> framesOf(const CREPage& page, Test test)
{
    QList<CREPageItem*> frames;
    for (const auto& item : page.items) {
        if (item->kind == CREPageItem::Frame && test(*item))
            frames.append(item.get());
    }
    return frames;
}

bool showsTitleField(const CREPage& page)
{
    return page.isDefaultCard && page.dataFile->doc.cardViewSettings == QStringList{QStringLiteral("-1")};
}

// The field whose value in the record the item shows, or -1 when it shows none of the record's values: a typed bar
// code, a caption, a variable, or a binding to a field that the database does not have (any more).
int recordFieldOf(const CREPage& page, const CREPageItem& item)
{
    const sDocument& doc = page.dataFile->doc;
    const int field = page.dataFile->fieldIndexByKey(item.fieldKey);
    switch (item.kind) {
    case CREPageItem::FieldText: {
        const int shown = showsTitleField(page) ? doc.titleFieldIndex : field;
        return doc.fieldAt(shown) ? shown : -1;
    }
    case CREPageItem::Barcode:
        return doc.fieldAt(field) ? field : -1;
    case CREPageItem::ImageListField:
        return doc.fieldType(field) == FIELD_IMAGE_LIST ? field : -1;
    default:
        return -1;
    }
}

// Gives the content items of a page the values of one record.
class RecordFiller
{
public:
    RecordFiller(const CREPage& page, const slinedata& record)
        : m_page(page), m_data(*page.dataFile), m_doc(m_data.doc), m_record(record)
    {
    }

    void fill(CREPageItem& item) const
    {
        switch (item.kind) {
        case CREPageItem::FieldText:
            fillValue(item, recordFieldOf(m_page, item));
            break;
        case CREPageItem::Barcode: {
            const int field = recordFieldOf(m_page, item);
            fillValue(item, field);
            item.recordIndex = field >= 0 ? m_page.recordIndex : -1; // by which a code left out is named
            break;
        }
        case CREPageItem::TextOrVariable:
            item.setText(variableText(item, m_data.fieldIndexByKey(item.fieldKey)));
            break;
        case CREPageItem::ImageListField:
            fillImage(item, recordFieldOf(m_page, item));
            break;
        case CREPageItem::IconField:
            item.recordIndex =
                m_doc.fieldType(m_data.fieldIndexByKey(item.fieldKey)) == FIELD_ICON ? m_page.recordIndex : -1;
            item.iconImages = m_page.recordIcons.isEmpty() ? &m_page.defaultIcons : &m_page.recordIcons;
            break;
        default:
            break;
        }
    }

private:
    void fillValue(CREPageItem& item, int field) const
    {
        if (field < 0)
            return;
        item.setText(m_data.getFieldValueText(&m_record, field, true));
        item.textIsHtml = m_doc.fieldType(field) == FIELD_TEXT;
    }

    QString variableText(const CREPageItem& item, int field) const
    {
        if (item.fieldKey == ItemKey::kPageNumber)
            return QString::number(m_page.pageNumber);
        if (item.fieldKey == ItemKey::kDate)
            return QDate::currentDate().toString(m_doc.curSettings.dateFormat);
        if (item.fieldKey == ItemKey::kDatabaseName)
            return m_doc.docName;
        return field >= 0 ? m_doc.docHeader[field].caption : item.text;
    }

    void fillImage(CREPageItem& item, int field) const
    {
        const ImageEntries images = field >= 0 ? m_record.getImageList(field, item.fieldKey) : ImageEntries();
        item.recordImageNumber = images.value(item.imageNumber, {-1, {}}).number;
    }

    const CREPage& m_page;
    const CDataFile& m_data;
    const sDocument& m_doc;
    const slinedata& m_record;
};

} // namespace

CREPage::CREPage(const CStyle* editorStyle, CDataFile* database)
    : dataFile(database), style(editorStyle), defaultIcons{database->noImage}, m_identity(nextIdentity())
{
}

CREPageItem* CREPage::placeItem(CREPageItem::ItemKind kind, const QPointF& topLeft, const QSizeF& size)
{
    auto frame = std::make_unique<CREPageItem>(dataFile);
    frame->setItemType(CREPageItem::Frame);
    frame->rectGeometry = true;
    frame->outline.addRect(QRectF(QPointF(), size));
    frame->setSize(size);
    frame->setContent(std::make_unique<CREPageItem>(dataFile));
    frame->content->setItemType(kind);
    frame->content->setSize(size);

    frame->moveBy(qMin(topLeft.x(), pageSize.width() - size.width() - 1),
                  qMin(topLeft.y(), pageSize.height() - size.height() - 1));
    keepItemInside(frame.get());
    appendItem(std::move(frame));
    return items.back()->content.get();
}

void CREPage::setPageSize(const QSizeF& size)
{
    pageSize = size.expandedTo({1, 1}).boundedTo({kMaxPageSide, kMaxPageSide});
    for (const auto& item : items)
        keepItemInside(item.get());
}

void CREPage::keepItemInside(CREPageItem* item) const
{
    const QRectF rect = item->mappedRect();
    const QPointF step = clampRectToPage(rect, pageSize).topLeft() - rect.topLeft();
    item->moveBy(step.x(), step.y());
}

QList<CREPageItem*> CREPage::itemsAt(const QPointF& point) const
{
    return framesOf(*this,
                    [&](const CREPageItem& frame) { return frame.transform.map(frame.outline).contains(point); });
}

QList<CREPageItem*> CREPage::selectedItems(bool all) const
{
    return framesOf(*this, [all](const CREPageItem& frame) { return all || frame.selected; });
}

QList<CREPageItem*> CREPage::blockItems() const
{
    QList<CREPageItem*> blocks;
    for (const auto& frame : items) {
        if (frame->holds(CREPageItem::Block))
            blocks.append(frame->content.get());
    }
    return blocks;
}

QList<CREPageItem*> CREPage::blockItemsInOrder() const
{
    QList<CREPageItem*> blocks = blockItems();
    std::stable_sort(blocks.begin(), blocks.end(),
                     [](const CREPageItem* a, const CREPageItem* b) { return a->blockOrder < b->blockOrder; });
    return blocks;
}

void CREPage::renumberBlocks()
{
    int order = 0;
    for (CREPageItem* block : blockItemsInOrder())
        block->blockOrder = order++;
}

void CREPage::clearSelection()
{
    for (const auto& item : items)
        item->setSelected(false);
}

void CREPage::fillRecordValues()
{
    const slinedata* record = dataFile->doc.recordAt(recordIndex);
    if (!record)
        return;
    const RecordFiller filler(*this, *record);
    for (const auto& frame : items) {
        if (frame->content)
            filler.fill(*frame->content);
    }
}

bool CREPage::hasRecordItems() const
{
    return std::any_of(items.begin(), items.end(), [this](const auto& frame) {
        return frame->content && recordFieldOf(*this, *frame->content) >= 0;
    });
}

#include "support/designer/TestLayouts.h"

#include "designer/cards/CardLayout.h"
#include "support/database/TestCollection.h"

#include <QPainter>

CREPageItem* addItemTo(CREPage* page, CREPageItem::ItemKind kind, const QString& key, const QRectF& rect)
{
    CREPageItem* item = page->placeItem(kind, rect.topLeft(), rect.size());
    item->fieldKey = key;
    item->setText(key);
    item->staticText = key == ItemKey::kText;
    return item;
}

CREPageItem* addBarcodeTo(CREPage* page, BarcodeType type, const QString& text, const QRectF& rect)
{
    CREPageItem* item = addItemTo(page, CREPageItem::Barcode, {}, rect);
    item->barcodeType = type;
    item->staticText = true;
    item->setText(text);
    return item;
}

CREPageItem* addBlockTo(CREPage* page, CREPage* block, const QPointF& topLeft, int order)
{
    CREPageItem* item = page->placeItem(CREPageItem::Block, topLeft, block->pageSize);
    item->bindToBlock(block);
    item->blockOrder = order;
    return item;
}

void buildSampleLayout(ReportDocument& report)
{
    report.newReport();
    report.reportName = "Sample";

    CREPage* cover = report.currentPage;
    cover->background = {QColor(255, 250, 235), {}, background::Color};
    addItemTo(cover, CREPageItem::TextOrVariable, ItemKey::kDatabaseName, {40, 40, 400, 60})->font.setPointSize(36);
    addItemTo(cover, CREPageItem::TextOrVariable, ItemKey::kDate, {600, 40, 200, 30})->alignment = Qt::AlignRight;
    addItemTo(cover, CREPageItem::Caption, "A caption", {40, 120, 300, 60})->frameOn = 1;
    addItemTo(cover, CREPageItem::Image, ItemKey::kImage, {40, 220, 160, 120})->image =
        TestCollection::plainImage(Qt::darkGreen, {4, 3});
    CREPageItem* shape = addItemTo(cover, CREPageItem::FilledShape, {}, {300, 220, 160, 120});
    shape->outline.addEllipse(QRectF(0, 0, 160, 120));
    shape->color = Qt::yellow;
    CREPageItem* turned = addItemTo(cover, CREPageItem::TextOrVariable, ItemKey::kText, {600, 200, 200, 40});
    turned->setText("Turned by a quarter");
    turned->frame->rotate(90, true);
    turned->frame->fitToRect({600, 200, 40, 200}, true);
    addItemTo(cover, CREPageItem::IconField, "icon", {40, 400, 120, 120});

    CREPage* label = report.addBlockPage({760, 240}, "Label");
    addItemTo(label, CREPageItem::ImageListField, "images", {0, 10, 200, 200});
    addItemTo(label, CREPageItem::FieldText, "title", {220, 10, 340, 30})->font.setBold(true);
    addItemTo(label, CREPageItem::TextOrVariable, "price", {220, 50, 100, 30});
    addItemTo(label, CREPageItem::FieldText, "price", {320, 50, 240, 30})->color = Qt::darkRed;
    addItemTo(label, CREPageItem::FieldText, "notes", {220, 90, 340, 120});
    addItemTo(label, CREPageItem::Barcode, "title", {600, 20, 140, 140});

    CREPage* list = report.addPage(kDefaultPageSize, "List");
    for (int row = 0; row < 4; ++row)
        addBlockTo(list, label, {40, 40.0 + 260 * row}, row);
    addItemTo(list, CREPageItem::TextOrVariable, ItemKey::kPageNumber, {360, 1130, 120, 30})->alignment =
        Qt::AlignHCenter;
}

QByteArray cardTemplate(CDataFile& data, const QString& name)
{
    ReportDocument card(&data, nullptr);
    card.reportName = name;
    buildCardPage(*card.currentPage, defaultCardLayout());
    return card.saveBytes().value_or(QByteArray());
}

QImage pageImage(const CREPage& page, const CDrawMode& mode)
{
    QImage image(page.pageSize.toSize(), QImage::Format_RGB32);
    QPainter painter(&image);
    page.draw(painter, image.rect(), &mode, page.style, true, false);
    painter.end();
    return image;
}

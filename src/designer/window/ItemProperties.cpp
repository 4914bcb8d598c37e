#include "designer/window/ItemProperties.h"

#include "designer/page/Page.h"
#include "designer/window/FieldPalette.h"
#include "settings/Translation.h"

#include <tuple>

namespace {

constexpr int kListedImages = 29;
constexpr int kListedIcons = 3;

QStringList translated(QStringList texts)
{
    for (QString& text : texts)
        text = translateText(text);
    return texts;
}

// In the order of BarcodeType.
QStringList barcodeNames()
{
    return translated({"QR Code", "Codabar", "Code 128", "Code 39", "Code 93", "EAN 13", "EAN 8", "Interleaved 2 of 5",
                       "MSI", "Postnet", "UPC"});
}

QStringList numbersUpTo(int last)
{
    QStringList numbers;
    for (int number = 1; number <= last; ++number)
        numbers.append(QString::number(number));
    return numbers;
}

QString numberCaption(const char* caption)
{
    return translateText(caption) + " #";
}

CPWItem listRow(const QString& caption, const QStringList& values, int index)
{
    CPWItem row(caption, CPWItem::List);
    row.values = values;
    row.index = index;
    return row;
}

// The index is -1 for a key that is not offered.
CPWItem fieldRow(const QVector<FieldChoice>& fields, const QString& key)
{
    CPWItem row = listRow(translateText("Field"), {}, -1);
    for (const FieldChoice& field : fields) {
        if (field.key == key)
            row.index = row.values.size();
        row.values.append(field.caption);
    }
    return row;
}

auto valueOf(const CPWItem& row)
{
    return std::tie(row.text, row.color, row.font, row.alignment, row.index);
}

} // namespace

ItemProperties::ItemProperties(CREPageItem& item, CREPage& page, const FieldPalette& palette)
{
    if (item.fieldKey.startsWith(ItemKey::kText)) {
        addText(item);
        addColor("Color", item.color);
        addFont(item.font, item.text);
        addFrame(item);
    } else if (item.kind == CREPageItem::ImageListField) {
        addChoice(numberCaption("Image"), numbersUpTo(kListedImages), item.imageNumber);
        addAlignment(item.alignment);
        addChoice(translateText("Fit to"), translated({"None", "Width"}), item.fitMode);
    } else if (item.kind == CREPageItem::IconField) {
        addAlignment(item.alignment);
        addChoice(numberCaption("Image"), translated({"All"}) + numbersUpTo(kListedIcons), item.iconChoice);
    } else if (item.kind == CREPageItem::Block) {
        addBlockOrder(item, page);
        addFrame(item);
    } else if (item.kind == CREPageItem::Barcode) {
        addBarcode(item, palette);
        addText(item);
        addColor("Color", item.color);
        addAlignment(item.alignment);
    } else if (item.kind != CREPageItem::Image) {
        addColor("Color", item.color);
        addFont(item.font, {});
        addAlignment(item.alignment);
        addFrame(item);
        if (!item.fixedBinding)
            addField(item, palette);
    }
}

void ItemProperties::apply(const QVector<CPWItem>& edited)
{
    for (int i = 0; i < qMin(edited.size(), m_rows.size()); ++i) {
        if (valueOf(edited[i]) != valueOf(m_rows[i])) {
            m_rows[i] = edited[i];
            m_writers[i](edited[i]);
        }
    }
}

void ItemProperties::add(const CPWItem& row, Writer writer)
{
    m_rows.append(row);
    m_writers.push_back(std::move(writer));
}

void ItemProperties::addText(CREPageItem& item)
{
    CPWItem row(translateText("Text"), CPWItem::Text);
    row.text = item.text;
    add(row, [&item](const CPWItem& edited) { item.setText(edited.text); });
}

void ItemProperties::addColor(const char* caption, QColor& color)
{
    CPWItem row(translateText(caption), CPWItem::Color);
    row.color = color;
    add(row, [&color](const CPWItem& edited) { color = edited.color; });
}

void ItemProperties::addFont(QFont& font, const QString& sample)
{
    CPWItem row(translateText("Font"), CPWItem::Font);
    row.font = font;
    row.text = sample;
    add(row, [&font](const CPWItem& edited) { font = edited.font; });
}

void ItemProperties::addAlignment(int& alignment)
{
    CPWItem row(translateText("Alignement"), CPWItem::Alignment);
    row.alignment = alignment;
    add(row, [&alignment](const CPWItem& edited) { alignment = edited.alignment; });
}

void ItemProperties::addChoice(const QString& caption, const QStringList& values, int& index)
{
    add(listRow(caption, values, index), [&index](const CPWItem& edited) { index = edited.index; });
}

void ItemProperties::addFrame(CREPageItem& item)
{
    addChoice(translateText("Frame"), translated({"None", "Solid"}), item.frameOn);
    addColor("Frame Color", item.frameColor);
}

void ItemProperties::addBlockOrder(CREPageItem& item, CREPage& page)
{
    page.renumberBlocks();
    const CPWItem row = listRow(numberCaption("Order"), numbersUpTo(page.blockItems().size()), item.blockOrder);
    add(row, [&item, &page](const CPWItem& edited) {
        QList<CREPageItem*> blocks = page.blockItemsInOrder();
        blocks.move(blocks.indexOf(&item), qMin(edited.index, blocks.size() - 1));
        for (int order = 0; order < blocks.size(); ++order)
            blocks[order]->blockOrder = order;
    });
}

void ItemProperties::addBarcode(CREPageItem& item, const FieldPalette& palette)
{
    // Without a key the bar code shows its own text.
    const auto fields = QVector<FieldChoice>{{{}, translateText("some text")}} + palette.barcodeFields();
    add(fieldRow(fields, item.fieldKey),
        [&item, fields](const CPWItem& edited) { item.fieldKey = fields.at(edited.index).key; });
    add(listRow(translateText("Bar code"), barcodeNames(), int(item.barcodeType)),
        [&item](const CPWItem& edited) { item.barcodeType = BarcodeType(edited.index); });
}

void ItemProperties::addField(CREPageItem& item, const FieldPalette& palette)
{
    add(fieldRow(palette.textFields(), item.fieldKey), [&item, fields = palette.textFields()](const CPWItem& edited) {
        item.fieldKey = fields.at(edited.index).key;
        item.setText(fields.at(edited.index).caption);
        item.staticText = false;
    });
}

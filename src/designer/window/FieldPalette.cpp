#include "designer/window/FieldPalette.h"

#include "database/DataFile.h"
#include "designer/page/FieldKinds.h"
#include "settings/AppSettings.h"
#include "settings/Translation.h"

#include <QGuiApplication>

namespace {

constexpr QSize kFieldSize(150, 25);
constexpr QSize kPictureFieldSize(120, 120);
constexpr QSize kObjectSize(120, 25);

bool isListed(int type, const sDocument& doc, bool forCards)
{
    switch (type) {
    case FIELD_IMAGE_LIST:
        return !forCards;
    case FIELD_ICON:
        return forCards;
    default:
        return isOfferedAsText(type, doc.isBooksCollection());
    }
}

PaletteEntry variable(const char* caption, const QString& key, const QString& text)
{
    PaletteEntry entry{translateText(caption), CREPageItem::TextOrVariable, key, text, kObjectSize};
    entry.fixedBinding = true;
    return entry;
}

PaletteEntry typedText(const char* caption, CREPageItem::ItemKind kind, const QString& key, const QString& text)
{
    PaletteEntry entry{translateText(caption), kind, key, text, kObjectSize};
    entry.staticText = true;
    return entry;
}

} // namespace

FieldPalette::FieldPalette(const CDataFile& datafile, CAppSettings* settings, bool forCards, QWidget* parent)
    : AweasomeTreeWidget(settings, "CReportCreator", parent)
{
    setHeaderHidden(true);
    setSelectionMode(SingleSelection);
    setDragEnabled(true);
    addFields(datafile, forCards);
    addVariables(forCards);
    addObjects(forCards);
}

QTreeWidgetItem* FieldPalette::addGroup(const char* caption, const char* icon)
{
    auto* group = new QTreeWidgetItem(this, {translateText(caption)});
    group->setIcon(0, QIcon(settings->imagesFolder + icon));
    return group;
}

void FieldPalette::addEntry(QTreeWidgetItem* group, const PaletteEntry& entry)
{
    paletteItems.insert(new QTreeWidgetItem(group, {entry.caption}), entry);
}

void FieldPalette::addFields(const CDataFile& datafile, bool forCards)
{
    QTreeWidgetItem* group = addGroup("Data", "datafield-i.png");
    for (const sFieldDesc& field : datafile.doc.docHeader) {
        if (!isListed(field.type, datafile.doc, forCards))
            continue;
        const CREPageItem::ItemKind kind = itemKindFor(field.type);
        const bool isText = kind == CREPageItem::FieldText;
        PaletteEntry entry{field.caption, kind, field.key, field.caption, isText ? kFieldSize : kPictureFieldSize};
        entry.isField = true;
        addEntry(group, entry);

        if (isText)
            m_textFields.append({field.key, field.caption});
        if (isText && field.type != FIELD_RATING)
            m_barcodeFields.append({field.key, field.caption});
    }
}

void FieldPalette::addVariables(bool forCards)
{
    QTreeWidgetItem* group = addGroup("Variables", "datafieldtitle-i.png");
    if (!forCards)
        addEntry(group, variable("Page number", ItemKey::kPageNumber, translateText("PAGE ") + '#'));
    addEntry(group, variable("Date", ItemKey::kDate, translateText("DATE")));
    addEntry(group, variable("DB Name", ItemKey::kDatabaseName, translateText("DB NAME")));
}

void FieldPalette::addObjects(bool forCards)
{
    QTreeWidgetItem* group = addGroup("Objects", "thumb.png");
    addEntry(group, typedText("Text", CREPageItem::TextOrVariable, ItemKey::kText, QStringLiteral("Text")));
    addEntry(group, {translateText("Image"), CREPageItem::Image, ItemKey::kImage, {}, {}});
    if (!forCards)
        addEntry(group, typedText("Bar Code", CREPageItem::Barcode, {}, translateText("Bar Code")));
}

const PaletteEntry* FieldPalette::selectedEntry() const
{
    const auto found = paletteItems.constFind(selectedItems().value(0));
    return found == paletteItems.constEnd() ? nullptr : &*found;
}

void FieldPalette::startDrag(Qt::DropActions)
{
    // Only ever a copy: a move would take the entry out of the palette.
    if (!QGuiApplication::keyboardModifiers().testFlag(Qt::ShiftModifier))
        AweasomeTreeWidget::startDrag(Qt::CopyAction);
}

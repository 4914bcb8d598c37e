#include "newcollection/CollectionBuilder.h"

#include "database/DataFile.h"
#include "database/images/CollectionIcons.h"
#include "newcollection/types/CollectionTypes.h"
#include "settings/Translation.h"

#include <QRandomGenerator>

namespace {

constexpr int kIdentifierCount = 0x8000;
constexpr int kRowHeight = 64;

struct Page {
    const char* title;
    const char* icon;
};

// A collection has as many of these as its fields use.
constexpr Page kPages[] = {{"Main", "grp1.png"}, {"Item details", "grp2.png"}, {"Add On", "grp3.png"}};

const char* defaultIconName(const sDocument& doc)
{
    if (doc.isStampsCollection())
        return "ctstamp06.png";
    return doc.isBooksCollection() ? "ctbook01.png" : "ctdef.png";
}

// Never null: a database without an icon could not be read again.
QImage defaultIcon(const sDocument& doc, const QString& imagesFolder)
{
    QImage icon(imagesFolder + defaultIconName(doc));
    if (icon.isNull()) {
        icon = QImage(kCollectionIconSize, QImage::Format_RGB32);
        icon.fill(Qt::lightGray);
    }
    return icon;
}

void layDownFields(sDocument& doc, const QString& imagesFolder)
{
    int pageCount = 0;
    for (const FieldRow& row : fieldsOfType(doc.docType)) {
        doc.docHeader.append(row.toField());
        pageCount = std::max(pageCount, row.place.page);
    }
    for (int page = 0; page < pageCount; ++page)
        doc.forms.append({kPages[page].title, QIcon(QPixmap(imagesFolder + kPages[page].icon))});
}

void setDefaultValues(CDataFile& database)
{
    slinedata& defaults = *database.doc.templateRecord;
    database.initRecord(&defaults);
    if (const int index = database.fieldIndexByKey("quantity"); index > 0)
        defaults.setInt(index, 1, FIELD_INTEGER, "quantity");
    if (const int index = database.fieldIndexByKey("stat"); index > 0)
        defaults.setFixedCategory(index, database.doc.docHeader.at(index).values.value(0), "stat");
}

void localizeCategory(slinedata& record, int index, const sFieldDesc& field)
{
    record.setString(index, translateText(record.getString(index, field.type, field.key)), field.type, field.key);
}

} // namespace

void buildCollection(CDataFile& database, int docType, const CollectionIdentity& identity, const QString& imagesFolder)
{
    database.clear();
    sDocument& doc = database.doc;
    doc.docType = docType;
    doc.icon = defaultIcon(doc, imagesFolder);
    doc.titleFieldIndex = 0;
    doc.viewZoom = kRowHeight;
    applyIdentity(doc, identity);
    layDownFields(doc, imagesFolder);
    setDefaultValues(database);
}

void applyIdentity(sDocument& doc, const CollectionIdentity& identity)
{
    doc.docName = identity.name;
    if (!identity.icon.isNull())
        doc.icon = identity.icon;
    doc.imagesForPreview = quint8(identity.imagesForPreview);
    doc.previewQuality = quint8(identity.previewQuality);

    // Backups are matched to databases by the identifier, so a collection must not share its template's.
    const QString previous = doc.cfuid;
    while (doc.cfuid == previous)
        doc.cfuid = QString::number(QRandomGenerator::global()->bounded(kIdentifierCount), 16);
}

void localizeCollection(sDocument& doc)
{
    for (int index = 0; index < doc.fieldCount(); ++index) {
        sFieldDesc& field = doc.docHeader[index];
        field.caption = translateText(field.caption);
        for (QString& value : field.values)
            value = translateText(value);
        if (field.type != FIELD_CATEGORY && field.type != FIELD_FIXED_CATEGORY)
            continue;

        // The defaults too, or new items would start with a value that is no longer in the list.
        localizeCategory(*doc.templateRecord, index, field);
        for (const auto& record : doc.records)
            localizeCategory(*record, index, field);
    }
    doc.dbSettings.insert(DbSetting::kLocalized, "true");
}

#include "structure/FieldCatalogue.h"

#include "database/model/Document.h"
#include "structure/StockChoices.h"
#include "support/WorldNames.h"

namespace {

struct Entry {
    struct Names {
        const char* listed;
        const char* caption = listed;
    };

    Names names;
    const char* key;
    FIELD_TYPE type;
    QStringList values = {};
    int flags = 0;
};

using Entries = QVector<Entry>;

QStringList statuses()
{
    return kStatuses + QStringList{"Sold"};
}

// History stands both among the humanities and among the social sciences.
QStringList subjects()
{
    QStringList values = kSubjects;
    values.insert(values.indexOf("Geography") + 1, "History");
    return values;
}

// clang-format off
Entries generalEntries()
{
    return {
        {{"Manufacturer"}, "manufacturer", FIELD_CATEGORY},
        {{"Publisher"}, "publisher", FIELD_CATEGORY},
        {{"Production date", "Date"}, "date", FIELD_DATE},
        {{"ID or Serial"}, "id", FIELD_STRING},
        {{"Status"}, "stat", FIELD_FIXED_CATEGORY, statuses()},
        {{"BarCode"}, "code", FIELD_STRING},
        {{"Quantity"}, "quantity", FIELD_INTEGER},
        {{"Price"}, "price", FIELD_NUMBER, {}, sFieldDesc::Currency},
        {{"Est.Value"}, "value", FIELD_NUMBER, {}, sFieldDesc::Currency},
        {{"Rating"}, "rating", FIELD_RATING},
        {{"My Rating"}, "myrating", FIELD_RATING},
        {{"Time"}, "time", FIELD_TIME},
        {{"Geo Location"}, "gloc", FIELD_LOCATION},
        {{"Formula"}, "formula", FIELD_FORMULA},
        {{"Media"}, "media", FIELD_CATEGORY,
         {"Poster", "Book", "Magazine", "Paper", "Compact Disk", "Picture", "Photo"}},
        {{"Media (Video/Audio)", "Media"}, "media", FIELD_CATEGORY,
         {"CD", "DV", "DVD", "DVD-RAM", "Film", "HDD", "Hi8", "SVHS", "Tape", "VHS"}},
        {{"Media (Software)", "Media"}, "media", FIELD_CATEGORY, {"Box", "CD/DVD", "Download", "WebStore"}},
        {{"Media (Painting)", "Media"}, "media", FIELD_CATEGORY,
         {"Acrylic", "Enamel", "Fresco", "Gouache", "Hot wax", "Ink", "Oil", "Pastel", "Spray", "Tempra", "Watercolor",
          "Water miscible oil"}},
        {{"Material"}, "material", FIELD_CATEGORY,
         {"Ceramic", "Composite", "Glass", "Metal", "Plastic", "Textile", "Wood"}},
        {{"Material (Toy)", "Material"}, "material", FIELD_CATEGORY,
         {"Ceramic", "Composite", "Fur", "Glass", "Metal", "Plastic", "Plush", "Textile", "Wood"}},
        {{"Material (Printing)", "Material"}, "material", FIELD_CATEGORY,
         {"Paperboard", "Thick paper", "Paper", "Cloth-like", "Plastic"}},
        {{"Format"}, "format", FIELD_CATEGORY},
        {{"Format (Books)", "Format"}, "format", FIELD_CATEGORY, kBookFormats},
        {{"Shape"}, "shape", FIELD_CATEGORY, kShapes},
        {{"Type"}, "type", FIELD_CATEGORY},
        {{"Type (TAGs)", "Type"}, "type", FIELD_TAGS},
        {{"Category"}, "categ", FIELD_CATEGORY},
        {{"Category (TAGs)", "Category"}, "categ", FIELD_TAGS},
        {{"Category (Software)", "Category"}, "categ", FIELD_CATEGORY,
         {"Audio & Multimedia", "Business & Finance", "Communications", "Desktop", "Development", "Education",
          "Games & Entertainment", "Graphic Apps", "Home & Hobby", "Mobile Apps", "Network & Internet",
          "Security & Privacy", "System Utilities"}},
        {{"License Type (Software)", "Type"}, "type", FIELD_CATEGORY,
         {"Commercial", "Freeware", "OpenSource", "Private", "Shareware"}},
        {{"Platforms (Mac/PC)", "Platforms"}, "platform", FIELD_TAGS},
        {{"Platforms (Games)", "Platforms"}, "platform", FIELD_TAGS},
        {{"Genre"}, "genre", FIELD_TAGS},
        {{"Style (Painting)", "Style"}, "style", FIELD_TAGS},
        {{"Genre (Games)", "Genre"}, "genre", FIELD_TAGS},
        {{"Idioms"}, "idioms", FIELD_TAGS},
        {{"Rarity"}, "rarity", FIELD_RATING},
        {{"Date Acquired"}, "adate", FIELD_DATE},
        {{"Condition"}, "condition", FIELD_FIXED_CATEGORY, kConditions},
        {{"Defects"}, "defects", FIELD_STRING},
        {{"Description"}, "descr", FIELD_TEXT},
        {{"Country"}, "country", FIELD_CATEGORY, countryNames()},
        {{"Address"}, "addr", FIELD_STRING},
        {{"Size"}, "size", FIELD_STRING},
        {{"Weight"}, "weight", FIELD_STRING},
        {{"Color"}, "color", FIELD_CATEGORY, kColours},
        {{"Language"}, "lang", FIELD_CATEGORY, languageNames()},
        {{"Notes"}, "notes", FIELD_TEXT},
        {{"Comments"}, "comments", FIELD_TEXT},
        {{"Links"}, "links", FIELD_TEXT},
        {{"Custom field"}, "custom", FIELD_STRING},
    };
}

Entries stampEntries()
{
    return {
        {{"Catalogue"}, "cat", FIELD_CATEGORY, kCatalogues},
        {{"Perforations"}, "perfs", FIELD_CATEGORY},
        {{"Denomination"}, "denom", FIELD_STRING},
        {{"Material"}, "media", FIELD_CATEGORY, kStampMaterials},
        {{"Shape"}, "shape", FIELD_CATEGORY, kShapes},
        {{"Location"}, "loct", FIELD_CATEGORY},
        {{"Watermark"}, "wtm", FIELD_CATEGORY, kWatermarks},
        {{"Category"}, "categ", FIELD_CATEGORY, kStampThemes},
        {{"Condition"}, "condition", FIELD_CATEGORY, kStampGrades},
        {{"Color"}, "color", FIELD_CATEGORY, kColours},
        {{"Qty Iss."}, "qtyi", FIELD_INTEGER},
        {{"Series"}, "series", FIELD_CATEGORY},
        {{"Country"}, "country", FIELD_CATEGORY, countryNames()},
        {{"Production date", "Date"}, "date", FIELD_CATEGORY, yearChoices(1840, 2019)},
        {{"Code"}, "id", FIELD_STRING},
        {{"Status"}, "stat", FIELD_FIXED_CATEGORY, statuses()},
        {{"Quantity"}, "quantity", FIELD_INTEGER},
        {{"Price"}, "price", FIELD_NUMBER, {}, sFieldDesc::Currency},
        {{"Est.Value"}, "value", FIELD_NUMBER, {}, sFieldDesc::Currency},
        {{"My Rating"}, "myrating", FIELD_RATING},
        {{"Time"}, "time", FIELD_TIME},
        {{"Geo Location"}, "gloc", FIELD_LOCATION},
        {{"Formula"}, "formula", FIELD_FORMULA},
        {{"Notes"}, "notes", FIELD_TEXT},
        {{"Comments"}, "comments", FIELD_TEXT},
        {{"Links"}, "links", FIELD_TEXT},
        {{"Custom Field", "Custom field"}, "custom", FIELD_STRING},
    };
}

Entries bookEntries()
{
    return {
        {{"Publisher"}, "publ", FIELD_CATEGORY},
        {{"R.Year"}, "date", FIELD_CATEGORY, yearChoices(1900, 2049)},
        {{"ISBN / ID"}, "id", FIELD_STRING},
        {{"Status"}, "stat", FIELD_FIXED_CATEGORY, statuses()},
        {{"LoC"}, "code1", FIELD_STRING},
        {{"Dewey"}, "code2", FIELD_STRING},
        {{"Quantity"}, "quantity", FIELD_INTEGER},
        {{"Price"}, "price", FIELD_NUMBER, {}, sFieldDesc::Currency},
        {{"Est.Value"}, "value", FIELD_NUMBER, {}, sFieldDesc::Currency},
        {{"Rating"}, "rating", FIELD_RATING},
        {{"My Rating"}, "myrating", FIELD_RATING},
        {{"Time"}, "time", FIELD_TIME},
        {{"Geo Location"}, "gloc", FIELD_LOCATION},
        {{"Formula"}, "formula", FIELD_FORMULA},
        {{"Format"}, "format", FIELD_CATEGORY, kBookFormats},
        {{"Subject"}, "subj", FIELD_CATEGORY, subjects()},
        {{"Genre"}, "genre", FIELD_TAGS},
        {{"Series"}, "series", FIELD_CATEGORY, kBookSeries},
        {{"Volume"}, "vol", FIELD_STRING},
        {{"Location"}, "loc", FIELD_STRING},
        {{"Virtual Location", "Virt.Loc."}, "vloc", FIELD_TEXT},
        {{"Edition"}, "edition", FIELD_STRING},
        {{"Pages"}, "pages", FIELD_INTEGER},
        {{"Language"}, "lang", FIELD_CATEGORY, languageNames()},
        {{"Country"}, "country", FIELD_CATEGORY, countryNames()},
        {{"Paper Size"}, "psize", FIELD_CATEGORY, kPaperSizes},
        {{"Rarity"}, "rar", FIELD_CATEGORY, kRarities},
        {{"Length"}, "length", FIELD_NUMBER},
        {{"Condition"}, "condition", FIELD_CATEGORY, kBookGrades},
        {{"Plot"}, "plot", FIELD_TEXT},
        {{"Notes"}, "notes", FIELD_TEXT},
        {{"Comments"}, "comments", FIELD_TEXT},
        {{"Links"}, "links", FIELD_TEXT},
        {{"Custom Field", "Custom field"}, "custom", FIELD_STRING},
    };
}
// clang-format on

Entries entriesFor(int docType)
{
    if (docType == kStampsDocType)
        return stampEntries();
    return docType == kBooksDocType ? bookEntries() : generalEntries();
}

} // namespace

QVector<sFieldDesc> fieldCatalogue(int docType)
{
    QVector<sFieldDesc> fields;
    for (const Entry& entry : entriesFor(docType)) {
        sFieldDesc field;
        field.title = entry.names.listed;
        field.caption = entry.names.caption;
        field.key = entry.key;
        field.type = entry.type;
        field.values = entry.values;
        field.flags = entry.flags;
        fields.append(field);
    }
    return fields;
}

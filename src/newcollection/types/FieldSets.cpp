#include "newcollection/types/FieldSets.h"

#include "support/WorldNames.h"

namespace {

constexpr int kFirstYear = 1900;
constexpr int kCaptionHeight = 2;
constexpr int kEmptyTemplateFields = 3;

constexpr int packCells(int down, int across)
{
    return down << 8 | across;
}

} // namespace

sFieldDesc FieldRow::toField() const
{
    sFieldDesc field;
    field.key = key;
    field.caption = caption;
    field.type = type;
    field.values = values;
    field.flags = flags;
    field.page = place.page;
    if (place.page != 0) {
        const int captionWidth = place.captionWidth != 0 ? place.captionWidth : place.width;
        field.position = {packCells(place.row, place.column), packCells(place.row + kCaptionHeight, place.column)};
        field.size = {packCells(kCaptionHeight, captionWidth), packCells(place.height, place.width)};
    }
    field.gridOrder = grid.order;
    field.gridWidth = grid.width;
    field.inGrid = grid.inGrid;
    field.aux = grid.aux;
    field.defaultEntryA = preview.zone;
    field.defaultEntryD = preview.order;
    field.defaultEntryB = preview.style;
    return field;
}

// clang-format off
FieldSet stampFields()
{
    return {
        {"title", "Title", FIELD_STRING, {1, 1, 1, 4, 61}, {2, 150, 1, 1}, {ZONE_HEADER, 0, FieldRow::NoCaption}},
        {"thumb", "Thumbnail", FIELD_ICON, {}, {1, 70, 0, 0}},
        {"images", "Images", FIELD_IMAGE_LIST, {1, 48, 1, 16, 80, 40}, {0, 130, 3, 4},
         {ZONE_RIGHT, 30, FieldRow::NoCaption}},
        {"country", "Country", FIELD_CATEGORY, {1, 19, 1, 3, 34}, {0, 60, 1, 3}, {ZONE_LEFT, 3}, countryNames()},
        {"date", "Date", FIELD_CATEGORY, {1, 8, 50, 3, 12}, {4, 60, 1, 2}, {ZONE_LEFT, 4}, yearChoices(kFirstYear, 2011)},
        {"id", "Code", FIELD_STRING, {1, 1, 63, 4, 19}, {5, 120, 1, 6}, {ZONE_HEADER_RIGHT, 1}},
        {"stat", "Status", FIELD_FIXED_CATEGORY, {1, 36, 20, 3, 20}, {0, 100, 1, 6}, {ZONE_LEFT, 11}, kStatuses},
        {"perfs", "Perforations", FIELD_CATEGORY, {1, 14, 60, 3, 10}, {0, 100, 1, 1}, {ZONE_CENTER, 15}},
        {"quantity", "Quantity", FIELD_INTEGER, {1, 8, 1, 3, 9}, {6, 60, 1, 3}, {ZONE_LEFT, 7}},
        {"price", "Price", FIELD_NUMBER, {1, 36, 41, 3, 10}, {0, 60, 1, 3}, {ZONE_LEFT, 8}, {}, sFieldDesc::Currency},
        {"value", "Est.Value", FIELD_NUMBER, {1, 8, 28, 3, 8}, {0, 60, 1, 3}, {ZONE_LEFT, 9}, {}, sFieldDesc::Currency},
        {"denom", "Denomination", FIELD_STRING, {1, 8, 37, 3, 12}, {7, 90, 1, 3}},
        {"cat", "Catalogue", FIELD_CATEGORY, {1, 8, 63, 3, 19}, {8, 100, 1, 6}, {ZONE_LEFT, 2}, kCatalogues},
        {"media", "Material", FIELD_CATEGORY, {1, 24, 38, 3, 21}, {0, 60, 1, 6}, {ZONE_CENTER, 20}, kStampMaterials},
        {"shape", "Shape", FIELD_CATEGORY, {1, 19, 55, 3, 16}, {0, 60, 1, 6}, {ZONE_CENTER, 18}, kShapes},
        {"loct", "Location", FIELD_CATEGORY, {1, 30, 1, 3, 34}, {0, 60, 1, 6}, {ZONE_LEFT, 12}},
        {"series", "Series", FIELD_CATEGORY, {1, 24, 1, 3, 34}, {0, 60, 1, 6}, {ZONE_LEFT, 6}},
        {"wtm", "Watermark", FIELD_CATEGORY, {1, 14, 71, 3, 11}, {0, 60, 1, 6}, {ZONE_CENTER, 19}, kWatermarks},
        {"adate", "Date Acquired", FIELD_DATE, {1, 36, 1, 3, 17}, {0, 60, 1, 6}, {ZONE_CENTER, 22}},
        {"categ", "Category", FIELD_CATEGORY, {1, 14, 1, 3, 34}, {4, 90, 1, 6}, {ZONE_LEFT, 5}, kStampThemes},
        {"condition", "Condition", FIELD_CATEGORY, {1, 8, 11, 3, 16}, {5, 80, 1, 6}, {ZONE_LEFT, 10}, kStampGrades},
        {"color", "Color", FIELD_CATEGORY, {1, 14, 38, 3, 21}, {0, 60, 1, 6}, {ZONE_CENTER, 16}, kColours},
        {"size", "Size", FIELD_STRING, {1, 19, 38, 3, 16}, {0, 60, 1, 6}, {ZONE_CENTER, 17}},
        {"qtyi", "Qty Iss.", FIELD_INTEGER, {1, 19, 72, 3, 10}, {0, 60, 1, 6}, {ZONE_CENTER, 21}},
        {"notes", "Notes", FIELD_STRING, {1, 42, 1, 3, 80}, {0, 60, 1, 6}, {ZONE_LEFT, 24}},
        {"comments", "Comments", FIELD_TEXT, {2, 1, 1, 16, 80}, {0, 60, 3, 1}, {ZONE_LEFT, 25}},
        {"links", "Links", FIELD_TEXT, {2, 20, 1, 8, 80}, {0, 60, 3, 1}, {ZONE_LEFT, 26}},
        {"custom1", "Custom field 1", FIELD_STRING, {2, 31, 1, 3, 80}, {0, 60, 1, 2}, {ZONE_BOTTOM, 41}},
    };
}

FieldSet bookFields()
{
    return {
        {"title", "Title", FIELD_STRING, {1, 1, 1, 4, 80}, {2, 250, 1, 1}, {ZONE_HEADER, 0, FieldRow::NoCaption}},
        {"thumb", "Thumbnail", FIELD_ICON, {}, {1, 70, 0, 0}},
        {"images", "Images", FIELD_IMAGE_LIST, {1, 48, 1, 16, 80, 40}, {0, 130, 3, 4},
         {ZONE_RIGHT, 1, FieldRow::NoCaption}},
        {"publ", "Publisher", FIELD_CATEGORY, {1, 8, 1, 3, 40}, {0, 80, 1, 2}, {ZONE_LEFT, 4}},
        {"date", "R.Year", FIELD_CATEGORY, {1, 8, 43, 3, 18}, {4, 60, 1, 2}, {ZONE_LEFT, 3}, yearChoices(kFirstYear, 2049)},
        {"id", "ISBN / ID", FIELD_STRING, {1, 8, 62, 3, 19}, {0, 80, 1, 6}, {ZONE_CENTER, 15, FieldRow::BoldValueOnly}},
        {"stat", "Status", FIELD_FIXED_CATEGORY, {1, 42, 1, 3, 20}, {0, 100, 1, 6}, {ZONE_BOTTOM, 34}, kStatuses},
        {"code1", "LoC", FIELD_STRING, {1, 14, 62, 3, 19}, {0, 80, 1, 6}, {ZONE_LEFT, 5}},
        {"rating", "Rating", FIELD_RATING, {1, 42, 22, 3, 19}, {7, 65, 1, 5}, {ZONE_CENTER, 16}},
        {"format", "Format", FIELD_CATEGORY, {1, 14, 1, 3, 40}, {5, 80, 1, 6}, {ZONE_LEFT, 7}, kBookFormats},
        {"subj", "Subject", FIELD_TAGS, {1, 20, 66, 21, 15}, {0, 120, 1, 6}, {ZONE_LEFT, 8}, kSubjects},
        {"genre", "Genre", FIELD_TAGS, {1, 20, 43, 21, 22}, {0, 100, 1, 6}, {ZONE_LEFT, 9}, kBookGenres},
        {"series", "Series", FIELD_CATEGORY, {1, 20, 1, 3, 27}, {0, 80, 1, 6}, {ZONE_LEFT, 10}, kBookSeries},
        {"authors", "Authors", FIELD_AUTHORS, {1, 26, 1, 13, 40}, {3, 150, 1, 6},
         {ZONE_LEFT, 2, FieldRow::BoldValueOnly}},
        {"code2", "Dewey", FIELD_STRING, {1, 14, 43, 3, 18}, {0, 80, 1, 6}, {ZONE_LEFT, 6}},
        {"vol", "Volume", FIELD_STRING, {1, 20, 29, 3, 12}, {0, 60, 1, 6}, {ZONE_LEFT, 11}},
        {"loc", "Location", FIELD_STRING, {1, 44, 43, 3, 21}, {0, 80, 1, 6}, {ZONE_LEFT, 12}},
        {"vloc", "Virt.Loc.", FIELD_STRING, {1, 44, 65, 3, 16}, {0, 80, 1, 6}, {ZONE_LEFT, 13}},
        {"edition", "Edition", FIELD_STRING, {2, 0, 50, 3, 31}, {0, 80, 1, 6}, {ZONE_CENTER, 17}},
        {"pages", "Pages", FIELD_INTEGER, {2, 0, 22, 3, 14}, {0, 60, 1, 6}, {ZONE_CENTER, 18}},
        {"lang", "Language", FIELD_CATEGORY, {2, 6, 1, 3, 29}, {0, 65, 1, 6}, {ZONE_CENTER, 19}, languageNames()},
        {"country", "Country", FIELD_CATEGORY, {2, 6, 31, 3, 29}, {0, 80, 1, 3}, {ZONE_CENTER, 20}, countryNames()},
        {"plot", "Plot", FIELD_TEXT, {2, 18, 1, 16, 80}, {0, 80, 3, 1}, {ZONE_BOTTOM, 31}},
        {"notes", "Notes", FIELD_TEXT, {2, 49, 1, 9, 80}, {0, 80, 1, 6}, {ZONE_BOTTOM, 32}},
        {"links", "Links", FIELD_TEXT, {2, 37, 1, 9, 80}, {0, 80, 3, 1}, {ZONE_BOTTOM, 33}},
        {"psize", "Paper Size", FIELD_CATEGORY, {2, 0, 1, 3, 20}, {0, 80, 1, 6}, {ZONE_CENTER, 21}, kPaperSizes},
        {"rar", "Rarity", FIELD_CATEGORY, {2, 6, 61, 3, 20}, {0, 80, 1, 6}, {ZONE_CENTER, 22}, kRarities},
        {"length", "Length", FIELD_NUMBER, {2, 0, 37, 3, 11}, {0, 60, 1, 3}, {ZONE_CENTER, 23}},
        {"condition", "Condition", FIELD_CATEGORY, {2, 12, 1, 3, 24}, {0, 80, 1, 6}, {ZONE_CENTER, 24}, kBookGrades},
        {"price", "Price", FIELD_NUMBER, {2, 12, 27, 3, 16}, {0, 60, 1, 3}, {ZONE_CENTER, 25}, {},
         sFieldDesc::Currency},
        {"value", "Est.Value", FIELD_NUMBER, {2, 12, 45, 3, 16}, {0, 80, 1, 3}, {ZONE_CENTER, 26}, {},
         sFieldDesc::Currency},
        {"quantity", "Quantity", FIELD_INTEGER, {2, 12, 63, 3, 18}, {0, 80, 1, 3}, {ZONE_CENTER, 27}},
        {"custom1", "Custom field 1", FIELD_STRING, {2, 61, 1, 3, 40}, {0, 80, 1, 2},
         {ZONE_BOTTOM, 41, FieldRow::Hidden}},
        {"custom2", "Custom field 2", FIELD_STRING, {2, 61, 42, 3, 39}, {0, 80, 1, 2},
         {ZONE_BOTTOM, 42, FieldRow::Hidden}},
    };
}

FieldSet genericFields()
{
    return {
        {"title", "Title", FIELD_STRING, {1, 1, 1, 4, 80}, {2, 250, 1, 1}, {ZONE_HEADER, 0, FieldRow::NoCaption}},
        {"thumb", "Thumbnail", FIELD_ICON, {}, {1, 60, 0, 0}},
        {"images", "Images", FIELD_IMAGE_LIST, {1, 48, 1, 16, 80, 40}, {0, 130, 2, 4},
         {ZONE_LEFT, 33, FieldRow::NoCaption}},
        {"manufacturer", "Manufacturer", FIELD_CATEGORY, {1, 8, 1, 3, 40}, {3, 120, 1, 2}, {ZONE_CENTER, 1}},
        {"date", "Date", FIELD_DATE, {1, 8, 43, 3, 18}, {4, 60, 1, 2}, {ZONE_CENTER, 2}},
        {"id", "ID or Serial", FIELD_STRING, {1, 8, 62, 3, 18}, {0, 60, 1, 6}, {ZONE_CENTER, 16}},
        {"stat", "Status", FIELD_FIXED_CATEGORY, {1, 14, 1, 3, 18}, {5, 100, 1, 6}, {ZONE_RIGHT, 19},
         kStatuses + QStringList{"Sold"}},
        {"code", "BarCode", FIELD_STRING, {1, 14, 21, 3, 20}, {0, 100, 1, 1}, {ZONE_CENTER, 17}},
        {"quantity", "Quantity", FIELD_INTEGER, {1, 20, 1, 3, 12}, {6, 60, 1, 3}, {ZONE_CENTER, 9}},
        {"price", "Price", FIELD_NUMBER, {1, 20, 14, 3, 13}, {7, 60, 1, 3}, {ZONE_CENTER, 10}, {},
         sFieldDesc::Currency},
        {"value", "Est.Value", FIELD_NUMBER, {1, 20, 28, 3, 13}, {0, 60, 1, 3}, {ZONE_CENTER, 11}, {},
         sFieldDesc::Currency},
        {"rating", "Rating", FIELD_RATING, {1, 14, 43, 3, 18}, {8, 60, 1, 5}, {ZONE_CENTER, 7}},
        {"myrating", "My Rating", FIELD_RATING, {1, 14, 62, 3, 18}, {0, 60, 1, 5}, {ZONE_RIGHT, 18}},
        {"media", "Media", FIELD_CATEGORY, {1, 26, 1, 3, 19}, {0, 60, 1, 6}, {ZONE_CENTER, 4}},
        {"type", "Type", FIELD_TAGS, {1, 31, 1, 14, 20}, {0, 60, 1, 6}, {ZONE_CENTER, 6}},
        {"genre", "Genre", FIELD_TAGS, {1, 26, 22, 19, 19}, {0, 60, 1, 6}, {ZONE_CENTER, 5}},
        {"rarity", "Rarity", FIELD_RATING, {1, 20, 43, 3, 18}, {0, 60, 1, 6}, {ZONE_CENTER, 8}},
        {"adate", "Date Acquired", FIELD_DATE, {1, 32, 43, 3, 18}, {0, 60, 1, 6}, {ZONE_BOTTOM, 20}},
        {"categ", "Category", FIELD_CATEGORY, {1, 26, 43, 3, 37}, {0, 60, 1, 6}, {ZONE_CENTER, 3}},
        {"condition", "Condition", FIELD_FIXED_CATEGORY, {1, 37, 43, 3, 20}, {0, 60, 1, 6}, {ZONE_BOTTOM, 21},
         kConditions},
        {"defects", "Defects", FIELD_STRING, {1, 42, 43, 3, 37}, {0, 60, 1, 6}, {ZONE_BOTTOM, 22}},
        {"descr", "Description", FIELD_TEXT, {2, 1, 1, 16, 80}, {0, 60, 3, 1}, {ZONE_BOTTOM, 23}},
        {"country", "Country", FIELD_CATEGORY, {2, 20, 1, 3, 20}, {0, 60, 1, 3}, {ZONE_CENTER, 12}, countryNames()},
        {"addr", "Address", FIELD_STRING, {2, 20, 22, 3, 59}, {0, 60, 1, 2}, {ZONE_BOTTOM, 24}},
        {"size", "Size", FIELD_STRING, {2, 26, 1, 3, 20}, {0, 60, 1, 6}, {ZONE_CENTER, 13}},
        {"color", "Color", FIELD_CATEGORY, {2, 26, 22, 3, 20}, {0, 60, 1, 6}, {ZONE_CENTER, 14}, kColours},
        {"lang", "Language", FIELD_CATEGORY, {2, 26, 44, 3, 20}, {0, 60, 1, 6}, {ZONE_CENTER, 15}, languageNames()},
        {"notes", "Notes", FIELD_TEXT, {2, 33, 1, 8, 80}, {0, 60, 3, 1}, {ZONE_BOTTOM, 25}},
        {"comments", "Comments", FIELD_TEXT, {2, 44, 1, 8, 80}, {0, 60, 3, 1}, {ZONE_BOTTOM, 26}},
        {"links", "Links", FIELD_TEXT, {2, 55, 1, 8, 80}, {0, 60, 3, 1}, {ZONE_BOTTOM, 27}},
        {"custom1", "Custom field 1", FIELD_STRING, {3, 1, 1, 3, 80}, {0, 60, 1, 2}, {ZONE_BOTTOM, 28}},
        {"custom2", "Custom field 2", FIELD_STRING, {3, 7, 1, 3, 80}, {0, 60, 1, 2}, {ZONE_BOTTOM, 29}},
        {"custom3", "Custom field 3", FIELD_STRING, {3, 13, 1, 3, 80}, {0, 60, 1, 2}, {ZONE_BOTTOM, 30}},
        {"custom4", "Custom field 4", FIELD_STRING, {3, 19, 1, 3, 80}, {0, 60, 1, 2}, {ZONE_BOTTOM, 31}},
        {"custom5", "Custom field 5", FIELD_TEXT, {3, 25, 1, 16, 80}, {0, 60, 3, 2}, {ZONE_BOTTOM, 32}},
    };
}

FieldSet simpleTemplateFields()
{
    return {
        {"title", "Item", FIELD_STRING, {1, 1, 1, 4, 80}, {1, 250, 1, 1}},
        {"thumb", "Thumbnail", FIELD_ICON, {}, {0, 0, 0, 0}},
        {"images", "Images", FIELD_IMAGE_LIST, {1, 48, 1, 16, 80, 40}, {0, 130, 2, 4}},
        {"manufacturer", "Made By", FIELD_CATEGORY, {1, 8, 1, 3, 36}, {2, 120, 1, 2}},
        {"categ", "Make/Model", FIELD_CATEGORY, {1, 8, 40, 3, 40}, {3, 120, 1, 2}},
        {"id", "ID or Serial", FIELD_STRING, {1, 14, 40, 3, 40}, {4, 80, 1, 6}},
        {"stat", "Status", FIELD_FIXED_CATEGORY, {1, 26, 1, 3, 18}, {0, 100, 1, 6}, {}, kStatuses},
        {"type", "Series", FIELD_CATEGORY, {1, 14, 1, 3, 36}, {6, 100, 1, 1}},
        {"quantity", "Quantity", FIELD_INTEGER, {1, 20, 14, 3, 13}, {7, 60, 1, 3}},
        {"price", "Cost", FIELD_NUMBER, {1, 20, 1, 3, 12}, {8, 60, 1, 3}, {}, {}, sFieldDesc::Currency},
        {"notes", "Notes", FIELD_TEXT, {1, 33, 1, 8, 80}, {0, 60, 3, 1}},
    };
}
// clang-format on

FieldSet emptyTemplateFields()
{
    return simpleTemplateFields().mid(0, kEmptyTemplateFields);
}

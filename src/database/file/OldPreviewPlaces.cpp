#include "database/file/OldPreviewPlaces.h"

#include "database/file/FileFormat.h"
#include "database/model/Document.h"
#include "database/model/Layout.h"

namespace {

struct Place {
    const char* key;
    int order;
    LAYOUT_ZONE zone;
};

constexpr Place kBookPlaces[] = {
    {"authors", 2, ZONE_LEFT},      {"date", 3, ZONE_LEFT},       {"publ", 4, ZONE_LEFT},
    {"code1", 5, ZONE_LEFT},        {"code2", 6, ZONE_LEFT},      {"format", 7, ZONE_LEFT},
    {"subj", 8, ZONE_LEFT},         {"genre", 9, ZONE_LEFT},      {"series", 10, ZONE_LEFT},
    {"vol", 11, ZONE_LEFT},         {"loc", 12, ZONE_LEFT},       {"vloc", 13, ZONE_LEFT},
    {"id", 15, ZONE_CENTER},        {"rating", 16, ZONE_CENTER},  {"edition", 17, ZONE_CENTER},
    {"pages", 18, ZONE_CENTER},     {"lang", 19, ZONE_CENTER},    {"country", 20, ZONE_CENTER},
    {"psize", 21, ZONE_CENTER},     {"rar", 22, ZONE_CENTER},     {"length", 23, ZONE_CENTER},
    {"condition", 24, ZONE_CENTER}, {"price", 25, ZONE_CENTER},   {"value", 26, ZONE_CENTER},
    {"quantity", 27, ZONE_CENTER},  {"images", 1, ZONE_RIGHT},    {"title", 0, ZONE_HEADER},
    {"plot", 31, ZONE_BOTTOM},      {"notes", 32, ZONE_BOTTOM},   {"links", 33, ZONE_BOTTOM},
    {"stat", 34, ZONE_BOTTOM},      {"custom1", 41, ZONE_BOTTOM}, {"custom2", 42, ZONE_BOTTOM},
    {"custom3", 43, ZONE_BOTTOM},   {"custom4", 44, ZONE_BOTTOM}, {"custom5", 45, ZONE_BOTTOM},
    {"custom6", 46, ZONE_BOTTOM},   {"custom7", 47, ZONE_BOTTOM}, {"custom8", 48, ZONE_BOTTOM},
    {"custom9", 49, ZONE_BOTTOM}};

constexpr Place kGeneralPlaces[] = {
    {"manufacturer", 1, ZONE_CENTER}, {"date", 2, ZONE_CENTER},      {"categ", 3, ZONE_CENTER},
    {"media", 4, ZONE_CENTER},        {"genre", 5, ZONE_CENTER},     {"type", 6, ZONE_CENTER},
    {"rating", 7, ZONE_CENTER},       {"rarity", 8, ZONE_CENTER},    {"quantity", 9, ZONE_CENTER},
    {"price", 10, ZONE_CENTER},       {"value", 11, ZONE_CENTER},    {"country", 12, ZONE_CENTER},
    {"size", 13, ZONE_CENTER},        {"color", 14, ZONE_CENTER},    {"lang", 15, ZONE_CENTER},
    {"id", 16, ZONE_CENTER},          {"code", 17, ZONE_CENTER},     {"myrating", 18, ZONE_RIGHT},
    {"stat", 19, ZONE_RIGHT},         {"adate", 20, ZONE_BOTTOM},    {"condition", 21, ZONE_BOTTOM},
    {"defects", 22, ZONE_BOTTOM},     {"descr", 23, ZONE_BOTTOM},    {"addr", 24, ZONE_BOTTOM},
    {"notes", 25, ZONE_BOTTOM},       {"comments", 26, ZONE_BOTTOM}, {"links", 27, ZONE_BOTTOM},
    {"custom1", 28, ZONE_BOTTOM},     {"custom2", 29, ZONE_BOTTOM},  {"custom3", 30, ZONE_BOTTOM},
    {"custom4", 31, ZONE_BOTTOM},     {"custom5", 32, ZONE_BOTTOM},  {"custom6", 34, ZONE_BOTTOM},
    {"custom7", 35, ZONE_BOTTOM},     {"custom8", 36, ZONE_BOTTOM},  {"custom9", 37, ZONE_BOTTOM},
    {"images", 33, ZONE_LEFT},        {"title", 0, ZONE_HEADER}};

constexpr Place kStampPlaces[] = {
    {"cat", 2, ZONE_LEFT},        {"country", 3, ZONE_LEFT},    {"date", 4, ZONE_LEFT},
    {"categ", 5, ZONE_LEFT},      {"series", 6, ZONE_LEFT},     {"quantity", 7, ZONE_LEFT},
    {"price", 8, ZONE_LEFT},      {"value", 9, ZONE_LEFT},      {"condition", 10, ZONE_LEFT},
    {"stat", 11, ZONE_LEFT},      {"loct", 12, ZONE_LEFT},      {"notes", 24, ZONE_LEFT},
    {"comments", 25, ZONE_LEFT},  {"links", 26, ZONE_LEFT},     {"perfs", 15, ZONE_CENTER},
    {"color", 16, ZONE_CENTER},   {"size", 17, ZONE_CENTER},    {"shape", 18, ZONE_CENTER},
    {"wtm", 19, ZONE_CENTER},     {"media", 20, ZONE_CENTER},   {"qtyi", 21, ZONE_CENTER},
    {"adate", 22, ZONE_CENTER},   {"images", 30, ZONE_RIGHT},   {"title", 0, ZONE_HEADER},
    {"id", 1, ZONE_HEADER_RIGHT}, {"custom1", 41, ZONE_BOTTOM}, {"custom2", 42, ZONE_BOTTOM},
    {"custom3", 43, ZONE_BOTTOM}, {"custom4", 44, ZONE_BOTTOM}, {"custom5", 45, ZONE_BOTTOM},
    {"custom6", 46, ZONE_BOTTOM}, {"custom7", 47, ZONE_BOTTOM}, {"custom8", 48, ZONE_BOTTOM},
    {"custom9", 49, ZONE_BOTTOM}};

template <size_t Count>
void applyPlaces(sDocument& doc, const Place (&places)[Count])
{
    for (sFieldDesc& field : doc.docHeader) {
        for (const Place& place : places) {
            if (field.key == QLatin1String(place.key)) {
                field.defaultEntryD = place.order;
                field.defaultEntryA = place.zone;
            }
        }
    }
}

} // namespace

void restoreOldPreviewPlaces(sDocument& doc, int version, bool hasOldMagic)
{
    if (doc.isBooksCollection()) {
        if (version < FileFormat::SortAndPreviewStyles)
            applyPlaces(doc, kBookPlaces);
    } else if (version < FileFormat::PreviewPlaces) {
        // With the current magic a stamps collection was one of the general kinds.
        if (doc.isStampsCollection() && hasOldMagic)
            applyPlaces(doc, kStampPlaces);
        else
            applyPlaces(doc, kGeneralPlaces);
    }
}

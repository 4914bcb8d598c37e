#pragma once

#include "designer/file/LayoutFile.h"

#include <QList>

class CDataFile;

// A card template of the database as a list shows it.
struct CardTemplateEntry : sDBFile {
    int index = -1; // in sDocument::cardTemplates; it differs from the row when an earlier one cannot be read
};

// The templates whose header can be read, in their order.
[[nodiscard]] QList<CardTemplateEntry> getThimbSet(const CDataFile* data);

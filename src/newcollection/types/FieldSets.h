#pragma once

#include "database/model/Layout.h"
#include "database/model/Structure.h"
#include "structure/StockChoices.h"

// The fields that the built-in collection types start from. Captions and values, misspelt ones too, are keys of the
// translation table, and items store a tag as its index: neither correct nor sort them.

// One field as a row of a table.
struct FieldRow {
    // Values of sFieldDesc::defaultEntryB.
    enum PreviewStyle : int { Plain = 0, NoCaption = 0x1, Hidden = 0x101, BoldValueOnly = 0x8001 };

    // In cells of 8 pixels. The caption begins at the row and column; the editor, of this height, lies right below.
    struct Place {
        int page = 0; // 0 for a field without an editor
        int row = 0;
        int column = 0;
        int height = 0;
        int width = 0;
        int captionWidth = 0; // 0 for that of the editor
    };
    struct Grid {
        int order;
        int width;
        int inGrid;
        int aux;
    };
    struct Preview {
        LAYOUT_ZONE zone = ZONE_CENTER;
        int order = 100;
        PreviewStyle style = Plain;
    };

    const char* key;
    const char* caption;
    FIELD_TYPE type;
    Place place;
    Grid grid;
    Preview preview = {};
    QStringList values = {};
    int flags = 0;

    [[nodiscard]] sFieldDesc toField() const;
};

using FieldSet = QVector<FieldRow>;

[[nodiscard]] FieldSet stampFields();
[[nodiscard]] FieldSet bookFields();
[[nodiscard]] FieldSet genericFields();
[[nodiscard]] FieldSet simpleTemplateFields();
[[nodiscard]] FieldSet emptyTemplateFields();

// Comics have these in common with books.
// clang-format off
inline const QStringList kBookGenres{
    "Adventure", "Animals", "Autobiography", "Comedy", "Coocking", "Crime", "Epic", "Fantasy", "Fiction", "Health",
    "Horror", "Legal", "Mystery", "Nature", "Poetry", "Psychological", "Reference", "Religious", "Romantic", "School",
    "Science Fiction", "Scientific", "Tales", "Thriller", "Travel", "War"};
// clang-format on

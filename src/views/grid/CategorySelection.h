#pragma once

#include <QString>

// The entry of the category tree that narrows the grid.
struct CategorySelection {
    int fieldIndex = -1; // -1 admits every item
    QString value;       // empty admits the items that have no value

    bool operator==(const CategorySelection& other) const
    {
        return fieldIndex == other.fieldIndex && value == other.value;
    }
    bool operator!=(const CategorySelection& other) const { return !(*this == other); }
};

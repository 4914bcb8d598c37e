#pragma once

#include "database/model/Values.h"

// What a value becomes when its field is given another type. It goes by way of a text and a number, so a type that has
// neither (tags, pictures, authors, ratings) gives and gets nothing but defaults. `value` may be null.
// With `keepFoldedCopy` a String or Text keeps its search copy; otherwise that becomes the text itself.
[[nodiscard]] FieldValuePtr convertValue(const sFieldValue* value, int newType, const QString& key,
                                         bool keepFoldedCopy);

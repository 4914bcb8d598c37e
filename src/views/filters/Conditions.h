#pragma once

#include "database/model/Filter.h"

struct sDocument;

// How the parts of a condition are offered in combo boxes, by the filter editor and by the search settings.

// The indexes of the fields that a condition can test, in field order.
[[nodiscard]] QVector<int> searchableFieldIndexes(const sDocument& doc);

// Translated, in the order of the indexes below. An unknown code or index stands for the first.
[[nodiscard]] QStringList filterCompareCaptions();
[[nodiscard]] FILTERS_OP filterCompareOpFromIndex(int index);
[[nodiscard]] int filterCompareIndexFromOp(int op);

// Sets the text of a condition together with its folded copy, which is a plain one unless `fold` is set.
void setConditionText(sFormulaElement& condition, const QString& text, bool fold);

#pragma once

#include <QString>
#include <QVector>

#include <vector>

class CDataFile;
struct sDocument;
struct slinedata;

// Sorting items by their Category, Fixed Category and Tags values.

using RecordList = std::vector<const slinedata*>;

// The indexes of the fields of these three types, in field order.
[[nodiscard]] QVector<int> categoryFieldIndexes(const sDocument& doc);

// For each entry of a Tags field's list, how many of all items carry it.
[[nodiscard]] std::vector<int> countItemsPerTag(const sDocument& doc, int fieldIndex);

struct CategoryGroup {
    QString value; // empty for the items without a value
    RecordList records;
};

// The items that pass the database's filters, grouped by their values in one field. No group is empty, and the groups
// are in no particular order. An item is in one group per tag, and in none with a value that a fixed list lacks.
[[nodiscard]] std::vector<CategoryGroup> groupByCategory(const CDataFile& database, int fieldIndex);

#pragma once

#include <QHash>
#include <QSet>
#include <QStringList>
#include <QVector>

#include <vector>

class CDataFile;
struct sDocument;
struct sFieldDesc;
struct slinedata;

// Sorting items by their Category, Fixed Category and Tags values.

using RecordList = std::vector<const slinedata*>;

// The indexes of the fields of these three types, in field order.
[[nodiscard]] QVector<int> categoryFieldIndexes(const sDocument& doc);

struct ValueCount {
    QString value; // empty for the items without a value
    int count = 0;
};

// For each field, the values that any of all items has in it, with their counts: those of a Category sorted by code
// unit, the others in the order of the field's list and only if they are in it. The items without a value come last.
// An item counts once for each of its tags.
[[nodiscard]] std::vector<std::vector<ValueCount>> countItemsPerValue(const sDocument& doc,
                                                                      const QVector<int>& fieldIndexes);

struct CategoryGroup {
    QString value; // empty for the items without a value
    RecordList records;
};

// The items that pass the database's filters, grouped by their values in one field. No group is empty, and the groups
// are in no particular order. An item is in one group per tag, and in none with a value that a fixed list lacks.
[[nodiscard]] std::vector<CategoryGroup> groupByCategory(const CDataFile& database, int fieldIndex);

// The items' own Category texts are offered for choosing when they are shorter than this, beside the field's list.
constexpr int kOfferedCategoryLength = 128;

// For each of these Category fields, the entries of its list and the texts shorter than `lengthLimit` that any of all
// items has, sorted by code unit. One pass over the items serves all fields.
[[nodiscard]] QHash<int, QStringList> categoryTextsInUse(const sDocument& doc, const QVector<int>& fieldIndexes,
                                                         int lengthLimit = kOfferedCategoryLength);

// Puts Category texts that a user chose, or moved an item away from, on the field's own list, so that they stay on
// offer once no item has them: else the last item to leave a value would take it off the list. Texts that are empty,
// too long to be offered, or listed already are passed over.
void keepOnCategoryList(sFieldDesc& field, const QStringList& texts);
// The same for one text, where `listed` holds the field's list, so that a long run of texts is checked quickly. True
// when the list gained the text.
bool keepOnCategoryList(sFieldDesc& field, QSet<QString>& listed, const QString& text);

#pragma once

#include <QList>
#include <QString>

class CDataFile;
struct sDocument;
struct sFormulaElement;
struct sViewState;

// How a database was last looked at is kept as texts in its settings map. These are the keys, and the readers of those
// texts that have a structure.

namespace DbSetting {
inline const QString kIgnoreDiaeresisAtLoad = QStringLiteral("Ignore diaeresis init");
inline const QString kTagFilterOn = QStringLiteral("tagFilterEna");
inline const QString kTagFilterValues = QStringLiteral("filterEnaAndVal");
inline const QString kFilter = QStringLiteral("filterId");
inline const QString kPreviousFilter = QStringLiteral("lastFilterId");
inline const QString kSearchFields = QStringLiteral("fastSearchParam.fieldid");
inline const QString kSearchComparison = QStringLiteral("fastSearchParam.op");
inline const QString kSubSortField = QStringLiteral("subSortingId");
inline const QString kSubSortAscending = QStringLiteral("subSortingIdAZ");
inline const QString kColorScheme = QStringLiteral("StyleID");
inline const QString kPaneSizes = QStringLiteral("Geometry");
inline const QString kViewer = QStringLiteral("dataViewer");
inline const QString kPreviewPage = QStringLiteral("details");
} // namespace DbSetting

// Puts the tag filter and the choice among the saved filters in force.
void restoreFilters(CDataFile& data);
void storeFilterChoice(CDataFile& data);
void storeTagFilter(sDocument& doc);

// -1 when the field with this key is no column.
[[nodiscard]] int gridColumnOf(const sViewState& view, const QString& key);

struct SubSort {
    int column = -1; // of the grid; -1 for none
    Qt::SortOrder order = Qt::AscendingOrder;
};
[[nodiscard]] SubSort storedSubSort(const CDataFile& data);

// The fields and the comparison of the quick search. A database that has none stored takes those of `search`.
void restoreQuickSearch(sDocument& doc, sFormulaElement& search);
void storeQuickSearch(sDocument& doc, const sFormulaElement& search);

// The two panes of the main splitter, then those of the view splitter. Empty unless four sizes are stored. The
// category tree's width is stored before the text scale, since its names grow with the scale.
[[nodiscard]] QList<int> storedPaneSizes(const sDocument& doc, double textScale);
void storePaneSizes(sDocument& doc, QList<int> sizes, double textScale);

// Of the grid, before the text scale.
[[nodiscard]] int storedRowHeight(const sDocument& doc);

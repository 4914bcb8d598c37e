#include "controller/StoredViewState.h"

#include "database/DataFile.h"
#include "views/grid/ListWidget.h"

#include <QRegularExpression>

#include <algorithm>
#include <limits>

namespace {

const QLatin1Char kEntrySeparator('#');
const QLatin1String kFlagSeparator("[|]");
const QLatin1String kListSeparator("[,]");

void restoreTagFilter(sDocument& doc)
{
    const QString enabled = doc.dbSettings.value(DbSetting::kTagFilterOn);
    const QString values = doc.dbSettings.value(DbSetting::kTagFilterValues);
    if (enabled.isEmpty() || values.isEmpty())
        return;

    doc.categoryFilterOn = enabled == "true";
    QStringList entries = values.split(kEntrySeparator);
    // A value such as "#1" holds the separator too. An entry is then known by the flag that it starts with.
    if (entries.size() > doc.fieldCount())
        entries = values.split(QRegularExpression(R"(#(?=(true|false)\[\|\]))"));
    if (!doc.categoryFilterOn || entries.size() != doc.fieldCount())
        return;

    for (int i = 0; i < entries.size(); ++i) {
        const QStringList parts = entries[i].split(kFlagSeparator);
        if (parts.size() < 2)
            continue;
        doc.docHeader[i].catFilter = parts[0] == "true";
        doc.docHeader[i].catSelection = parts[1].split(kListSeparator, Qt::SkipEmptyParts);
    }
}

} // namespace

void restoreFilters(CDataFile& data)
{
    restoreTagFilter(data.doc);

    const QString active = data.doc.dbSettings.value(DbSetting::kFilter);
    const QString previous = data.doc.dbSettings.value(DbSetting::kPreviousFilter);
    if (!active.isEmpty() && !previous.isEmpty()) {
        data.viewState.activeFilter = active.toInt();
        data.viewState.previousFilter = previous.toInt();
    }
}

void storeFilterChoice(CDataFile& data)
{
    data.doc.dbSettings[DbSetting::kFilter] = QString::number(data.viewState.activeFilter);
    data.doc.dbSettings[DbSetting::kPreviousFilter] = QString::number(data.viewState.previousFilter);
}

void storeTagFilter(sDocument& doc)
{
    const auto flagText = [](bool on) { return QString(on ? "true" : "false"); };
    QStringList entries;
    for (const sFieldDesc& field : qAsConst(doc.docHeader))
        entries.append(flagText(field.catFilter) + kFlagSeparator + field.catSelection.join(kListSeparator));
    doc.dbSettings[DbSetting::kTagFilterOn] = flagText(doc.categoryFilterOn);
    doc.dbSettings[DbSetting::kTagFilterValues] = entries.join(kEntrySeparator);
}

int gridColumnOf(const sViewState& view, const QString& key)
{
    for (int column = 0; column < view.gridColumns.size() && !key.isEmpty(); ++column) {
        if (view.gridColumns[column].key == key)
            return column;
    }
    return -1;
}

SubSort storedSubSort(const CDataFile& data)
{
    const int column = gridColumnOf(data.viewState, data.doc.dbSettings.value(DbSetting::kSubSortField));
    if (column < 0)
        return {};
    const bool ascending = data.doc.dbSettings.value(DbSetting::kSubSortAscending) == "true";
    return {column, ascending ? Qt::AscendingOrder : Qt::DescendingOrder};
}

void restoreQuickSearch(sDocument& doc, sFormulaElement& search)
{
    const QString fields = doc.dbSettings.value(DbSetting::kSearchFields);
    const QString comparison = doc.dbSettings.value(DbSetting::kSearchComparison);
    if (fields.isEmpty() || comparison.isEmpty()) {
        storeQuickSearch(doc, search);
        return;
    }

    const bool several = fields.contains(kListSeparator);
    search.field = several ? 0 : fields.toInt();
    search.fieldList = several ? fields.split(kListSeparator, Qt::SkipEmptyParts) : QStringList();
    search.op = comparison.toInt();
}

void storeQuickSearch(sDocument& doc, const sFormulaElement& search)
{
    doc.dbSettings[DbSetting::kSearchFields] =
        search.fieldList.isEmpty() ? QString::number(search.field) : search.fieldList.join(kListSeparator);
    doc.dbSettings[DbSetting::kSearchComparison] = QString::number(search.op);
}

QList<int> storedPaneSizes(const sDocument& doc, double textScale)
{
    constexpr int kPaneCount = 4;
    QList<int> sizes;
    for (const QString& size : doc.dbSettings.value(DbSetting::kPaneSizes).split(kEntrySeparator))
        sizes.append(size.toInt());
    if (sizes.size() != kPaneCount)
        return {};
    sizes[0] = qRound(std::clamp(sizes[0] * textScale, 0.0, double(std::numeric_limits<int>::max())));
    return sizes;
}

void storePaneSizes(sDocument& doc, QList<int> sizes, double textScale)
{
    if (!sizes.isEmpty() && textScale > 0)
        sizes[0] = qRound(sizes[0] / textScale);
    QStringList texts;
    for (const int size : sizes)
        texts.append(QString::number(size));
    doc.dbSettings[DbSetting::kPaneSizes] = texts.join(kEntrySeparator);
}

int storedRowHeight(const sDocument& doc)
{
    constexpr int kLowestStoredHeight = 16;
    const int height = quint8(doc.viewZoom);
    return height < kLowestStoredHeight ? CListWidget::kMinRowHeight : qMin(height, CListWidget::kMaxRowHeight);
}

#include "controller/StoredViewState.h"

#include "database/DataFile.h"
#include "views/grid/ListWidget.h"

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
    const QStringList entries = values.split(kEntrySeparator);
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

QList<int> storedPaneSizes(const sDocument& doc)
{
    constexpr int kPaneCount = 4;
    QList<int> sizes;
    for (const QString& size : doc.dbSettings.value(DbSetting::kPaneSizes).split(kEntrySeparator))
        sizes.append(size.toInt());
    return sizes.size() == kPaneCount ? sizes : QList<int>();
}

void storePaneSizes(sDocument& doc, const QList<int>& sizes)
{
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

#include "reports/quick/ItemTable.h"

#include "database/DataFile.h"
#include "database/images/Storage.h"
#include "database/text/HtmlFilter.h"
#include "support/Text.h"
#include "views/grid/DataGridView.h"

#include <QRegularExpression>

namespace {

constexpr QChar kBlackStar(0x2605);
constexpr QChar kHollowStar(0x2606);
const QString kThumbnailKey = QStringLiteral("thumb");

QString withHollowStars(QString html)
{
    return html.replace(kBlackStar, QLatin1String("&#9734;"));
}

QString gridText(const CDataFile& database, int record, int field)
{
    const slinedata* item = database.doc.recordAt(record);
    return item && item->hasValueAt(field) ? database.getFieldValueText(item, field, true) : QString();
}

QString textValueHtml(const QString& text)
{
    // In filtered HTML every "<" starts a tag, and the next ">" ends it.
    static const QRegularExpression picturesAndTables(
        QStringLiteral(R"((?:</?(?:img|table|caption|col|colgroup|thead|tbody|tfoot|tr|th|td)\b[^>]*+>)++)"));
    QString html = filterHtml(text);
    return html.contains('<') ? html.replace(picturesAndTables, QStringLiteral(" ")) : html;
}

} // namespace

ItemTable ItemTable::ofGrid(const CDataGridView& grid, const QVector<int>& records)
{
    ItemTable table{grid.dataFile(), {}, records};
    const sDocument& doc = table.database->doc;
    const QVector<sGridColumn>& gridColumns = table.database->viewState.gridColumns;

    int thumbnailColumn = -1;
    for (int column = 0; column < grid.columnCount(); ++column) {
        if (!grid.isColumnHidden(column) && doc.fieldKey(gridColumns[column].fieldIndex) == kThumbnailKey)
            thumbnailColumn = column;
    }
    for (int position = 0; position < grid.columnCount(); ++position) {
        const int column = grid.header->logicalIndex(position);
        if (column >= 0 && !grid.isColumnHidden(column))
            table.columns.append(
                {gridColumns[column].caption, gridColumns[column].fieldIndex, column == thumbnailColumn});
    }
    return table;
}

QString ItemTable::cellText(int record, const Column& column) const
{
    return gridText(*database, record, column.field).replace(kBlackStar, kHollowStar);
}

QString ItemTable::cellHtml(int record, const Column& column) const
{
    const QString text = gridText(*database, record, column.field);
    return database->doc.fieldType(column.field) == FIELD_TEXT ? withHollowStars(textValueHtml(text))
                                                               : tableTextHtml(text);
}

QList<ItemTable::Thumbnail> ItemTable::thumbnails(int record) const
{
    CStorage& storage = *database->m_pStorage;
    QList<int> pictures;
    const QList<QImage> cached = storage.lookupCache(record, &pictures);
    QList<Thumbnail> fitted;
    for (int i = 0; i < cached.size(); ++i) {
        const QImage& thumbnail = cached[i];
        if (thumbnail.isNull())
            continue;
        const QSize size = thumbnail.size().scaled(kThumbnailSide, kThumbnailSide, Qt::KeepAspectRatio);
        fitted.append({thumbnail.scaled(size.expandedTo({1, 1}), Qt::IgnoreAspectRatio, Qt::SmoothTransformation),
                       storage.getImagePath(pictures.value(i, CStorage::kNoImage))});
    }
    return fitted;
}

QString tableTextHtml(const QString& text)
{
    return withHollowStars(escapeHtml(text));
}

#include "views/grid/SortFilterDataGridModel.h"

#include "views/grid/DataGridModel.h"
#include "views/grid/GridRoles.h"
#include "views/grid/SortKey.h"

#include <algorithm>

ProxyDataGridModelBase::ProxyDataGridModelBase(QAbstractItemModel* source, QObject* parent)
    : QAbstractProxyModel(parent)
{
    QAbstractProxyModel::setSourceModel(source);
}

QModelIndex ProxyDataGridModelBase::index(int row, int column, const QModelIndex& parent) const
{
    return hasIndex(row, column, parent) ? createIndex(row, column) : QModelIndex();
}

int ProxyDataGridModelBase::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_sourceRows.size();
}

int ProxyDataGridModelBase::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_columnCount;
}

Qt::ItemFlags ProxyDataGridModelBase::flags(const QModelIndex& index) const
{
    // Not the source's answer: between a deletion and the refill, the last rows have no source.
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren : Qt::NoItemFlags;
}

QVariant ProxyDataGridModelBase::headerData(int section, Qt::Orientation orientation, int role) const
{
    // The base class maps a column through its first cell, and so loses the captions of an empty table.
    const int sourceSection = orientation == Qt::Horizontal ? section : m_sourceRows.value(section, -1);
    return sourceModel()->headerData(sourceSection, orientation, role);
}

QModelIndex ProxyDataGridModelBase::mapToSource(const QModelIndex& index) const
{
    return sourceModel()->index(m_sourceRows.value(index.row(), -1), index.column());
}

QModelIndex ProxyDataGridModelBase::mapFromSource(const QModelIndex& sourceIndex) const
{
    return index(rowOfSource(sourceIndex.row()), sourceIndex.column());
}

void ProxyDataGridModelBase::setRows(QVector<int> sourceRows)
{
    m_sourceRows = std::move(sourceRows);
    m_columnCount = sourceModel()->columnCount();
    m_rowOfSource.fill(-1, sourceModel()->rowCount());
    indexRows();
}

void ProxyDataGridModelBase::reorderRows(QVector<int> sourceRows)
{
    emit layoutAboutToBeChanged({}, VerticalSortHint);
    const QVector<int> oldRows = std::exchange(m_sourceRows, std::move(sourceRows));
    indexRows();

    const QModelIndexList oldIndexes = persistentIndexList();
    QModelIndexList newIndexes;
    newIndexes.reserve(oldIndexes.size());
    for (const QModelIndex& old : oldIndexes)
        newIndexes.append(index(rowOfSource(oldRows[old.row()]), old.column()));
    changePersistentIndexList(oldIndexes, newIndexes);
    emit layoutChanged({}, VerticalSortHint);
}

void ProxyDataGridModelBase::indexRows()
{
    for (int row = 0; row < m_sourceRows.size(); ++row)
        m_rowOfSource[m_sourceRows.at(row)] = row;
}

SortFilterDataGridModel::SortFilterDataGridModel(DataGridModel* source, QObject* parent)
    : ProxyDataGridModelBase(source, parent), source(source)
{
    setRows(acceptedRows());
    connect(source, &DataGridModel::modelAboutToBeReset, this, [this] { beginResetModel(); });
    connect(source, &DataGridModel::modelReset, this, [this] {
        setRows(sorted(acceptedRows()));
        endResetModel();
    });
}

void SortFilterDataGridModel::sort(int column, Qt::SortOrder order)
{
    if (column == m_sortColumn && order == m_sortOrder)
        return;
    m_sortColumn = column;
    m_sortOrder = order;

    QVector<int> rows = sourceRows();
    if (column < 0)
        std::sort(rows.begin(), rows.end());
    reorderRows(sorted(std::move(rows)));
}

QVector<int> SortFilterDataGridModel::acceptedRows() const
{
    return source->shownRows();
}

QVector<int> SortFilterDataGridModel::sorted(QVector<int> rows) const
{
    if (m_sortColumn < 0 || m_sortColumn >= source->columnCount() || rows.isEmpty())
        return rows;

    std::vector<SortKey> keys;
    keys.reserve(rows.size());
    for (const QVariant& value : source->sortValues(rows, m_sortColumn))
        keys.emplace_back(value);
    prepareForComparison(keys);

    // The keys move with their rows: looking each key up by its row at every comparison would jump about in memory.
    std::vector<std::pair<SortKey, int>> entries;
    entries.reserve(rows.size());
    for (int i = 0; i < rows.size(); ++i)
        entries.emplace_back(std::move(keys[i]), rows[i]);
    const bool ascending = m_sortOrder == Qt::AscendingOrder;
    std::stable_sort(entries.begin(), entries.end(), [ascending](const auto& left, const auto& right) {
        return ascending ? lessThan(left.first, right.first) : lessThan(right.first, left.first);
    });
    for (int i = 0; i < rows.size(); ++i)
        rows[i] = entries[i].second;
    return rows;
}

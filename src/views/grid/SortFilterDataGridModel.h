#pragma once

#include <QAbstractProxyModel>
#include <QVector>

class DataGridModel;

// Shows some rows of a table, in any order, with all their columns.
class ProxyDataGridModelBase : public QAbstractProxyModel
{
    Q_OBJECT

public:
    // The source row of every row shown.
    [[nodiscard]] const QVector<int>& sourceRows() const { return m_sourceRows; }
    // -1 for a row that is not shown.
    [[nodiscard]] int rowOfSource(int sourceRow) const { return m_rowOfSource.value(sourceRow, -1); }

    [[nodiscard]] QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    [[nodiscard]] QModelIndex parent(const QModelIndex&) const override { return {}; }
    [[nodiscard]] bool hasChildren(const QModelIndex& parent = {}) const override { return rowCount(parent) > 0; }
    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] int columnCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] Qt::ItemFlags flags(const QModelIndex& index) const override;
    [[nodiscard]] QVariant headerData(int section, Qt::Orientation orientation,
                                      int role = Qt::DisplayRole) const override;
    [[nodiscard]] QModelIndex mapToSource(const QModelIndex& index) const override;
    [[nodiscard]] QModelIndex mapFromSource(const QModelIndex& sourceIndex) const override;

protected:
    ProxyDataGridModelBase(QAbstractItemModel* source, QObject* parent);

    // Announces nothing: call it inside a reset.
    void setRows(QVector<int> sourceRows);
    // Takes the same rows in another order. Selections and current indexes follow their rows.
    void reorderRows(QVector<int> sourceRows);

private:
    void indexRows();

    QVector<int> m_sourceRows;
    QVector<int> m_rowOfSource;
    int m_columnCount = 0;
};

// The rows that the provider does not hide, in the order of the sorted column. Rows are filtered when the source is
// reset, and at no other time. Unlike QSortFilterProxyModel it reads every sort value once, not once per comparison.
class SortFilterDataGridModel : public ProxyDataGridModelBase
{
    Q_OBJECT

public:
    explicit SortFilterDataGridModel(DataGridModel* source, QObject* parent = nullptr);

    [[nodiscard]] DataGridModel* gridModel() const { return source; }

    // Stable in both directions, so an earlier sort orders the rows that this one finds equal. The column and order in
    // force change nothing; column -1 brings back the stored order.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

private:
    [[nodiscard]] QVector<int> acceptedRows() const;
    [[nodiscard]] QVector<int> sorted(QVector<int> rows) const;

    DataGridModel* const source;
    int m_sortColumn = -1;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
};

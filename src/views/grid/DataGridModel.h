#pragma once

#include "views/grid/GridDataProvider.h"

#include <QAbstractTableModel>

#include <memory>

// Presents a provider as a table. It announces no changes of its own accord: whoever changes the database resets it.
class DataGridModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    // Without a provider the table is empty.
    explicit DataGridModel(std::unique_ptr<IGridDataProviderBase> provider, QObject* parent = nullptr);

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] int columnCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    [[nodiscard]] QVariant headerData(int section, Qt::Orientation orientation,
                                      int role = Qt::DisplayRole) const override;

    [[nodiscard]] int columnWidth(int nColumn) const;
    [[nodiscard]] bool columnHidden(int nColumn) const;
    // Those of the provider, or none.
    [[nodiscard]] QVector<int> shownRows() const;
    [[nodiscard]] std::vector<QVariant> sortValues(const QVector<int>& rows, int column) const;

    // Resets the model if this is another database.
    void internalModelChange(const CDataFile* dataFile);
    void resetModel();
    // Counts the resets. A row number holds only for the generation in which it was taken.
    [[nodiscard]] quint64 generation() const { return m_generation; }

private:
    const std::unique_ptr<IGridDataProviderBase> provider;
    quint64 m_generation = 0;
};

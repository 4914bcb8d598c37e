#include "views/grid/DataGridModel.h"

namespace {

constexpr int kDefaultColumnWidth = 100;

} // namespace

DataGridModel::DataGridModel(std::unique_ptr<IGridDataProviderBase> provider, QObject* parent)
    : QAbstractTableModel(parent), provider(std::move(provider))
{
}

int DataGridModel::rowCount(const QModelIndex& parent) const
{
    return provider && !parent.isValid() ? provider->rowCount() : 0;
}

int DataGridModel::columnCount(const QModelIndex& parent) const
{
    return provider && !parent.isValid() ? provider->columnCount() : 0;
}

QVariant DataGridModel::data(const QModelIndex& index, int role) const
{
    return provider ? provider->data(index, role) : QVariant();
}

QVariant DataGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (!provider)
        return {};
    const QVariant value = provider->headerData(section, orientation, role);
    // An empty text, where the base class would number the sections.
    return !value.isValid() && role == Qt::DisplayRole ? QString() : value;
}

int DataGridModel::columnWidth(int nColumn) const
{
    return provider ? provider->columnWidth(nColumn) : kDefaultColumnWidth;
}

bool DataGridModel::columnHidden(int nColumn) const
{
    return !provider || provider->columnHidden(nColumn);
}

QVector<int> DataGridModel::shownRows() const
{
    return provider ? provider->shownRows() : QVector<int>();
}

std::vector<QVariant> DataGridModel::sortValues(const QVector<int>& rows, int column) const
{
    return provider ? provider->sortValues(rows, column) : std::vector<QVariant>(rows.size());
}

void DataGridModel::internalModelChange(const CDataFile* dataFile)
{
    if (provider && provider->setDataFile(dataFile))
        resetModel();
}

void DataGridModel::resetModel()
{
    beginResetModel();
    ++m_generation;
    endResetModel();
}

#pragma once

#include <QModelIndex>
#include <QVariant>
#include <QVector>

#include <vector>

class CDataFile;
struct CategorySelection;
struct sGridColumn;
struct slinedata;

// The source of everything that the item grid shows. See GridRoles.h for the roles.
class IGridDataProviderBase
{
public:
    virtual ~IGridDataProviderBase() = default;

    [[nodiscard]] virtual int rowCount() const = 0;
    [[nodiscard]] virtual int columnCount() const = 0;
    [[nodiscard]] virtual QVariant data(const QModelIndex& index, int role) const = 0;
    [[nodiscard]] virtual QVariant headerData(int section, Qt::Orientation orientation, int role) const = 0;
    [[nodiscard]] virtual int columnWidth(int column) const = 0;
    [[nodiscard]] virtual bool columnHidden(int column) const = 0;
    // The rows to show, in order.
    [[nodiscard]] virtual QVector<int> shownRows() const = 0;
    // The sort values (`RoleSortValue`) of these rows in one column, in their order.
    [[nodiscard]] virtual std::vector<QVariant> sortValues(const QVector<int>& rows, int column) const = 0;
    // True when the source changed.
    virtual bool setDataFile(const CDataFile* dataFile) = 0;
};

// Serves a database: row r is record r, column c its grid column c. Nothing is cached.
class DataFileGridDataProvider : public IGridDataProviderBase
{
public:
    explicit DataFileGridDataProvider(const CDataFile* dataFile);

    // Not copied: it is read whenever the rows are filtered. Without one every row is hidden.
    void setCategorySelection(const CategorySelection* selection) { m_category = selection; }

    [[nodiscard]] int rowCount() const override;
    [[nodiscard]] int columnCount() const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    [[nodiscard]] int columnWidth(int column) const override;
    [[nodiscard]] bool columnHidden(int column) const override;
    [[nodiscard]] QVector<int> shownRows() const override;
    [[nodiscard]] std::vector<QVariant> sortValues(const QVector<int>& rows, int column) const override;
    bool setDataFile(const CDataFile* dataFile) override;

private:
    [[nodiscard]] QVariant cellData(int row, int column, int role) const;
    [[nodiscard]] bool rowHidden(int row) const;
    [[nodiscard]] const sGridColumn* columnAt(int column) const;
    [[nodiscard]] const slinedata* recordAt(int row) const;
    [[nodiscard]] QVariant sortValue(const slinedata& record, int fieldIndex) const;
    [[nodiscard]] bool isInCategory(const slinedata& record) const;

    const CDataFile* m_dataFile;
    const CategorySelection* m_category = nullptr;
};

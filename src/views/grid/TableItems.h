#pragma once

#include "views/grid/GridRoles.h"

#include <QFont>
#include <QMetaType>
#include <QVariant>

class CDataFile;
class CDataGridView;
class DataGridModel;

// Names a cell or a header of the grid's model, in source coordinates: its row is the index of a record. It turns
// invalid when the model is reset, and must not outlive the model.
class CDataGridItem
{
public:
    enum Kind { Cell, RowHeader, ColumnHeader };

    CDataGridItem() = default;
    CDataGridItem(DataGridModel* model, int row, int column, Kind kind = Cell);

    [[nodiscard]] bool isValid() const;
    // Both are -1 when the handle is invalid.
    [[nodiscard]] int row() const { return isValid() ? m_row : -1; }
    [[nodiscard]] int column() const { return isValid() ? m_column : -1; }

    // No value when the handle is invalid.
    [[nodiscard]] QVariant data(int role) const;
    [[nodiscard]] QString text() const { return data(Qt::DisplayRole).toString(); }
    [[nodiscard]] QFont font() const { return data(Qt::FontRole).value<QFont>(); }
    [[nodiscard]] int textAlignment() const { return data(Qt::TextAlignmentRole).toInt(); }

protected:
    [[nodiscard]] DataGridModel* model() const { return m_model; }

private:
    DataGridModel* m_model = nullptr;
    quint64 m_generation = 0;
    int m_row = -1;
    int m_column = -1;
    Kind m_kind = Cell;
};

// Gives a table item its database, and the text in which a search looks for hits.
class CTableItemBase
{
public:
    explicit CTableItemBase(CDataFile* dataFile, const QString& text = {});
    virtual ~CTableItemBase() = default;

    virtual void setText(const QString& text) { setSearchText(text); }
    void setSearchText(const QString& text);
    // Folded once an accent-blind search has run, and from then on.
    [[nodiscard]] QString searchText() const;

    void setDataFile(CDataFile* dataFile);
    [[nodiscard]] CDataFile* dataFile() const { return m_dataFile; }

protected:
    CTableItemBase(const CTableItemBase&) = default;
    CTableItemBase& operator=(const CTableItemBase&) = default;

    virtual void onDataFileChanged(CDataFile*) {}

private:
    void foldIfNeeded() const;

    mutable QString m_searchText;
    mutable bool folded = false;
    CDataFile* m_dataFile;
};

// What the item grid hands out in place of model indexes. It comes with the grid's database already set.
class CTableWidgetItem : public CDataGridItem, public CTableItemBase
{
public:
    CTableWidgetItem(CDataFile* dataFile, const CDataGridItem& place, const CDataGridView* view);

    [[nodiscard]] bool isSelected() const;
    // Both are valid and name the same row and column.
    [[nodiscard]] bool isSame(const CTableWidgetItem& other) const;

private:
    void onDataFileChanged(CDataFile* dataFile) override;

    const CDataGridView* view;
};
Q_DECLARE_METATYPE(CTableWidgetItem*)

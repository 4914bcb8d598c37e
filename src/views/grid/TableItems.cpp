#include "views/grid/TableItems.h"

#include "database/DataFile.h"
#include "support/Text.h"
#include "views/grid/DataGridModel.h"
#include "views/grid/DataGridView.h"

CDataGridItem::CDataGridItem(DataGridModel* model, int row, int column, Kind kind)
    : m_model(model), m_generation(model ? model->generation() : 0), m_row(row), m_column(column), m_kind(kind)
{
}

bool CDataGridItem::isValid() const
{
    return m_model && m_model->generation() == m_generation && m_row >= 0 && m_column >= 0;
}

QVariant CDataGridItem::data(int role) const
{
    if (!isValid())
        return {};

    switch (m_kind) {
    case Cell:
        return m_model->data(m_model->index(m_row, m_column), role);
    case RowHeader:
        return m_model->headerData(m_row, Qt::Vertical, role);
    case ColumnHeader:
        return m_model->headerData(m_column, Qt::Horizontal, role);
    }
    return {};
}

CTableItemBase::CTableItemBase(CDataFile* dataFile, const QString& text) : m_searchText(text), m_dataFile(dataFile)
{
    foldIfNeeded();
}

void CTableItemBase::setSearchText(const QString& text)
{
    m_searchText = text;
    folded = false;
    foldIfNeeded();
}

QString CTableItemBase::searchText() const
{
    foldIfNeeded();
    return m_searchText;
}

void CTableItemBase::foldIfNeeded() const
{
    if (folded || m_searchText.isEmpty() || !m_dataFile || !m_dataFile->doc.isAccentBlindSearch())
        return;
    foldToAscii(m_searchText);
    folded = true;
}

void CTableItemBase::setDataFile(CDataFile* dataFile)
{
    m_dataFile = dataFile;
    onDataFileChanged(dataFile);
}

CTableWidgetItem::CTableWidgetItem(CDataFile* dataFile, const CDataGridItem& place, const CDataGridView* view)
    : CDataGridItem(place), CTableItemBase(dataFile), view(view)
{
}

bool CTableWidgetItem::isSelected() const
{
    return view && view->isItemSelected(this);
}

bool CTableWidgetItem::isSame(const CTableWidgetItem& other) const
{
    return isValid() && model() == other.model() && row() == other.row() && column() == other.column();
}

void CTableWidgetItem::onDataFileChanged(CDataFile* dataFile)
{
    if (model())
        model()->internalModelChange(dataFile);
}

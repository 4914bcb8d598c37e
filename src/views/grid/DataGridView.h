#pragma once

#include "views/grid/CustomHeaderView.h"
#include "views/grid/TableItems.h"
#include "widgets/aweasome/AweasomeItemViews.h"

#include <deque>

class SortFilterDataGridModel;

// Which rows of the grid a command works on.
enum class RowScope { Selected, Visible };

// The item table of the main window. A `row` is a place among the rows shown, after filtering and sorting; a `column`
// is an index into the database's grid columns, wherever the user has dragged it.
class CDataGridView : public AweasomeTableView
{
    Q_OBJECT

public:
    static constexpr int kMinColumnWidth = 8;

    CDataGridView(CDataFile* dataFile, CAppSettings* settings, const QString& styleId, QWidget* parent = nullptr);

    CCustomHeaderView* const header;

    // The view does not own the proxy.
    void setProxyModel(SortFilterDataGridModel* proxy);
    void setDataFile(CDataFile* dataFile);
    [[nodiscard]] CDataFile* dataFile() const { return m_dataFile; }

    // A database stores its column widths for the normal text scale; the grid shows them at the current one.
    [[nodiscard]] int shownColumnWidth(int storedWidth) const;
    [[nodiscard]] int storedColumnWidth(int shownWidth) const;
    // The least width that shows a column of dates or pictures whole, at the current text scale: its caption, and
    // the widest date. 0 for the columns whose texts wrap or end in an ellipsis.
    [[nodiscard]] int wholeColumnWidth(int column) const;

    // Of all rows, in pixels.
    void setRowHeight(int height);
    [[nodiscard]] int rowHeight() const;

    [[nodiscard]] int rowCount() const;
    [[nodiscard]] int columnCount() const;
    [[nodiscard]] int visualRow(int row) const;
    [[nodiscard]] int currentRow() const { return currentIndex().row(); }
    // Also selects the row, and no other. (-1, -1) leaves no cell current.
    void setCurrentCell(int row, int column);
    // The number of selected cells in columns that are not hidden.
    [[nodiscard]] int selectedIndexCount() const;

    // Rows and records. The first two take constant time, and give -1 when there is no such row.
    [[nodiscard]] int recordIndexAt(int row) const;
    [[nodiscard]] int rowOfRecord(int recordIndex) const;
    // The record indexes of the rows, from top to bottom.
    [[nodiscard]] QVector<int> recordsInDisplayOrder(RowScope scope) const;

    // Invalid when there is no such cell.
    [[nodiscard]] CTableWidgetItem cellItem(int row, int column) const;
    // These handles belong to the view, which deletes them at the next refill. Null when there is no such cell, and
    // for a header also while no row is shown.
    [[nodiscard]] CTableWidgetItem* item(int row, int column);
    [[nodiscard]] CTableWidgetItem* currentItem();
    [[nodiscard]] CTableWidgetItem* lastSelectedItem();
    [[nodiscard]] CTableWidgetItem* horizontalHeaderItem(int column);

    // -1 for a null or invalid handle, and for one whose row is not shown.
    [[nodiscard]] int row(const CTableWidgetItem* item) const { return indexOf(item).row(); }
    [[nodiscard]] int column(const CTableWidgetItem* item) const { return indexOf(item).column(); }
    [[nodiscard]] bool isItemSelected(const CTableWidgetItem* item) const;
    void scrollToItem(const CTableWidgetItem* item, ScrollHint hint = EnsureVisible);
    // Scrolls up or down only.
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

public slots:
    void selectAll() override;
    // Refills the grid from the database: rows filtered and sorted anew, nothing selected, and the columns in their
    // stored widths and order. The header emits its signals meanwhile.
    void updateGridView();
    // Shows the stored column widths at the current text scale.
    void applyColumnWidths();
    // Repaints the row, which keeps its place.
    void updateTableRow(int nRow);
    void resetModel();

signals:
    void mousePressEventSignal(QMouseEvent* event);
    void signalSelectAllStart();
    void signalSelectAllEnd();
    // For the owner to emit when it has moved the current item; the view never does.
    void itemClicked(CTableWidgetItem* item);
    void itemDoubleClicked(CTableWidgetItem* item);
    void itemSelectionChanged();

protected:
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    friend class CListWidget; // passes on the presses and keys that it gets itself

    [[nodiscard]] QModelIndex indexOf(const CTableWidgetItem* item) const;
    void arrangeColumns();

    CDataFile* m_dataFile;
    const CAppSettings* m_settings;
    SortFilterDataGridModel* m_proxy = nullptr;
    DataGridModel* dataModel = nullptr;
    // Deques, because the handles must keep their addresses.
    std::deque<CTableWidgetItem> cellItems;
    std::deque<CTableWidgetItem> headerItems;
};

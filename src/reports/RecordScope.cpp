#include "reports/RecordScope.h"

#include "dialogs/MessageBoxes.h"
#include "views/grid/DataGridView.h"

std::optional<QVector<int>> askRecordsToPrint(const CDataGridView& grid, CAppSettings* settings, QWidget* parent)
{
    const int answer = grid.selectedIndexCount() > 0 ? askPrintItemsScope(settings, parent) : int(CInfoDlg::Rejected);
    if (answer == CInfoDlg::Dismissed)
        return std::nullopt;
    return grid.recordsInDisplayOrder(answer == CInfoDlg::Accepted ? RowScope::Selected : RowScope::Visible);
}

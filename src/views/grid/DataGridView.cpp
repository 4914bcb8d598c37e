#include "views/grid/DataGridView.h"

#include "database/DataFile.h"
#include "settings/AppSettings.h"
#include "support/PackedDate.h"
#include "views/grid/DataGridModel.h"
#include "views/grid/GridDelegate.h"
#include "views/grid/SidewaysKeys.h"
#include "views/grid/SortFilterDataGridModel.h"

#include <algorithm>
#include <numeric>

#include <QScrollBar>

namespace {

// Dates are written in digits, whatever the pattern, so the widest digit in every place makes the widest date.
QString widestDate(const QString& pattern, const QFontMetrics& metrics)
{
    QChar widestDigit('0');
    for (QChar digit('1'); digit <= QChar('9'); digit = QChar(digit.unicode() + 1)) {
        if (metrics.horizontalAdvance(digit) > metrics.horizontalAdvance(widestDigit))
            widestDigit = digit;
    }
    QString text = formatDate(2000, 12, 28, pattern); // every part known, so none is written as "-"
    for (QChar& character : text) {
        if (character.isDigit())
            character = widestDigit;
    }
    return text;
}

} // namespace

CDataGridView::CDataGridView(CDataFile* dataFile, CAppSettings* settings, const QString& styleId, QWidget* parent)
    : AweasomeTableView(settings, styleId, parent),
      header(new CCustomHeaderView(Qt::Horizontal, this)),
      m_dataFile(dataFile),
      m_settings(settings)
{
    setHorizontalHeader(header);
    header->setSortIndicatorShown(true);
    header->setSortIndicator(0, Qt::AscendingOrder);
    header->setSectionsClickable(true);
    header->setSectionsMovable(true);
    header->setMinimumSectionSize(kMinColumnWidth);

    // One height for all rows, so that no row is ever measured.
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);

    setSelectionMode(ExtendedSelection);
    setSelectionBehavior(SelectRows);

    connect(this, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex& index) { emit itemDoubleClicked(item(index.row(), index.column())); });
}

void CDataGridView::setProxyModel(SortFilterDataGridModel* proxy)
{
    cellItems.clear();
    headerItems.clear();
    m_proxy = proxy;
    dataModel = proxy ? proxy->gridModel() : nullptr;
    setModel(proxy);
}

void CDataGridView::setDataFile(CDataFile* dataFile)
{
    m_dataFile = dataFile;
    if (dataModel)
        dataModel->internalModelChange(dataFile);
}

void CDataGridView::setRowHeight(int height)
{
    verticalHeader()->setDefaultSectionSize(qMax(height, verticalHeader()->minimumSectionSize()));
}

int CDataGridView::rowHeight() const
{
    return verticalHeader()->defaultSectionSize();
}

int CDataGridView::rowCount() const
{
    return m_proxy ? m_proxy->rowCount() : 0;
}

int CDataGridView::columnCount() const
{
    return m_proxy ? m_proxy->columnCount() : 0;
}

int CDataGridView::visualRow(int row) const
{
    return verticalHeader()->visualIndex(row);
}

void CDataGridView::setCurrentCell(int row, int column)
{
    if (!m_proxy)
        return;
    // Not setCurrentIndex(), which extends or toggles the selection while Shift or Ctrl happens to be held.
    selectionModel()->setCurrentIndex(m_proxy->index(row, column),
                                      QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

int CDataGridView::selectedIndexCount() const
{
    if (!m_proxy)
        return 0;
    int count = 0;
    for (const QItemSelectionRange& range : selectionModel()->selection()) {
        for (int column = range.left(); column <= range.right(); ++column)
            count += isColumnHidden(column) ? 0 : range.height();
    }
    return count;
}

int CDataGridView::recordIndexAt(int row) const
{
    return m_proxy ? m_proxy->sourceRows().value(row, -1) : -1;
}

int CDataGridView::rowOfRecord(int recordIndex) const
{
    return m_proxy ? m_proxy->rowOfSource(recordIndex) : -1;
}

QVector<int> CDataGridView::recordsInDisplayOrder(RowScope scope) const
{
    if (!m_proxy)
        return {};
    if (scope == RowScope::Visible)
        return m_proxy->sourceRows();

    std::vector<bool> selected(rowCount());
    for (const QItemSelectionRange& range : selectionModel()->selection()) {
        if (range.isValid())
            std::fill_n(selected.begin() + range.top(), range.height(), true);
    }
    QVector<int> records;
    for (int row = 0; row < int(selected.size()); ++row) {
        if (selected[row])
            records.append(recordIndexAt(row));
    }
    return records;
}

CTableWidgetItem CDataGridView::cellItem(int row, int column) const
{
    const QModelIndex source = m_proxy ? m_proxy->mapToSource(m_proxy->index(row, column)) : QModelIndex();
    return {m_dataFile, CDataGridItem(dataModel, source.row(), source.column()), this};
}

CTableWidgetItem* CDataGridView::item(int row, int column)
{
    const CTableWidgetItem cell = cellItem(row, column);
    if (!cell.isValid())
        return nullptr;
    if (cellItems.empty() || !cellItems.back().isSame(cell))
        cellItems.push_back(cell);
    return &cellItems.back();
}

CTableWidgetItem* CDataGridView::currentItem()
{
    return item(currentRow(), currentIndex().column());
}

CTableWidgetItem* CDataGridView::lastSelectedItem()
{
    const QItemSelection selection = m_proxy ? selectionModel()->selection() : QItemSelection();
    return selection.isEmpty() ? nullptr : item(selection.last().bottom(), selection.last().right());
}

CTableWidgetItem* CDataGridView::horizontalHeaderItem(int column)
{
    const CTableWidgetItem top = cellItem(0, column);
    if (!top.isValid())
        return nullptr;
    const CDataGridItem place(dataModel, top.row(), column, CDataGridItem::ColumnHeader);
    return &headerItems.emplace_back(m_dataFile, place, this);
}

QModelIndex CDataGridView::indexOf(const CTableWidgetItem* item) const
{
    return item && m_proxy ? m_proxy->index(rowOfRecord(item->row()), item->column()) : QModelIndex();
}

bool CDataGridView::isItemSelected(const CTableWidgetItem* item) const
{
    const QModelIndex index = indexOf(item);
    return index.isValid() && selectionModel()->isSelected(index);
}

void CDataGridView::scrollToItem(const CTableWidgetItem* item, ScrollHint hint)
{
    scrollTo(indexOf(item), hint);
}

void CDataGridView::scrollTo(const QModelIndex& index, ScrollHint hint)
{
    // Sideways the grid moves only as the user scrolls it (Left and Right do so too). Brought into view, the current
    // cell of a wide column would push the pictures and the titles out of sight.
    QScrollBar* sideways = horizontalScrollBar();
    const int kept = sideways->value();
    AweasomeTableView::scrollTo(index, hint);
    sideways->setValue(kept);
}

void CDataGridView::selectAll()
{
    emit signalSelectAllStart();
    AweasomeTableView::selectAll();
    emit signalSelectAllEnd();
}

void CDataGridView::updateGridView()
{
    if (!dataModel)
        return;
    cellItems.clear();
    headerItems.clear();
    clearSelection();
    resetModel();

    applyColumnWidths();
    for (int column = 0; column < columnCount(); ++column)
        setColumnHidden(column, dataModel->columnHidden(column));
    arrangeColumns();
}

void CDataGridView::applyColumnWidths()
{
    if (!dataModel)
        return;
    for (int column = 0; column < columnCount(); ++column)
        setColumnWidth(column, std::max(shownColumnWidth(dataModel->columnWidth(column)), wholeColumnWidth(column)));
}

int CDataGridView::wholeColumnWidth(int column) const
{
    const sGridColumn* entry = m_dataFile && column >= 0 && column < m_dataFile->viewState.gridColumns.size()
                                   ? &m_dataFile->viewState.gridColumns[column]
                                   : nullptr;
    if (!entry || (entry->type != FIELD_DATE && entry->type != FIELD_ICON))
        return 0;

    const double scale = m_settings->textScale;
    const QFontMetrics metrics(CGridDelegate::fontAt(scale));
    // The header cuts a caption to its section less twice the margins on either side, measured in its own font, and
    // draws it in the font of its style sheet, which is the cells' font.
    const int captionWidth =
        std::max(metrics.horizontalAdvance(entry->caption), header->fontMetrics().horizontalAdvance(entry->caption)) +
        4 * style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    if (entry->type != FIELD_DATE)
        return captionWidth;
    return std::max(captionWidth,
                    CGridDelegate::fittingWidth(widestDate(m_dataFile->doc.curSettings.dateFormat, metrics), scale));
}

int CDataGridView::shownColumnWidth(int storedWidth) const
{
    return qMax(qRound(storedWidth * m_settings->textScale), kMinColumnWidth);
}

int CDataGridView::storedColumnWidth(int shownWidth) const
{
    return qMax(qRound(shownWidth / m_settings->textScale), kMinColumnWidth);
}

// The columns shown stand in the order of their positions, and the hidden ones behind them.
void CDataGridView::arrangeColumns()
{
    const auto placeOf = [this](int column) {
        return std::pair(isColumnHidden(column),
                         dataModel->headerData(column, Qt::Horizontal, RoleColumnPosition).toInt());
    };
    std::vector<int> columns(columnCount());
    std::iota(columns.begin(), columns.end(), 0);
    std::stable_sort(columns.begin(), columns.end(), [&](int a, int b) { return placeOf(a) < placeOf(b); });

    for (int place = 0; place < int(columns.size()); ++place)
        header->moveSection(header->visualIndex(columns[place]), place);
}

void CDataGridView::updateTableRow(int nRow)
{
    if (m_proxy && m_proxy->hasIndex(nRow, 0))
        emit m_proxy->dataChanged(m_proxy->index(nRow, 0), m_proxy->index(nRow, columnCount() - 1));
}

void CDataGridView::resetModel()
{
    if (dataModel)
        dataModel->resetModel();
}

void CDataGridView::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    AweasomeTableView::selectionChanged(selected, deselected);
    emit itemSelectionChanged();
}

void CDataGridView::mousePressEvent(QMouseEvent* event)
{
    AweasomeTableView::mousePressEvent(event);
    emit mousePressEventSignal(event);
    setFocus();
}

void CDataGridView::keyPressEvent(QKeyEvent* event)
{
    if (!scrollSideways(this, event))
        AweasomeTableView::keyPressEvent(event);
    setFocus();
}

bool CDataGridView::focusNextPrevChild(bool next)
{
    // Hiding a widget passes its focus on, which a table takes for the Tab key: the selection would shrink to one row.
    return isVisible() ? AweasomeTableView::focusNextPrevChild(next) : QWidget::focusNextPrevChild(next);
}

#include "views/grid/DataGrid.h"

#include "views/grid/CustomHeaderView.h"
#include "views/grid/SidewaysKeys.h"
#include "views/grid/SortKey.h"

CDataGrid::CDataGrid(CAppSettings* settings, const QString& styleId, QWidget* parent)
    : AweasomeTableWidget(settings, styleId, parent)
{
    setHorizontalHeader(new CCustomHeaderView(Qt::Horizontal, this));
    horizontalHeader()->setSectionsClickable(true);
}

QTableWidgetItem* CDataGrid::firstSelectedItem() const
{
    return selectedItems().value(0);
}

QTableWidgetItem* CDataGrid::lastSelectedItem() const
{
    const QList<QTableWidgetItem*> selected = selectedItems();
    return selected.value(selected.size() - 1);
}

void CDataGrid::selectAll()
{
    emit signalSelectAllStart();
    AweasomeTableWidget::selectAll();
    emit signalSelectAllEnd();
}

void CDataGrid::mousePressEvent(QMouseEvent* event)
{
    AweasomeTableWidget::mousePressEvent(event);
    emit mousePressEventSignal(event);
    setFocus();
}

void CDataGrid::keyPressEvent(QKeyEvent* event)
{
    if (!scrollSideways(this, event))
        AweasomeTableWidget::keyPressEvent(event);

    if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) {
        if (QTableWidgetItem* reached = event->key() == Qt::Key_Up ? firstSelectedItem() : lastSelectedItem())
            emit itemClicked(reached);
    }
    setFocus();
}

MyTableWidgetItem::MyTableWidgetItem(CDataFile* dataFile, int type) : QTableWidgetItem(type), CTableItemBase(dataFile)
{
}

MyTableWidgetItem::MyTableWidgetItem(CDataFile* dataFile, const QString& text, int type)
    : QTableWidgetItem(text, type), CTableItemBase(dataFile, text)
{
}

MyTableWidgetItem::MyTableWidgetItem(CDataFile* dataFile, const QIcon& icon, const QString& text, int type)
    : QTableWidgetItem(icon, text, type), CTableItemBase(dataFile, text)
{
}

MyTableWidgetItem::MyTableWidgetItem(CDataFile* dataFile, const QTableWidgetItem& other)
    : QTableWidgetItem(other), CTableItemBase(dataFile, other.text())
{
}

void MyTableWidgetItem::setText(const QString& text)
{
    QTableWidgetItem::setText(text);
    CTableItemBase::setText(text);
}

bool MyTableWidgetItem::operator<(const QTableWidgetItem& other) const
{
    const QVariant value = data(RoleSortValue);
    if (value.isNull() || !SortKey::canHold(value))
        return text() < other.text();
    // A number on the left reads a text on the right as a number too.
    std::vector<SortKey> keys{SortKey(value), SortKey(other.data(RoleSortValue))};
    prepareForComparison(keys);
    return lessThan(keys[0], keys[1]);
}

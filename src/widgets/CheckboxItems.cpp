#include "widgets/CheckboxItems.h"

void CheckboxItemState::storeChecked(bool value, bool notify)
{
    checked = value;
    if (m_rowWidget)
        m_rowWidget->setChecked(value, notify);
}

CheckboxListWidgetItem::CheckboxListWidgetItem(const QString& text) : QListWidgetItem(text) {}

void CheckboxListWidgetItem::setChecked(bool value, bool notify)
{
    setCheckLocked(true);
    storeChecked(value, notify);
}

void CheckboxListWidgetItem::setCheckState(int state, bool notify)
{
    if (!isCheckLocked())
        storeChecked(state != Qt::Unchecked, notify);
}

QString CheckboxListWidgetItem::text() const
{
    return rowWidget() ? rowWidget()->text() : QListWidgetItem::text();
}

void CheckboxTreeWidgetItem::setChecked(bool value)
{
    setCheckLocked(true);
    QTreeWidgetItem::setCheckState(0, value ? Qt::Checked : Qt::Unchecked);
    // An automatic tristate row shows the state of its children, while it keeps the one it was given: when that
    // stays the same, Qt reports no change of the row, and the view would go on showing its old mark.
    if (flags() & Qt::ItemIsAutoTristate)
        emitDataChanged();
    storeChecked(value, true);
}

void CheckboxTreeWidgetItem::setCheckState(int column, Qt::CheckState state, bool notify)
{
    if (isCheckLocked())
        return;
    QTreeWidgetItem::setCheckState(column, state);
    storeChecked(state != Qt::Unchecked, notify);
}

bool CheckboxTreeWidgetItem::isCheckboxItem(const QTreeWidgetItem* item)
{
    return dynamic_cast<const CheckboxTreeWidgetItem*>(item) != nullptr;
}

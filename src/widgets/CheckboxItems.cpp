#include "widgets/CheckboxItems.h"

#include "widgets/CheckBoxListWidget.h"

void CheckboxItemState::storeChecked(bool value, bool notify)
{
    checked = value;
    if (m_rowWidget)
        m_rowWidget->setChecked(value, notify);
}

CheckboxListWidgetItem::CheckboxListWidgetItem(const QString& text) : QListWidgetItem(text), m_label(text) {}

void CheckboxListWidgetItem::setChecked(bool value, bool notify)
{
    setCheckLocked(true);
    storeAndNotify(value, notify);
}

void CheckboxListWidgetItem::setCheckState(int state, bool notify)
{
    if (!isCheckLocked())
        storeAndNotify(state != Qt::Unchecked, notify);
}

void CheckboxListWidgetItem::storeAndNotify(bool value, bool notify)
{
    if (rowWidget())
        return storeChecked(value, notify);
    storeChecked(value, false);
    if (auto* list = qobject_cast<CheckBoxCEListWidget*>(listWidget()); list && notify)
        emit list->valuesCustomChanged();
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

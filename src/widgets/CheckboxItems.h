#pragma once

#include "widgets/aweasome/AweasomeListWidgetItemCheckbox.h"

#include <QListWidgetItem>
#include <QPointer>
#include <QTreeWidgetItem>

// What the check rows of lists and trees share: a tick that is locked against changes, and the widget that shows it.
class CheckboxItemState
{
public:
    [[nodiscard]] bool isChecked() const { return checked; }
    [[nodiscard]] bool isCheckLocked() const { return checkLocked; }
    void setCheckLocked(bool locked) { checkLocked = locked; }
    [[nodiscard]] AweasomeListWidgetItemCheckbox* rowWidget() const { return m_rowWidget; }
    void setRowWidget(AweasomeListWidgetItemCheckbox* widget) { m_rowWidget = widget; }

protected:
    // Whoever is notified may refill the view and so delete the item: call this last.
    void storeChecked(bool value, bool notify);

private:
    bool checkLocked = true;
    bool checked = false;
    QPointer<AweasomeListWidgetItemCheckbox> m_rowWidget;
};

// A row of a CheckBoxCEListWidget. Its check-state role stays empty, so the view draws no check box of its own.
class CheckboxListWidgetItem : public QListWidgetItem, public CheckboxItemState
{
public:
    explicit CheckboxListWidgetItem(const QString& text);

    // Works whatever the lock, and leaves the item locked.
    void setChecked(bool value, bool notify = true);
    // Does nothing while the item is locked.
    void setCheckState(int state, bool notify = true);
    // The text that the row widget shows, since the item's own may have been blanked.
    [[nodiscard]] QString text() const { return m_label; }

private:
    // A row that has no widget yet tells its list itself.
    void storeAndNotify(bool value, bool notify);

    QString m_label;
};

// A tree row with a lockable check state.
class CheckboxTreeWidgetItem : public QTreeWidgetItem, public CheckboxItemState
{
public:
    using QTreeWidgetItem::QTreeWidgetItem;
    explicit CheckboxTreeWidgetItem(const QTreeWidgetItem& other) : QTreeWidgetItem(other) {}

    // Sets column 0 whatever the lock, and leaves the item locked.
    void setChecked(bool value);
    // Does nothing while the item is locked.
    void setCheckState(int column, Qt::CheckState state, bool notify = true);

    [[nodiscard]] static bool isCheckboxItem(const QTreeWidgetItem* item);
};

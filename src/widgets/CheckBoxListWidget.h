#pragma once

#include "widgets/CheckboxItems.h"
#include "widgets/EListWidget.h"

// A list of rows that a click ticks and unticks.
class CheckBoxCEListWidget : public CEListWidget
{
    Q_OBJECT

public:
    CheckBoxCEListWidget(CAppSettings* settings, const bool* unmarkFlag, const QString& styleId, QWidget* parent,
                         QWidget* owner);
    CheckBoxCEListWidget(CAppSettings* settings, QWidget* parent, const QString& styleId);

    // Takes the item over. With blankText its own display text is emptied; the row widget shows it in any case.
    void addCheckboxItem(CheckboxListWidgetItem* item, bool blankText);
    [[nodiscard]] CheckboxListWidgetItem* checkboxItem(int row) const;
    void setAllChecked(bool check, bool emitChange);

    [[nodiscard]] QString hoverStyle() const { return m_hoverStyle; }
    void applyHoverStyle();

signals:
    void valuesCustomChanged();

private:
    void theItemClicked(CheckboxListWidgetItem* item);
    void theItemClickedWrapper(QListWidgetItem* item);

    CAppSettings* settings;
    QString m_hoverStyle;
};

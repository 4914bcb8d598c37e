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

    // Takes the item over. With blankText its own display text is emptied; the row widget shows it in any case. The
    // first rows get their widget at once, the others once they come into view, and then all rows share one size: a
    // list of a million values would bear neither a million widgets nor measuring a million rows.
    void addCheckboxItem(CheckboxListWidgetItem* item, bool blankText);
    static constexpr int kRowsMadeAtOnce = 200;
    [[nodiscard]] CheckboxListWidgetItem* checkboxItem(int row) const;
    void setAllChecked(bool check, bool emitChange);

    [[nodiscard]] QString hoverStyle() const { return m_hoverStyle; }
    void applyHoverStyle();

signals:
    void valuesCustomChanged();

protected:
    void updateGeometries() override;

private:
    void theItemClicked(CheckboxListWidgetItem* item);
    void theItemClickedWrapper(QListWidgetItem* item);
    void makeRowWidget(CheckboxListWidgetItem* item);
    void makeVisibleRowWidgets();

    CAppSettings* settings;
    QString m_hoverStyle;
    QSize m_rowSize; // the largest of the first rows
};

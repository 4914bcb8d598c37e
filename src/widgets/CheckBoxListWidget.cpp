#include "widgets/CheckBoxListWidget.h"

#include "widgets/Styling.h"

#include <QScrollBar>

CheckBoxCEListWidget::CheckBoxCEListWidget(CAppSettings* settings, const bool* unmarkFlag, const QString& styleId,
                                           QWidget* parent, QWidget* owner)
    : CEListWidget(settings, styleId, unmarkFlag, parent, owner),
      settings(settings),
      m_hoverStyle(styleId + " CheckBoxCEListWidget[CheckBoxCEListWidget_=true]::item:hover { background: " +
                   lightSchemeRgb(settings) + "; } ")
{
    setProperty("CheckBoxCEListWidget_", true);
    connect(this, &QListWidget::itemClicked, this, &CheckBoxCEListWidget::theItemClickedWrapper);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &CheckBoxCEListWidget::makeVisibleRowWidgets);
}

CheckBoxCEListWidget::CheckBoxCEListWidget(CAppSettings* settings, QWidget* parent, const QString& styleId)
    : CheckBoxCEListWidget(settings, nullptr, styleId, parent, nullptr)
{
}

void CheckBoxCEListWidget::addCheckboxItem(CheckboxListWidgetItem* item, bool blankText)
{
    if (count() == 0) {
        setUniformItemSizes(false);
        m_rowSize = {};
    }
    if (blankText)
        item->setText(QString());
    if (item->data(Qt::CheckStateRole).isValid())
        item->setData(Qt::CheckStateRole, QVariant());
    if (count() < kRowsMadeAtOnce) {
        addItem(item);
        return makeRowWidget(item);
    }
    setUniformItemSizes(true); // Qt takes the size of the last row for all
    item->setSizeHint(m_rowSize);
    addItem(item);
}

void CheckBoxCEListWidget::makeRowWidget(CheckboxListWidgetItem* item)
{
    auto* row = new AweasomeListWidgetItemCheckbox(settings, this);
    row->setText(item->text());
    row->setChecked(item->isChecked(), false);
    connect(row, &AweasomeListWidgetItemCheckbox::valueCustomChanged, this, &CheckBoxCEListWidget::valuesCustomChanged);
    item->setRowWidget(row);
    setItemWidget(item, row);
    if (uniformItemSizes())
        return;

    // A row is as high as the list's font makes it, which is too low for the row widget's text at a larger scale. It
    // keeps its width, so that a larger text does not cost the list a horizontal scroll bar: the row elides it instead.
    const QSize natural = sizeHintForIndex(indexFromItem(item));
    if (const int needed = row->sizeHint().height(); needed > natural.height())
        item->setSizeHint({natural.width(), needed});
    m_rowSize = m_rowSize.expandedTo(item->sizeHint().isValid() ? item->sizeHint() : natural);
}

void CheckBoxCEListWidget::makeVisibleRowWidgets()
{
    if (!uniformItemSizes() || !isVisible())
        return;
    for (int row = qMax(0, indexAt({}).row()); row < count(); ++row) {
        if (isRowHidden(row))
            continue;
        if (visualItemRect(item(row)).top() >= viewport()->height())
            return;
        if (CheckboxListWidgetItem* entry = checkboxItem(row); entry && !entry->rowWidget())
            makeRowWidget(entry);
    }
}

void CheckBoxCEListWidget::updateGeometries()
{
    CEListWidget::updateGeometries();
    makeVisibleRowWidgets();
}

CheckboxListWidgetItem* CheckBoxCEListWidget::checkboxItem(int row) const
{
    return dynamic_cast<CheckboxListWidgetItem*>(item(row));
}

void CheckBoxCEListWidget::setAllChecked(bool check, bool emitChange)
{
    for (int row = 0; row < count(); ++row) {
        if (CheckboxListWidgetItem* entry = checkboxItem(row))
            entry->setChecked(check, false);
    }
    if (emitChange)
        emit valuesCustomChanged();
}

void CheckBoxCEListWidget::applyHoverStyle()
{
    addStyleSheet(m_hoverStyle);
}

void CheckBoxCEListWidget::theItemClicked(CheckboxListWidgetItem* item)
{
    // Listeners may save the item, with events being processed meanwhile: no second click is taken until they are done.
    const bool wasEnabled = isEnabled();
    if (wasEnabled)
        setEnabled(false);
    item->setChecked(!item->isChecked());
    if (wasEnabled)
        setEnabled(true);
    setFocus();
}

void CheckBoxCEListWidget::theItemClickedWrapper(QListWidgetItem* item)
{
    if (auto* entry = dynamic_cast<CheckboxListWidgetItem*>(item))
        theItemClicked(entry);
}

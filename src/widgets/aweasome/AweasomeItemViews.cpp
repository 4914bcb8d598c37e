#include "widgets/aweasome/AweasomeItemViews.h"

#include "widgets/CheckboxItems.h"
#include "widgets/ScrollBarStyle.h"
#include "widgets/Styling.h"

AweasomeListWidget::AweasomeListWidget(CAppSettings* settings, const QString& styleId, QWidget* parent)
    : QListWidget(parent), m_styleId(styleId)
{
    setListScrollBarStyle(this, settings, styleId);
}

void AweasomeListWidget::addStyleSheet(const QString& rules)
{
    appendStyleSheet(this, rules);
}

void AweasomeListWidget::applyExtraStyle()
{
    addStyleSheet(m_extraStyle);
}

AweasomeTableWidget::AweasomeTableWidget(CAppSettings* settings, const QString& styleId, QWidget* parent)
    : QTableWidget(parent)
{
    setItemViewScrollBarStyle(this, settings, styleId);
}

AweasomeTableView::AweasomeTableView(CAppSettings* settings, const QString& styleId, QWidget* parent)
    : QTableView(parent)
{
    setItemViewScrollBarStyle(this, settings, styleId);
}

AweasomeTreeWidget::AweasomeTreeWidget(CAppSettings* settings, const QString& styleId, QWidget* parent)
    : QTreeWidget(parent), settings(settings)
{
    setItemViewScrollBarStyle(this, settings, styleId);
}

void AweasomeTreeWidget::addItem(QTreeWidgetItem* item)
{
    addTopLevelItem(item);
}

void AweasomeTreeWidget::itemClickedSlot(QTreeWidgetItem* item, int)
{
    if (auto* row = dynamic_cast<CheckboxTreeWidgetItem*>(item))
        row->setChecked(!row->isChecked());
}

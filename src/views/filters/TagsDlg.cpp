#include "views/filters/TagsDlg.h"

#include "database/DataFile.h"
#include "database/search/Categories.h"
#include "settings/Translation.h"
#include "widgets/CheckboxItems.h"
#include "widgets/ScrollBarStyle.h"
#include "widgets/aweasome/AweasomeItemViews.h"

#include <QSet>

namespace {

constexpr char kStyleId[] = "CTagsDlg";
constexpr QSize kWindowSize(400, 500);
constexpr Qt::ItemFlags kRowFlags = Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled;

CheckboxTreeWidgetItem* makeRow(const QString& text, const QVariant& data, bool checked)
{
    auto* row = new CheckboxTreeWidgetItem({text});
    row->setData(0, Qt::UserRole, data);
    row->setFlags(kRowFlags);
    row->setChecked(checked);
    return row;
}

QTreeWidgetItem* makeFieldRow(const sDocument& doc, int fieldIndex, const std::vector<ValueCount>& counts)
{
    const sFieldDesc& field = *doc.fieldAt(fieldIndex);
    const QSet<QString> ticked(field.catSelection.begin(), field.catSelection.end());
    QList<QTreeWidgetItem*> valueRows;
    for (const auto& [value, count] : counts) {
        const QString& key = value.isEmpty() ? kUncategorized : value;
        const QString caption = value.isEmpty() ? translateText(kUncategorized) : value;
        valueRows.append(
            makeRow(caption + " (" + QString::number(count) + ')', key, field.catFilter && ticked.contains(key)));
    }
    QTreeWidgetItem* row = makeRow(field.caption, fieldIndex, false);
    row->setFlags(kRowFlags | Qt::ItemIsAutoTristate);
    row->addChildren(valueRows);
    return row;
}

QStringList tickedValues(const QTreeWidgetItem& fieldRow)
{
    QStringList values;
    for (int i = 0; i < fieldRow.childCount(); ++i) {
        if (const QTreeWidgetItem* row = fieldRow.child(i); row->checkState(0) == Qt::Checked)
            values.append(row->data(0, Qt::UserRole).toString());
    }
    return values;
}

} // namespace

CTagsDlg::CTagsDlg(CDataFile* datafile, CAppSettings* settings, QWidget* window)
    : DialogPanel(settings, window), valueTree(new AweasomeTreeWidget(settings, kStyleId, this)), datafile(datafile)
{
    setUpWindow(translateText("Show items with Tags"), kWindowSize);
    valueTree->setGeometry(10, 10, 380, 455);
    valueTree->setHeaderHidden(true);
    valueTree->setUniformRowHeights(true);
    applyStyle(valueTree, StyleKind::ItemView);
    setItemViewScrollBarStyle(valueTree, settings, kStyleId);
    addButton(translateText("Clear"), StyleKind::Button, {10, 470, 185, 20}, &CTagsDlg::OnAll);
    addButton(translateText("Done"), StyleKind::Button, {205, 470, 185, 20}, &CTagsDlg::OnExit);
    updateList();
    scaleFixedLayout();
}

void CTagsDlg::updateList()
{
    qDebug("void CTagsDlg::updateList()");
    valueTree->clear();
    const QVector<int> fields = categoryFieldIndexes(datafile->doc);
    const std::vector<std::vector<ValueCount>> counts = countItemsPerValue(datafile->doc, fields);
    for (int i = 0; i < fields.size(); ++i) {
        QTreeWidgetItem* row = makeFieldRow(datafile->doc, fields[i], counts[i]);
        valueTree->addItem(row);
        row->setExpanded(row->checkState(0) == Qt::PartiallyChecked);
    }
}

void CTagsDlg::OnExit()
{
    sDocument& doc = datafile->doc;
    doc.categoryFilterOn = false;
    for (int i = 0; i < valueTree->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* row = valueTree->topLevelItem(i);
        sFieldDesc* field = doc.fieldAt(row->data(0, Qt::UserRole).toInt());
        if (!field)
            continue;
        field->catFilter = row->checkState(0) == Qt::PartiallyChecked;
        field->catSelection = field->catFilter ? tickedValues(*row) : QStringList();
        doc.categoryFilterOn |= field->catFilter;
    }
    closeWindow();
}

void CTagsDlg::OnAll()
{
    for (int i = 0; i < valueTree->topLevelItemCount(); ++i)
        static_cast<CheckboxTreeWidgetItem*>(valueTree->topLevelItem(i))->setChecked(false);
}

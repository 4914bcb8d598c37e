#include "controller/CategoryList.h"

#include "database/DataFile.h"
#include "database/search/Categories.h"
#include "settings/AppSettings.h"
#include "settings/Translation.h"

#include <QPainter>
#include <QStyleOption>

#include <algorithm>

namespace {

constexpr int kCheckGlyph = 0xF00C;
constexpr int kButtonSide = 22; // before scaling
constexpr int kButtonTop = 7;
constexpr int kButtonGap = 3;
constexpr int kTreeGap = 13;
constexpr int kMenuGap = 9;
constexpr int kMenuMinimumWidth = 108;
constexpr double kMenuIconScale = 0.5;

// The columns of a value node. Only the first is shown.
enum Column { LabelColumn = 0, NameColumn = 1 };

// There can be 100,000 of these, and every column of a plain node costs allocations of its own.
struct ItemNode : QTreeWidgetItem {
    ItemNode(const QString& title, int recordId) : title(title), recordId(recordId) {}

    QVariant data(int column, int role) const override
    {
        return column == LabelColumn && role == Qt::DisplayRole ? title : QVariant();
    }

    const QString title;
    const int recordId;
};

QString withCount(const QString& name, size_t count)
{
    return name + " (" + QString::number(count) + ')';
}

// By code unit: QTreeWidget's own sorting follows the locale.
template <typename Payload>
void sortByLabel(std::vector<std::pair<QString, Payload>>& rows)
{
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
}

QString nodeName(const CategoryGroup& group)
{
    return group.value.isEmpty() ? translateText(kUncategorized) : group.value;
}

bool isValueNode(const QTreeWidgetItem* node)
{
    return node->parent() && !node->parent()->parent();
}

} // namespace

CCategoryList::CCategoryList(CAppSettings* settings, QWidget* parent)
    : QWidget(parent),
      tree(new CTreeWidget(settings, "CCategoryList", this)),
      m_pSortButton(new QPushButton(this)),
      pExpand(new QToolButton(this)),
      pCollapse(new QToolButton(this)),
      m_pPopupMenu(new AweasomePopupMenuColumnar),
      settings(settings)
{
    tree->setColumnCount(1);
    tree->setHeaderHidden(true);
    tree->setTextElideMode(Qt::ElideMiddle);
    tree->setUniformRowHeights(true);
    connect(tree, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item, int column) {
        OnItemChanged(item, column);
        tree->setFocus();
    });
    connect(tree, &QTreeWidget::itemDoubleClicked, this, &CCategoryList::signalItemDoubleClicked);
    connect(tree, &QTreeWidget::itemExpanded, this, &CCategoryList::slotSaveExpandState);
    connect(tree, &QTreeWidget::itemCollapsed, this, &CCategoryList::slotSaveCollapseState);

    createButtons();

    m_pPopupMenu->setMenuName("m_pPopupMenu");
    m_pPopupMenu->setGlyphSizeFollowsScale(true);
    m_pPopupMenu->setIconScale(kMenuIconScale);
    m_pPopupMenu->setMinimumWidth(kMenuMinimumWidth);
    m_pPopupMenu->setStretchLastColumn(true);
}

CCategoryList::~CCategoryList()
{
    delete m_pPopupMenu; // it has no parent, so that the panel's style sheet does not reach it
}

void CCategoryList::createButtons()
{
    const auto setUp = [this](QAbstractButton* button, const char* tip, void (CCategoryList::*slot)()) {
        button->setToolTip(translateText(tip));
        button->setProperty("disableGradientBackground", true);
        connect(button, &QAbstractButton::clicked, this, slot);
    };
    setUp(m_pSortButton, "Category", &CCategoryList::OnSort);
    setUp(pExpand, "Expand All", &CCategoryList::slotExpandAll);
    setUp(pCollapse, "Collapse All", &CCategoryList::slotCollapseAll);
    m_pSortButton->setProperty("m_pSortButton", true);
}

void CCategoryList::setDataFile(CDataFile* df)
{
    const AweasomeAction* chosen = categoryActions.value(selectedCategoryPosition);
    const sFieldDesc* field = df->doc.fieldAt(categoryFieldIndexes(df->doc).value(selectedCategoryPosition, -1));
    setDataFile(df, chosen && field && chosen->text() == field->caption ? selectedCategoryPosition : 0);
}

void CCategoryList::setDataFile(CDataFile* df, int categoryPosition)
{
    datafile = df;
    QStringList captions;
    for (const int index : categoryFieldIndexes(df->doc))
        captions.append(df->doc.docHeader[index].caption);
    fillFieldMenu(captions, qBound(0, categoryPosition, captions.size() - 1));
    OnCatChange();
}

void CCategoryList::fillFieldMenu(const QStringList& captions, int checkedPosition)
{
    m_pPopupMenu->clear();
    categoryActions.clear();
    for (const QString& caption : captions) {
        AweasomeAction* entry = m_pPopupMenu->addAction(kCheckGlyph, caption);
        entry->setCheckable(true);
        entry->setChecked(categoryActions.size() == checkedPosition);
        connect(entry, &QAction::triggered, this, &CCategoryList::OnCatChange);
        categoryActions.append(entry);
    }
}

void CCategoryList::OnSort()
{
    if (categoryActions.isEmpty())
        return;
    expandState.clear();
    m_pPopupMenu->move(m_pSortButton->mapToGlobal({0, m_pSortButton->height() + kMenuGap}));
    m_pPopupMenu->show();
}

void CCategoryList::OnCatChange()
{
    if (!datafile)
        return;
    datafile->viewState.modified = true;

    const auto checked = std::find_if(categoryActions.cbegin(), categoryActions.cend(),
                                      [](const AweasomeAction* entry) { return entry->isChecked(); });
    selectedCategoryPosition = checked == categoryActions.cend() ? -1 : int(checked - categoryActions.cbegin());
    const int fieldIndex = categoryFieldIndexes(datafile->doc).value(selectedCategoryPosition, -1);
    const sFieldDesc* field = datafile->doc.fieldAt(fieldIndex);
    selectedFieldKey = field ? field->key : QString();
    m_pSortButton->setText(field ? QString(field->caption).replace('&', "&&") : QString());
    // A value of the field shown before would go on narrowing the grid, while this tree shows nothing chosen.
    const bool narrowedByAnotherField = selection.fieldIndex != -1 && selection.fieldIndex != fieldIndex;
    if (narrowedByAnotherField)
        selection = {};

    // Expanding by hand takes the focus; a rebuild must leave it where the user is typing.
    const QSignalBlocker blocker(tree);
    tree->clear();
    nodeRecordIds.clear();
    auto* root = new QTreeWidgetItem(tree, {translateText("All")});
    root->setExpanded(true);
    if (field)
        addValueNodes(root, fieldIndex);
    if (narrowedByAnotherField)
        emit itemSelected(-1);
}

void CCategoryList::addValueNodes(QTreeWidgetItem* root, int fieldIndex)
{
    const std::vector<CategoryGroup> groups = groupByCategory(*datafile, fieldIndex);
    std::vector<std::pair<QString, const CategoryGroup*>> rows;
    for (const CategoryGroup& group : groups)
        rows.emplace_back(withCount(nodeName(group), group.records.size()), &group);
    sortByLabel(rows);

    QList<QTreeWidgetItem*> nodes;
    QTreeWidgetItem* selectedNode = nullptr;
    size_t total = 0;
    for (const auto& [label, group] : rows) {
        const QString name = nodeName(*group);
        nodes.append(new QTreeWidgetItem({label, name}));
        nodes.last()->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
        if (selection == CategorySelection{fieldIndex, group->value})
            selectedNode = nodes.last();

        std::vector<int>& ids = nodeRecordIds.emplace_back();
        for (const slinedata* record : group->records)
            ids.push_back(record->id);
        total += ids.size();
    }
    root->setText(LabelColumn, withCount(translateText("All"), total));
    root->addChildren(nodes);

    for (int position = 0; position < nodes.size(); ++position) {
        if (expandState.contains(nodes[position]->text(NameColumn))) {
            addItemNodes(nodes[position], position);
            nodes[position]->setExpanded(true);
        }
    }
    // The grid stays narrowed to that value, and the tree should say so.
    if (selectedNode)
        tree->setCurrentItem(selectedNode);
}

void CCategoryList::addItemNodes(QTreeWidgetItem* valueNode, int position)
{
    if (valueNode->childCount() > 0)
        return;

    const sDocument& doc = datafile->doc;
    std::vector<std::pair<QString, int>> rows;
    for (const int id : nodeRecordIds[position]) {
        if (const slinedata* record = doc.recordAt(datafile->recordIndexById(id)))
            rows.emplace_back(record->getValueAsText(doc.titleFieldIndex, datafile, false), id);
    }
    sortByLabel(rows);

    QList<QTreeWidgetItem*> nodes;
    for (const auto& [title, id] : rows)
        nodes.append(new ItemNode(title, id));
    valueNode->addChildren(nodes);
}

bool CCategoryList::isItemNode(const QTreeWidgetItem* node)
{
    return node && node->parent() && node->parent()->parent();
}

void CCategoryList::OnItemChanged(QTreeWidgetItem* item, int)
{
    selection = {};
    if (item && item->parent()) {
        const QString value = (isItemNode(item) ? item->parent() : item)->text(NameColumn);
        selection = {datafile->fieldIndexByKey(selectedFieldKey),
                     translationKeyOf(value) == kUncategorized ? QString() : value};
    }
    emit itemSelected(isItemNode(item) ? static_cast<ItemNode*>(item)->recordId : -1);
}

void CCategoryList::slotSaveExpandState(QTreeWidgetItem* item)
{
    if (isValueNode(item)) {
        addItemNodes(item, item->parent()->indexOfChild(item));
        expandState.insert(item->text(NameColumn));
    }
    tree->setFocus();
}

void CCategoryList::slotSaveCollapseState(QTreeWidgetItem* item)
{
    expandState.remove(item->text(NameColumn));
    tree->setFocus();
}

void CCategoryList::slotExpandAll()
{
    for (int position = 0; position < int(nodeRecordIds.size()); ++position) {
        QTreeWidgetItem* node = tree->topLevelItem(0)->child(position);
        addItemNodes(node, position);
        expandState.insert(node->text(NameColumn));
    }
    const QSignalBlocker blocker(tree);
    tree->expandToDepth(1); // expandAll() would keep a persistent index for every item node
}

void CCategoryList::slotCollapseAll()
{
    if (nodeRecordIds.empty())
        return;
    const QSignalBlocker blocker(tree);
    tree->collapseAll();
    tree->topLevelItem(0)->setExpanded(true);
    expandState.clear();
}

void CCategoryList::sizeUpdate()
{
    const int side = int(kButtonSide * settings->textScale);
    const int captionWidth = width() - 2 * (side + kButtonGap);
    m_pSortButton->setGeometry(0, kButtonTop, captionWidth, side);
    pExpand->setGeometry(captionWidth + kButtonGap, kButtonTop, side, side);
    pCollapse->setGeometry(captionWidth + side + 2 * kButtonGap, kButtonTop, side, side);
    tree->setGeometry(0, side + kTreeGap, width(), height() - side - kTreeGap - 1);
}

void CCategoryList::paintEvent(QPaintEvent*)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}

void CCategoryList::resizeEvent(QResizeEvent*)
{
    sizeUpdate();
}

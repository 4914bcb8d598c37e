#pragma once

#include "views/grid/CategorySelection.h"
#include "widgets/TreeWidget.h"
#include "widgets/aweasome/AweasomePopupMenuColumnar.h"

#include <QPushButton>
#include <QSet>
#include <QToolButton>

#include <vector>

class CAppSettings;
class CDataFile;

// The category panel: a tree of the values of one Category, Fixed Category or Tags field, with the items under each.
class CCategoryList : public QWidget
{
    Q_OBJECT

public:
    CCategoryList(CAppSettings* settings, QWidget* parent);
    ~CCategoryList() override;

    // Lists the database's category fields and rebuilds the tree. The chosen field stays while its caption and its
    // place do, else the first is chosen.
    void setDataFile(CDataFile* df);
    // The same with the field at this position among the category fields, or the nearest one.
    void setDataFile(CDataFile* df, int categoryPosition);

    // False for null, the root and the value nodes. A value node has no children until it is first expanded.
    static bool isItemNode(const QTreeWidgetItem* node);

    CTreeWidget* const tree;
    QPushButton* const m_pSortButton;
    QToolButton* const pExpand;
    QToolButton* const pCollapse;
    AweasomePopupMenuColumnar* const m_pPopupMenu;
    QList<AweasomeAction*> categoryActions; // one per category field

    int selectedCategoryPosition = -1; // among the category fields
    CategorySelection selection;       // of the node last clicked; outlives rebuilds
    QSet<QString> expandState;         // the values whose nodes are expanded

signals:
    // The record id of an item node, -1 for any other.
    void itemSelected(int id);
    void signalItemDoubleClicked();

public slots:
    void OnSort();
    // Rebuilds the tree, and marks the database modified. A value chosen in another field than the one now shown
    // stops narrowing the grid, and that is reported as a choice of the root.
    void OnCatChange();
    // Null selects nothing.
    void OnItemChanged(QTreeWidgetItem* item, int column = 0);
    void slotCollapseAll();
    void slotExpandAll();
    void sizeUpdate();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void createButtons();
    void fillFieldMenu(const QStringList& captions, int checkedPosition);
    void addValueNodes(QTreeWidgetItem* root, int fieldIndex);
    void addItemNodes(QTreeWidgetItem* valueNode, int position);
    void slotSaveExpandState(QTreeWidgetItem* item);
    void slotSaveCollapseState(QTreeWidgetItem* item);

    CAppSettings* settings;
    CDataFile* datafile = nullptr;
    QString selectedFieldKey;
    std::vector<std::vector<int>> nodeRecordIds; // per value node, in the order shown
};

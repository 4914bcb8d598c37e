#pragma once

#include "views/grid/TableItems.h"
#include "widgets/aweasome/AweasomeItemViews.h"

// The table of dialogs that list rows of their own. It takes keys and presses as the item grid does.
class CDataGrid : public AweasomeTableWidget
{
    Q_OBJECT

public:
    CDataGrid(CAppSettings* settings, const QString& styleId, QWidget* parent = nullptr);

    // Null when nothing is selected.
    [[nodiscard]] QTableWidgetItem* firstSelectedItem() const;
    [[nodiscard]] QTableWidgetItem* lastSelectedItem() const;

public slots:
    void selectAll() override;

signals:
    void mousePressEventSignal(QMouseEvent* event);
    void signalSelectAllStart();
    void signalSelectAllEnd();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    // Up and Down announce the row they reach by `itemClicked`.
    void keyPressEvent(QKeyEvent* event) override;
};

// An item of a CDataGrid. It sorts by its `RoleSortValue`, and without one by its text.
class MyTableWidgetItem : public QTableWidgetItem, public CTableItemBase
{
public:
    explicit MyTableWidgetItem(CDataFile* dataFile, int type = Type);
    MyTableWidgetItem(CDataFile* dataFile, const QString& text, int type = Type);
    MyTableWidgetItem(CDataFile* dataFile, const QIcon& icon, const QString& text, int type = Type);
    MyTableWidgetItem(CDataFile* dataFile, const QTableWidgetItem& other);

    void setText(const QString& text) override;
    bool operator<(const QTableWidgetItem& other) const override;
};

#pragma once

#include "views/grid/CellText.h"

#include <QItemDelegate>

class CDataGridView;
class CTableWidgetItem;
struct sFormulaElement;

// Draws the text cells of the item grid: wrapped, cut with an ellipsis, and with the hits of the quick search marked.
class CGridDelegate : public QItemDelegate
{
    Q_OBJECT

public:
    // `fastSearchParam` names the fields that the quick search looks at; with null nothing is marked.
    CGridDelegate(const CDataGridView* view, const sFormulaElement* fastSearchParam, QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    [[nodiscard]] QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // What a valid cell shows, before it is fitted.
    [[nodiscard]] CellText textOf(const CTableWidgetItem& cell) const;

private:
    [[nodiscard]] bool isSearched(const CTableWidgetItem& cell) const;
    [[nodiscard]] QFont fontOf(const CTableWidgetItem& cell) const;

    const CDataGridView* const m_view;
    const sFormulaElement* const m_fastSearch;
};

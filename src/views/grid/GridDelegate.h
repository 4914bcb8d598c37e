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
    // The font of every cell, and of the header's captions, at the text scale.
    [[nodiscard]] static QFont fontAt(double textScale);
    // The width of a cell that shows this plain text on one line, at the text scale.
    [[nodiscard]] static int fittingWidth(const QString& text, double textScale);

private:
    [[nodiscard]] bool isSearched(const CTableWidgetItem& cell) const;

    const CDataGridView* const m_view;
    const sFormulaElement* const m_fastSearch;
};

#pragma once

#include <QAbstractItemDelegate>

#include <memory>

class CDataGridView;
class ReportDocument;
struct sFormulaElement;

// Paints the rows of the item grid as cards, all from one layout.
class viewItemDelegate : public QAbstractItemDelegate
{
    Q_OBJECT

public:
    // The grid tells which record a row shows.
    viewItemDelegate(const CDataGridView* grid, const sFormulaElement* fastSearchParam, QObject* parent);
    ~viewItemDelegate() override;

    // Takes that template of the grid's database, or the default card when it is missing or cannot be read.
    void loadCard(int cardIndex);
    void setScale(double scale) { m_scale = scale; }
    // Empty until a card is loaded.
    [[nodiscard]] QSize cellSize() const;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override { return cellSize(); }

private:
    const CDataGridView* const m_grid;
    const sFormulaElement* const m_search;
    std::unique_ptr<ReportDocument> cardRenderer;
    double m_scale = 1.0;
};

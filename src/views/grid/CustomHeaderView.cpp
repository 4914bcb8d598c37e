#include "views/grid/CustomHeaderView.h"

CCustomHeaderView::CCustomHeaderView(Qt::Orientation orientation, QWidget* parent) : QHeaderView(orientation, parent)
{
    // A centred caption that is too long would else lose both its ends.
    setTextElideMode(Qt::ElideRight);
}

void CCustomHeaderView::setSelectionModel(QItemSelectionModel* selectionModel)
{
    // A header that knows the table's selection walks through all selected rows for every section it paints.
    QItemSelectionModel* const old = m_noSelection;
    m_noSelection = new QItemSelectionModel(selectionModel->model(), this);
    QHeaderView::setSelectionModel(m_noSelection);
    delete old;
}

void CCustomHeaderView::mousePressEvent(QMouseEvent* event)
{
    QHeaderView::mousePressEvent(event);
    emit mousePressEventSignal(event);
}

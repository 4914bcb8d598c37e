#include "views/grid/ListView.h"

namespace {

constexpr int kCardSpacing = 2;

} // namespace

CListView::CListView(QWidget* parent) : QListView(parent)
{
    setViewMode(IconMode);
    setMovement(Static);
    setResizeMode(Adjust);
    setSpacing(kCardSpacing);
    setUniformItemSizes(true);
    setSelectionMode(ExtendedSelection);
    setSelectionBehavior(SelectRows);
    setContextMenuPolicy(Qt::CustomContextMenu);
}

void CListView::selectAll()
{
    emit signalSelectAllStart();
    QListView::selectAll();
    emit signalSelectAllEnd();
}

void CListView::mousePressEvent(QMouseEvent* event)
{
    QListView::mousePressEvent(event);
    setFocus();
}

void CListView::keyPressEvent(QKeyEvent* event)
{
    QListView::keyPressEvent(event);
    setFocus();
}

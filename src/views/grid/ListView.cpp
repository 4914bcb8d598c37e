#include "views/grid/ListView.h"

#include <QShowEvent>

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

void CListView::cardSizeChanged()
{
    scheduleDelayedItemsLayout();
    if (isVisible())
        scrollTo(currentIndex());
}

// The grid may have left the current cell in any column, but the arrow keys only find a card from its first.
void CListView::showEvent(QShowEvent* event)
{
    QListView::showEvent(event);
    if (event->spontaneous() || !currentIndex().isValid())
        return;
    selectionModel()->setCurrentIndex(currentIndex().siblingAtColumn(0), QItemSelectionModel::NoUpdate);
    scrollTo(currentIndex());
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

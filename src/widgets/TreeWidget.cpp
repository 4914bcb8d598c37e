#include "widgets/TreeWidget.h"

#include <QKeyEvent>
#include <QTimer>

namespace {

constexpr int kClickDelayMs = 200;

} // namespace

CTreeWidget::CTreeWidget(CAppSettings* settings, const QString& styleId, QWidget* parent)
    : AweasomeTreeWidget(settings, styleId, parent), clickTimer(new QTimer(this))
{
    clickTimer->setSingleShot(true);
    connect(clickTimer, &QTimer::timeout, this, &CTreeWidget::emitItemClicked);
}

void CTreeWidget::keyPressEvent(QKeyEvent* event)
{
    const QTreeWidgetItem* before = currentItem();
    AweasomeTreeWidget::keyPressEvent(event);
    setFocus();
    // Up and Down count even at either end of the tree, where they move nothing.
    if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down || currentItem() != before)
        clickTimer->start(kClickDelayMs);
}

void CTreeWidget::mousePressEvent(QMouseEvent* event)
{
    AweasomeTreeWidget::mousePressEvent(event);
    setFocus();
}

void CTreeWidget::emitItemClicked()
{
    if (const QList<QTreeWidgetItem*> selection = selectedItems(); !selection.isEmpty())
        emit itemClicked(selection.first(), 0);
}

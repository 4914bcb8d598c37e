#include "widgets/EListWidget.h"

#include "widgets/MassEdit.h"
#include "widgets/MaterializeItemDelegate.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>

#include <utility>

CEListWidget::CEListWidget(CAppSettings* settings, const QString& styleId, const bool* unmarkFlag, QWidget* parent,
                           QWidget* owner)
    : AweasomeListWidget(settings, styleId, parent), unmarkFlag(unmarkFlag), massEditOwner(owner ? owner : this)
{
    setProperty("CEListWidget_", true);
    addExtraStyle("  " + styleId +
                  " CEListWidget[CEListWidget_=true]::item:selected { color: black;  background: #CCCCCC } ");
}

CEListWidget::CEListWidget(CAppSettings* settings, const QString& styleId, QWidget* parent)
    : CEListWidget(settings, styleId, nullptr, parent, nullptr)
{
}

int CEListWidget::selectedRow() const
{
    const QModelIndexList selection = selectedIndexes();
    return selection.isEmpty() ? -1 : selection.first().row();
}

void CEListWidget::setPaintingDisabled(bool disabled)
{
    if (std::exchange(paintingDisabled, disabled) && !disabled)
        viewport()->update();
}

void CEListWidget::setScrollLimits(int lower, int upper)
{
    scrollLowerLimit = lower;
    scrollUpperLimit = upper;
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &CEListWidget::verticalSliderMoved,
            Qt::UniqueConnection);
}

void CEListWidget::verticalSliderMoved(int value)
{
    verticalScrollBar()->setValue(qBound(scrollLowerLimit, value, scrollUpperLimit));
}

bool CEListWidget::event(QEvent* event)
{
    if (event->type() == QEvent::LayoutRequest)
        emit signalEdited();
    else if (event->type() == QEvent::ChildRemoved)
        emit signalMoved();
    return AweasomeListWidget::event(event);
}

void CEListWidget::paintEvent(QPaintEvent* event)
{
    if (paintingDisabled)
        return;
    // The view paints only the items that the exposed area touches, but a card's shadow reaches beyond its item.
    const int reach = qobject_cast<MaterializeItemDelegate*>(itemDelegate()) ? MaterializeItemDelegate::kReach : 0;
    QPaintEvent widened(event->rect().adjusted(-reach, -reach, reach, reach));
    AweasomeListWidget::paintEvent(&widened);
}

void CEListWidget::mousePressEvent(QMouseEvent* event)
{
    if (emitMousePressed)
        emit mousePressedSignal();
    if (unmarkFlag && event->button() == Qt::LeftButton)
        MassEdit::markClicked(massEditOwner, unmarkFlag);
    AweasomeListWidget::mousePressEvent(event);
}

void CEListWidget::mouseReleaseEvent(QMouseEvent* event)
{
    AweasomeListWidget::mouseReleaseEvent(event);
    if (emitMouseReleased)
        emit mouseReleasedSignal();
}

void CEListWidget::keyPressEvent(QKeyEvent* event)
{
    if (m_itemsPerRow >= 1) {
        const int row = selectedRow();
        if (event->key() == Qt::Key_Right && row > 0 && (row + 1) % m_itemsPerRow == 0)
            return; // the tile ends its visual row
        if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down)
            reportRowStep(event->key());
    }
    AweasomeListWidget::keyPressEvent(event);
}

void CEListWidget::reportRowStep(int key)
{
    const int row = selectedRow();
    const int column = row % m_itemsPerRow;
    if (column == 0)
        m_keyRowOffset = 0;
    else
        m_keyRowOffset = row < 0 ? 1 : m_itemsPerRow - column;

    const int visualRow = row / m_itemsPerRow + (column > 0 ? 1 : 0);
    if (key == Qt::Key_Down)
        emit signalSelectedRowDown(visualRow);
    else
        emit signalSelectedRowUp(visualRow);
}

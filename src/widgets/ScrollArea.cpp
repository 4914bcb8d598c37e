#include "widgets/ScrollArea.h"

#include "widgets/ScrollBarStyle.h"
#include "widgets/Styling.h"

#include <QKeyEvent>

ScrollArea::ScrollArea(CAppSettings* settings, const QString& styleId, QWidget* parent)
    : QScrollArea(parent), settings(settings), m_styleId(styleId)
{
    setScrollAreaScrollBarStyle(this, settings, styleId);
}

void ScrollArea::addStyleSheet(const QString& rules)
{
    appendStyleSheet(this, rules);
}

void ScrollArea::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
        emit signalKeyPressed(event);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        emit enterPressedSignal();
        break;
    case Qt::Key_Delete:
        emit deletePressedSignal();
        break;
    default:
        break;
    }
    if (m_emitsKeyPressEvents)
        emit keyPressEventSignal(event);
}

#pragma once

#include <QAbstractScrollArea>
#include <QKeyEvent>
#include <QScrollBar>

// In the tables, Left and Right scroll by one step and leave the current cell alone. False for any other key.
inline bool scrollSideways(QAbstractScrollArea* table, const QKeyEvent* event)
{
    if (event->key() != Qt::Key_Left && event->key() != Qt::Key_Right)
        return false;
    QScrollBar* bar = table->horizontalScrollBar();
    bar->setValue(bar->value() + (event->key() == Qt::Key_Left ? -1 : 1));
    return true;
}

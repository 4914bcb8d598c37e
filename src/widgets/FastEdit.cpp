#include "widgets/FastEdit.h"

#include <QMoveEvent>

CFastEdit::CFastEdit(QWidget* parent) : QLabel(parent) {}

void CFastEdit::setFreeSize(bool free)
{
    freeSize = free;
    if (!free)
        rememberedMinimumSize = minimumSize();
}

void CFastEdit::resize(const QSize& size)
{
    QLabel::resize(clamped(size));
}

void CFastEdit::setMinimumSize(const QSize& size)
{
    QLabel::setMinimumSize(clamped(size));
}

void CFastEdit::setMinimumWidth(int width)
{
    QLabel::setMinimumWidth(clamped(QSize(width, 0)).width());
}

void CFastEdit::moveEvent(QMoveEvent* event)
{
    if (parentWidget() && event->pos().x() > 0)
        move(0, event->pos().y());
}

QSize CFastEdit::clamped(const QSize& size) const
{
    return freeSize ? size : size.expandedTo(rememberedMinimumSize);
}

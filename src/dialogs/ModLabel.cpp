#include "dialogs/ModLabel.h"

#include <QMouseEvent>

CModLabel::CModLabel(QWidget* parent) : QLabel(parent) {}

void CModLabel::mousePressEvent(QMouseEvent* event)
{
    pressed = true;
    emit signalClick(event->pos());
    emit signalClick(QColor(rgbValue));
}

void CModLabel::mouseReleaseEvent(QMouseEvent*)
{
    pressed = false;
}

void CModLabel::mouseMoveEvent(QMouseEvent* event)
{
    if (pressed)
        emit signalClick(event->pos());
}

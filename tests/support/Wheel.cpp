#include "support/Wheel.h"

#include <QWheelEvent>
#include <QWidget>
#include <qpa/qwindowsysteminterface.h>

void turnWheel(QWidget* widget, QPoint position, int notches)
{
    QWidget* top = widget->window();
    const QPoint local = widget->mapTo(top, position);
    const QPoint global = widget->mapToGlobal(position);
    const QPoint notch(0, notches > 0 ? QWheelEvent::DefaultDeltasPerStep : -QWheelEvent::DefaultDeltasPerStep);
    for (int turned = 0; turned < qAbs(notches); ++turned) {
        QWindowSystemInterface::handleWheelEvent(top->windowHandle(), local, global, {}, notch);
        QWindowSystemInterface::flushWindowSystemEvents();
    }
}

void turnWheel(QWidget* widget, int notches)
{
    turnWheel(widget, widget->rect().center(), notches);
}

namespace {

void sendKey(QWidget* widget, QEvent::Type type, Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    QWindowSystemInterface::handleKeyEvent(widget->window()->windowHandle(), type, key, modifiers, text);
    QWindowSystemInterface::flushWindowSystemEvents();
}

} // namespace

void pressKey(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    sendKey(widget, QEvent::KeyPress, key, modifiers, text);
}

void releaseKey(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    sendKey(widget, QEvent::KeyRelease, key, modifiers, text);
}

void typeKey(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    pressKey(widget, key, modifiers, text);
    releaseKey(widget, key, modifiers, text);
}

#include "shell/WheelFilter.h"

#include <QCoreApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QWebEngineView>
#include <QWheelEvent>

bool CURIEventFilter::eventFilter(QObject* watched, QEvent* event)
{
    // A web view gets its input through a private child widget, which it replaces at will.
    if (event->type() != QEvent::Wheel || !watched ||
        !watched->inherits("QtWebEngineCore::RenderWidgetHostViewQtDelegateWidget"))
        return false;

    const auto* view = qobject_cast<QWebEngineView*>(watched->parent());
    const auto* area = view ? view->property("ParentScrollArea").value<QScrollArea*>() : nullptr;
    if (!area)
        return false;

    const auto* wheel = static_cast<QWheelEvent*>(event);
    QCoreApplication::postEvent(area->verticalScrollBar(),
                                new QWheelEvent(wheel->position(), wheel->globalPosition(), wheel->pixelDelta(),
                                                wheel->angleDelta(), wheel->buttons(), wheel->modifiers(),
                                                wheel->phase(), wheel->inverted()));
    return true;
}

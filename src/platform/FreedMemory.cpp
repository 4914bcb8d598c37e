#include "platform/FreedMemory.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QThread>

#ifdef __GLIBC__
#include <malloc.h>
#endif

void returnFreedMemory()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

void returnFreedMemoryWhenIdle()
{
    static QMetaObject::Connection waiting;
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance(qApp ? qApp->thread() : nullptr);
    if (!dispatcher) {
        returnFreedMemory();
        return;
    }
    if (waiting)
        return;
    // Not in a dialog's or a command's own event loop: the command may still be at work.
    waiting = QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, dispatcher, [] {
        if (QThread::currentThread()->loopLevel() > 1)
            return;
        QObject::disconnect(waiting);
        returnFreedMemory();
    });
}

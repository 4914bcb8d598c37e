#pragma once

#include <QGuiApplication>

// Shows the wait cursor while it lives.
class WaitCursor
{
public:
    WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
    Q_DISABLE_COPY_MOVE(WaitCursor)
};

// For one call whose result may lead to a message box, which needs the normal cursor.
template <typename Work>
auto withWaitCursor(Work work)
{
    const WaitCursor busy;
    return work();
}

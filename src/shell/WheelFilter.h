#pragma once

#include <QObject>

// Installed on the application: a wheel turned over a web view whose property "ParentScrollArea" holds a scroll area
// scrolls that area instead of the page.
class CURIEventFilter : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override;
};

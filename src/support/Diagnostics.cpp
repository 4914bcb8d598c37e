#include "support/Diagnostics.h"

#include <QLoggingCategory>

void debugMessage(const QString& text)
{
    static const QLoggingCategory trace("kz.trace", QtWarningMsg);
    qCDebug(trace).noquote() << text;
}

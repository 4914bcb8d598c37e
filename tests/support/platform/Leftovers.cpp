#include "support/platform/Leftovers.h"

#include "platform/AtomicFile.h"

#include <QDir>

QString leftTemporaryOf(const QString& target, const QByteArray& content)
{
    TemporaryFile temporary(target);
    if (!temporary.isOpen() || temporary.file().write(content) != content.size())
        return {};
    temporary.placed(); // as if the program had stopped before it could remove the file
    return temporary.path();
}

QStringList temporariesIn(const QString& folder)
{
    QStringList found;
    for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks)) {
        if (isTemporaryName(name))
            found.append(name);
    }
    return found;
}

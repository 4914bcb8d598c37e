#include "database/ReadOnly.h"

#include "database/DataFile.h"
#include "dialogs/MessageBoxes.h"
#include "settings/Translation.h"

#include <QFileInfo>

QString describeHolder(const CollectionLock::Holder& holder)
{
    if (holder.user.isEmpty())
        return translateText("in use by another program");
    return translateText("in use by %1 on %2 (process %3)").arg(holder.user, holder.host).arg(holder.pid);
}

QString readOnlyText(const QString& databasePath, const CollectionLock::Holder& holder, const QString& failure)
{
    const QString reason = translateText("%1 is %2.").arg(QFileInfo(databasePath).fileName(), describeHolder(holder));
    return (failure.isEmpty() ? QString() : failure + "\r\n") + reason + "\r\n" +
           translateText("Use \"Save as\" to work on a copy of your own.");
}

bool refusesReadOnly(const CDataFile& database, QWidget* parent, const QString& failure)
{
    if (!database.heldElsewhere)
        return false;
    showInfoMessage(translateText("Error"), readOnlyText(database.databasePath(), *database.heldElsewhere, failure),
                    database.settings, parent);
    return true;
}

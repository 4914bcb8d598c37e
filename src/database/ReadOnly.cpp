#include "database/ReadOnly.h"

#include "database/DataFile.h"
#include "dialogs/MessageBoxes.h"
#include "settings/Translation.h"

#include <QDir>
#include <QFileInfo>

QString describeHolder(const CollectionLock::Holder& holder)
{
    if (holder.user.isEmpty())
        return translateText("in use by another program");
    return translateText("in use by %1 on %2 (process %3)").arg(holder.user, holder.host).arg(holder.pid);
}

QString readOnlyReason(const CollectionGuard& guard, const QString& databasePath)
{
    if (!guard.isReadOnly())
        return {};
    const QString name = QFileInfo(databasePath).fileName();
    switch (guard.lockState()) {
    case CollectionLock::State::HeldElsewhere:
        return translateText("%1 is %2.").arg(name, describeHolder(guard.holder().value_or(CollectionLock::Holder{})));
    case CollectionLock::State::Unwritable:
        return guard.lockError() == EROFS ? translateText("%1 lies on a read-only file system.").arg(name)
                                          : translateText("%1 lies in a folder that you may not write to.").arg(name);
    case CollectionLock::State::NotMade:
    case CollectionLock::State::Held:
        break;
    }
    if (guard.isLockUnmakeable())
        return translateText("No lock can be made for %1 any more (%2), so other programs cannot be kept from writing "
                             "to it.")
            .arg(name, guard.lockCause());
    if (const PicturesOutside& outside = guard.foreignPictures(); !outside.isEmpty())
        return translateText("%1 was opened read-only, since %2.").arg(name, readOnlyCause(outside));
    return translateText("%1 was opened read-only, since other programs could not be kept from writing to it.")
        .arg(name);
}

QString readOnlyText(const CDataFile& database, const QString& failure)
{
    return (failure.isEmpty() ? QString() : failure + "\r\n") +
           readOnlyReason(database.guard, database.databasePath()) + "\r\n" +
           translateText("Use \"Save as\" to work on a copy of your own.");
}

bool refusesReadOnly(CDataFile& database, QWidget* parent, const QString& failure)
{
    // A lock found lost just now has been told, with the reason that nothing more is written.
    if (database.guard.checkLock())
        return true;
    if (!database.guard.forbids(database.databasePath()))
        return false;
    showInfoMessage(translateText("Error"), readOnlyText(database, failure), database.settings, parent);
    return true;
}

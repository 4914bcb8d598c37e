#pragma once

#include "database/ReadOnly.h"
#include "platform/CollectionLock.h"

#include <memory>

class CAppSettings;
class CDataFile;
class QWidget;

// When another program has the collection open, says who, and asks whether to open it read-only. False for Cancel.
// The answer is kept for the opening that follows.
[[nodiscard]] bool askToOpenInUse(const QString& databasePath, CDataFile* datafile, QWidget* parent);
// The same question about a holder that came between that question and the lock: a holder that has not written its
// name yet is "another program".
[[nodiscard]] bool askToOpenHeldBy(const CollectionLock::Holder& holder, const QString& databasePath,
                                   CAppSettings* settings, QWidget* parent);

// Whether a copy may be restored over the database at this path. Not over a collection that another program has open,
// which is said; nor over one with a password, unless the user gave it just now or the database is the one open here,
// since an earlier version may have had none. Asks for that password. The lock of a collection that is not open here
// is taken into `held`, for the restore to hold until it ends.
[[nodiscard]] bool mayRestoreOver(const QString& databasePath, bool passwordGiven, CDataFile* datafile, QWidget* parent,
                                  std::unique_ptr<CollectionLock>& held);

// Offers the version copies of a database in its place. No version opens without its password: restoring over a
// database with one asks for it first, unless the user gave it just now to open the database, and a version with
// another password asks for that too. Nothing is restored over a collection that another program has open, and the
// lock of one that is not open here is held from the first question to the end. True when a version was restored and
// may be opened.
[[nodiscard]] bool restoreVersionOver(const QString& databasePath, const QString& message, bool passwordGiven,
                                      CDataFile* datafile, QWidget* parent);

// Finishes or undoes the restore of the collection at this path that was under way when a program stopped, says which,
// and removes what earlier restores left in its folder. Only for a collection whose lock this program holds: another
// program that has it open has done so when it opened it.
void settleInterruptedRestore(const QString& databasePath, CAppSettings* settings, QWidget* parent);

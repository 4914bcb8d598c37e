#pragma once

#include "database/ReadOnly.h"
#include "platform/CollectionLock.h"

class CAppSettings;
class CDataFile;
class QWidget;

// When another program has the collection open, says who, and asks whether to open it read-only. False for Cancel.
[[nodiscard]] bool askToOpenInUse(const QString& databasePath, CAppSettings* settings, QWidget* parent);

// Whether a copy may be restored over the database at this path. Not over a collection that another program has open,
// which is said; nor over one with a password, unless the user gave it just now or the database is the one open here,
// since an earlier version may have had none. Asks for that password.
[[nodiscard]] bool mayRestoreOver(const QString& databasePath, bool passwordGiven, CDataFile* datafile,
                                  QWidget* parent);

// Offers the version copies of a database in its place. No version opens without its password: restoring over a
// database with one asks for it first, unless the user gave it just now to open the database, and a version with
// another password asks for that too. Nothing is restored over a collection that another program has open. True when
// a version was restored and may be opened.
[[nodiscard]] bool restoreVersionOver(const QString& databasePath, const QString& message, bool passwordGiven,
                                      CDataFile* datafile, QWidget* parent);

// Finishes or undoes the restore of the collection at this path that was under way when a program stopped, says which,
// and removes what earlier restores left in its folder. Not while another program has the collection open: it has
// done so when it opened it.
void settleInterruptedRestore(const QString& databasePath, CAppSettings* settings, QWidget* parent);

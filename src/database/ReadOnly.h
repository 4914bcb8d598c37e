#pragma once

#include "platform/CollectionLock.h"

class CDataFile;
class QWidget;

// A collection that another program has open is read-only here: nothing is written into it nor into its folder, where
// its pictures, reports and copied files live, since the holder's saves would sweep or overwrite them.

// "in use by ann on host (process 42)", translated.
[[nodiscard]] QString describeHolder(const CollectionLock::Holder& holder);

// Why nothing may be written into the collection at this path, below the failure when one is given (translated).
[[nodiscard]] QString readOnlyText(const QString& databasePath, const CollectionLock::Holder& holder,
                                   const QString& failure = {});

// Says why, when the database is read-only. The failure, translated, may be empty.
[[nodiscard]] bool refusesReadOnly(const CDataFile& database, QWidget* parent, const QString& failure = {});

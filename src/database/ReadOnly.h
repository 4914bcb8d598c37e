#pragma once

#include "platform/CollectionLock.h"

class CDataFile;
class QWidget;

// A collection that another program has open, or that lies where nothing can be written, is read-only here: nothing is
// written into it nor into its folder, where its pictures, reports and copied files live, since the holder's saves
// would sweep or overwrite them. Its CollectionGuard (CDataFile::guard) says whether it is.

// "in use by ann on host (process 42)", translated.
[[nodiscard]] QString describeHolder(const CollectionLock::Holder& holder);

class CollectionGuard;

// Why the collection at this path, which the guard opened, is read-only, in a sentence that names it (translated).
// Empty when it is not.
[[nodiscard]] QString readOnlyReason(const CollectionGuard& guard, const QString& databasePath);

// Why nothing may be written into the open collection, below the failure when one is given (translated).
[[nodiscard]] QString readOnlyText(const CDataFile& database, const QString& failure = {});

// Before a write into the open collection, and again after any question that comes before it: looks at its lock
// once more, and says why nothing is written when it is read-only. The failure, translated, may be empty.
[[nodiscard]] bool refusesReadOnly(CDataFile& database, QWidget* parent, const QString& failure = {});

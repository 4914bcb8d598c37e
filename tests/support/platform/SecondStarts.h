#pragma once

#include "platform/SingleInstance.h"

#include <QStringList>

// Hands the arguments over as a start does that finds the lock held: the lock of the instance that the test plays, or
// of the process that the test started. `tookMs` learns how long that took.
RunningInstance startAgain(const QStringList& arguments, qint64* tookMs = nullptr);

// As though the instance had taken its lock long ago, as one does that runs since this morning.
void ageInstanceLock();

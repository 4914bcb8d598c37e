#pragma once

#include <QString>

// Writes a collection of 22 fields and `itemCount` items, the same for every run. Its Image Lists name pictures that
// do not exist.
[[nodiscard]] bool generateCollection(const QString& path, int itemCount);

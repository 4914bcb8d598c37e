#pragma once

#include <QString>

struct sDocument;

// The seconds that a bare QDataStream takes to read the file up to its last item, keeping nothing but the strings.
// Other times are given as multiples of this, which makes runs on different machines comparable. `doc` is what the
// file was loaded as.
[[nodiscard]] double measureFloor(const QString& path, const sDocument& doc);

#pragma once

#include "database/model/Structure.h"

// The ready-made fields that the field dialog offers for a type of collection, in the order of its list. Each is listed
// under its `title`, which is unique; keys and captions repeat. None of the texts is translated.
[[nodiscard]] QVector<sFieldDesc> fieldCatalogue(int docType);

#pragma once

#include <QStringList>

// The lists that country and language fields offer. The names are English, stored in databases as they stand, and keys
// of the translation table.

[[nodiscard]] const QStringList& countryNames();
[[nodiscard]] const QStringList& languageNames();

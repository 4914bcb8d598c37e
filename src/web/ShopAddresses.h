#pragma once

#include "settings/Services.h"

// The words of a text as part of an address: each percent-encoded, with "+" between them. An empty word comes from a
// blank at either end or beside another.
[[nodiscard]] QString queryWords(const QString& text, Qt::SplitBehavior emptyWords = Qt::SkipEmptyParts);

// The addresses of searches for words made by queryWords(). They are empty when the site is not configured.
[[nodiscard]] QString eBaySearchAddress(Service site, const QString& words);
// Category 0 stands for all.
[[nodiscard]] QString delcampeSearchAddress(const QString& words, int category = 0);

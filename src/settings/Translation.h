#pragma once

#include <QString>

// The text in the language of the interface, or the text itself when it has no translation.
QString translateText(const QString& text);

// The English text of a translation, or the text itself when it is none.
QString translationKeyOf(const QString& text);

// Replaces all translations by those of a UTF-16 file with lines "English text##translation"; a file that cannot be
// read leaves none. Any thread may translate, so this belongs to start-up, before there are others.
void loadTranslation(const QString& path);

#pragma once

#include <QString>
#include <QStringList>

// The text in the language of the interface, or the text itself when it has no translation.
QString translateText(const QString& text);

// A count with the words that go with it, translated, in the form for one or for any other number: each form holds %1
// for the number, as "Replaced %1 value" and "Replaced %1 values".
QString translateCount(qint64 count, const char* one, const char* many);

// The English text of a translation, or the text itself when it is none.
QString translationKeyOf(const QString& text);

// Replaces all translations by those of a UTF-16 file with lines "English text##translation"; a file that cannot be
// read leaves none. Any thread may translate, so this belongs to start-up, before there are others.
void loadTranslation(const QString& path);

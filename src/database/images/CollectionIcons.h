#pragma once

#include <QImage>
#include <QStringList>

// The built-in pictures that a collection can wear. The names are those of files in the images folder.

constexpr QSize kCollectionIconSize(96, 96);

// The icons of one collection type; all icons for a type that has none of its own.
[[nodiscard]] QStringList collectionIconNames(int docType);
// The icons of all types, of the books only the first three.
[[nodiscard]] QStringList allCollectionIconNames();
// The same without those of software and games: the choice for a collection made from a template.
[[nodiscard]] QStringList templateIconNames();

// Any picture file, stretched to the size of a collection icon. Null when it cannot be read.
[[nodiscard]] QImage loadCollectionIcon(const QString& path);

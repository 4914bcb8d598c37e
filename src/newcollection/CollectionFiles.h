#pragma once

#include "newcollection/CollectionTemplate.h"

#include <QStringList>

class CDataFile;
class CProgressDialog;
struct FileFailure;

// A new collection "coins" gets a folder of its own, "coins.kz", which holds the database file "coins.kz" and the
// images folder "coins". `location` is the folder above all that.

enum class NameCheck { Good, BadFileName, BadCollectionName, Taken, NotWritable };

// `base`, or `base` with the first number that makes it a free name.
[[nodiscard]] QString proposeFileName(const QString& location, const QString& base);

// Leaves nothing behind on disk.
[[nodiscard]] NameCheck checkNames(const QString& location, const QString& fileName, const QString& collectionName);

[[nodiscard]] QString newDatabasePath(const QString& location, const QString& fileName);

// Makes the collection's folder, which must not exist, and writes the database and the pictures into it. A picture that
// cannot be written is skipped, and its path goes to `skippedPictures` when given; one whose name would lead out of the
// images folder is refused without a word. On failure nothing is left, and `failure`, when given, says why.
[[nodiscard]] bool writeNewCollection(CDataFile& database, const QString& path,
                                      const QList<sTemplateImage>& images = {}, CProgressDialog* progress = nullptr,
                                      FileFailure* failure = nullptr, QStringList* skippedPictures = nullptr);

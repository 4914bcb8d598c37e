#pragma once

#include <QString>

class CDataFile;

// A Text value refers to a file by a link on a line of its own. The file lies anywhere, or was copied into the
// database's custom-files folder, where the link still finds it after the database has moved.

// Ends with a slash; may not exist.
[[nodiscard]] QString customFilesFolder(const CDataFile& database);

// The link to a file of the custom-files folder.
[[nodiscard]] QString customFileLink(const QString& fileName);

// The link to a file that stays where it is.
[[nodiscard]] QString localFileLink(const QString& path);

// Turns every custom-files link of the text into the address of its file.
[[nodiscard]] QString resolveCustomFileLinks(const QString& text, const CDataFile& database);

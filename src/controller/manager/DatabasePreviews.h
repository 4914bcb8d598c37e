#pragma once

#include "database/file/DBFileInfo.h"
#include "support/FileSizes.h"

#include <QList>
#include <QStringList>

#include <atomic>
#include <optional>

// What the database manager knows about a listed file.
struct sDBPreview : sDBFileInfo {
    bool broken = false; // the file's head cannot be read
    QString sizeText;    // of the file with its pictures
    // Counted when the entry is first shown in detail.
    std::optional<ImageFolderStats> folderStats;
};

struct DatabasePreviews {
    QList<sDBPreview> entries;
    QStringList missingPaths;
};

// Both are safe on any thread. An unreadable file is named after itself and marked "(Broken)".
[[nodiscard]] sDBPreview readDatabasePreview(const QString& path, const QString& fallbackIconPath);
// Stops early, with what it has, once `cancelled` is set.
[[nodiscard]] DatabasePreviews readDatabasePreviews(const QStringList& paths, const QString& fallbackIconPath,
                                                    const std::atomic_bool& cancelled);

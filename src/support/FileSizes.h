#pragma once

#include <QString>

// "1023b", "2Kb", "1Mb" (rounded up) or "1.50Gb".
[[nodiscard]] QString formatFileSize(quint64 bytes);

struct FolderSize {
    qint64 bytes = 0;
    bool complete = true; // false when counting stopped before the end
};

// The bytes in a folder tree, without symbolic links. Counting stops with the sum so far once `budgetMs` have passed
// since `startMs` (milliseconds since 1970); when either is negative there is no limit.
[[nodiscard]] FolderSize folderSize(const QString& folder, qint64 startMs = -1, qint64 budgetMs = -1);

// The folder beside a database that holds its pictures: the file's name up to its first dot. No trailing slash.
[[nodiscard]] QString imagesFolderOf(const QString& databaseFile);

// The size of a database with its pictures, counted for three seconds from `startMs`, or from now when it is negative.
// A "+" follows the size when the pictures could not all be counted in that time.
[[nodiscard]] QString getDatabaseSizeText(const QString& databaseFile, qint64 startMs = -1);

// What a database's images folder holds: pictures, and everything else.
struct ImageFolderStats {
    QString imageSizeText;
    int imageCount = 0;
    QString otherSizeText;
    int otherCount = 0;
};

[[nodiscard]] ImageFolderStats getImageFolderStats(const QString& databaseFile);

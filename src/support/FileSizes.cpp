#include "support/FileSizes.h"

#include <QDateTime>
#include <QDirIterator>

QString formatFileSize(quint64 bytes)
{
    constexpr quint64 kStep = 1024;
    quint64 value = bytes;
    for (const char* unit : {"b", "Kb"}) {
        if (value < kStep)
            return QString::number(value) + unit;
        value = value / kStep + (value % kStep != 0 ? 1 : 0);
    }
    return value < kStep ? QString::number(value) + "Mb" : QString::number(double(value) / kStep, 'f', 2) + "Gb";
}

FolderSize folderSize(const QString& folder, qint64 startMs, qint64 budgetMs)
{
    FolderSize size;
    if (!QFileInfo(folder).isDir())
        return size;

    const bool limited = startMs >= 0 && budgetMs >= 0;
    QDirIterator files(folder, QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        files.next();
        size.bytes += files.fileInfo().size();
        if (limited && QDateTime::currentMSecsSinceEpoch() - startMs > budgetMs) {
            size.complete = !files.hasNext();
            break;
        }
    }
    return size;
}

QString imagesFolderOf(const QString& databaseFile)
{
    const QFileInfo file(databaseFile);
    return file.absolutePath() + '/' + file.baseName();
}

QString getDatabaseSizeText(const QString& databaseFile, qint64 startMs)
{
    constexpr qint64 kBudgetMs = 3000;
    const QFileInfo file(databaseFile);
    if (!file.exists())
        return formatFileSize(0);
    const FolderSize pictures = folderSize(imagesFolderOf(databaseFile),
                                           startMs >= 0 ? startMs : QDateTime::currentMSecsSinceEpoch(), kBudgetMs);
    return formatFileSize(file.size() + pictures.bytes) + (pictures.complete ? "" : "+");
}

ImageFolderStats getImageFolderStats(const QString& databaseFile)
{
    static const QStringList imageSuffixes{"jpg", "jpeg", "png", "gif", "bmp", "tif", "tiff"};

    ImageFolderStats stats;
    quint64 imageBytes = 0;
    quint64 otherBytes = 0;
    if (QFileInfo::exists(databaseFile)) {
        QDirIterator entries(imagesFolderOf(databaseFile), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        while (entries.hasNext()) {
            entries.next();
            const QFileInfo entry = entries.fileInfo();
            const bool isImage = imageSuffixes.contains(entry.suffix());
            ++(isImage ? stats.imageCount : stats.otherCount);
            (isImage ? imageBytes : otherBytes) += entry.size();
        }
    }
    stats.imageSizeText = formatFileSize(imageBytes);
    stats.otherSizeText = formatFileSize(otherBytes);
    return stats;
}

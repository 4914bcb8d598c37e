#include "controller/manager/DatabasePreviews.h"

#include "database/DataFile.h"

#include <QFileInfo>

sDBPreview readDatabasePreview(const QString& path, const QString& fallbackIconPath)
{
    sDBPreview preview;
    preview.broken = !CDataFile::readFileHeader(path, &preview, fallbackIconPath);
    if (preview.broken) {
        preview.fileName = path;
        preview.docName = QFileInfo(path).fileName() + " (Broken)";
        preview.icon.load(fallbackIconPath);
    }
    preview.sizeText = getDatabaseSizeText(path);
    return preview;
}

DatabasePreviews readDatabasePreviews(const QStringList& paths, const QString& fallbackIconPath,
                                      const std::atomic_bool& cancelled)
{
    DatabasePreviews found;
    for (const QString& path : paths) {
        if (cancelled)
            break;
        if (QFileInfo(path).isFile())
            found.entries.append(readDatabasePreview(path, fallbackIconPath));
        else
            found.missingPaths.append(path);
    }
    return found;
}

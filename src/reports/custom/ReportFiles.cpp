#include "reports/custom/ReportFiles.h"

#include "platform/AtomicFile.h"

#include <QCollator>
#include <QDir>

bool readReportHeader(const QString& path, sDBFile& entry, const CAppSettings* settings)
{
    QFile file;
    QDataStream in(&file);
    // The layouts lie among the pictures, in a folder that may have come from someone else.
    if (!openOwnedFile(path, file) || !readLayoutHeader(in, entry, settings))
        return false;
    entry.path = path;
    return true;
}

QList<sDBFile> listReportFiles(const QString& folder, const CAppSettings* settings)
{
    QStringList names = QDir(folder).entryList({"*.kzr"}, QDir::Files | QDir::NoSymLinks, QDir::NoSort);
    QCollator order{QLocale(QLocale::English)}; // the "C" locale has no numeric mode
    order.setNumericMode(true);
    std::sort(names.begin(), names.end(), order);

    QList<sDBFile> files;
    for (const QString& name : qAsConst(names)) {
        if (sDBFile entry; readReportHeader(folder + name, entry, settings))
            files.append(entry);
    }
    return files;
}

QString firstFreeReportName(const QString& folder, const QString& stem)
{
    for (int number = 1;; ++number) {
        const QString name = stem + QString::number(number) + ".kzr";
        if (!QFileInfo::exists(folder + name))
            return name;
    }
}

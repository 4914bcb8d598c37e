#include "support/reports/PdfFiles.h"

#include <QProcess>
#include <QTemporaryDir>

QList<QImage> pdfPages(const QString& path, int dotsPerInch, PdfRenderer renderer)
{
    const QTemporaryDir folder;
    QList<QImage> pages;
    const QString resolution = QString::number(dotsPerInch);
    const int exitCode =
        renderer == PdfRenderer::Poppler
            ? QProcess::execute("pdftoppm", {"-r", resolution, path, folder.filePath("page")})
            : QProcess::execute("gs", {"-q", "-dSAFER", "-dBATCH", "-dNOPAUSE", "-sDEVICE=ppmraw", "-r" + resolution,
                                       "-sOutputFile=" + folder.filePath("page-%03d.ppm"), path});
    if (exitCode != 0)
        return pages;
    for (const QFileInfo& page : QDir(folder.path()).entryInfoList(QDir::Files, QDir::Name))
        pages.append(QImage(page.filePath()));
    return pages;
}

QStringList pdfTexts(const QString& path)
{
    QProcess reader;
    reader.start("pdftotext", {"-layout", path, "-"});
    reader.waitForFinished();
    QStringList pages = QString::fromUtf8(reader.readAllStandardOutput()).split('\f');
    pages.removeLast();
    for (QString& page : pages)
        page = page.simplified();
    return pages;
}

int pdfImageCount(const QString& path)
{
    QProcess reader;
    reader.start("pdfimages", {"-list", path});
    if (!reader.waitForFinished() || reader.exitCode() != 0)
        return -1;
    // Two lines of heading, then one a picture.
    return qMax(0, QString::fromUtf8(reader.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts).size() - 2);
}

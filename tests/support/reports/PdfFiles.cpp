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

std::optional<QList<PdfPicture>> pdfPictures(const QString& path)
{
    QProcess reader;
    reader.start("pdfimages", {"-list", path});
    if (!reader.waitForFinished() || reader.exitCode() != 0)
        return std::nullopt;
    // Two lines of heading, then one a picture: page, number, type, width, height, colour, components, bits, coding...
    QList<PdfPicture> pictures;
    const QStringList lines = QString::fromUtf8(reader.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    for (const QString& line : lines.mid(2)) {
        const QStringList column = line.split(' ', Qt::SkipEmptyParts);
        if (column.size() < 9)
            return std::nullopt;
        pictures.append({QSize(column[3].toInt(), column[4].toInt()), column[7].toInt(), column[8]});
    }
    return pictures;
}

int pdfImageCount(const QString& path)
{
    const std::optional<QList<PdfPicture>> pictures = pdfPictures(path);
    return pictures ? pictures->size() : -1;
}

#include "support/barcodes/Scanner.h"

#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>

namespace {

constexpr int kQuietZone = 40;

QImage onPaper(const QImage& image)
{
    QImage paper(image.size() + 2 * QSize(kQuietZone, kQuietZone), QImage::Format_RGB32);
    paper.fill(Qt::white);
    QPainter(&paper).drawImage(kQuietZone, kQuietZone, image);
    return paper;
}

} // namespace

QString scanBarcodes(const QImage& image, const QStringList& options)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("symbol.pgm");
    if (!onPaper(image).save(path))
        return "(the picture could not be saved)";

    QProcess reader;
    reader.start("zbarimg", QStringList{"--quiet", "--raw", "--nodbus"} + options + QStringList{path});
    if (!reader.waitForFinished(-1))
        return "(zbarimg could not be run)";

    QStringList lines = QString::fromUtf8(reader.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    lines.sort();
    return lines.join('\n');
}

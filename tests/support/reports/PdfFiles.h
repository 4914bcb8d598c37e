#pragma once

#include "support/OpenedUrls.h" // OpenedFiles

#include <QImage>
#include <QStringList>

#include <optional>

// Two independent readers of PDF files.
enum class PdfRenderer { Poppler, Ghostscript };

// The pages of a PDF file as an independent reader, pdftoppm or Ghostscript, draws them. None when it cannot read the
// file.
QList<QImage> pdfPages(const QString& path, int dotsPerInch, PdfRenderer renderer = PdfRenderer::Poppler);
// A picture of a PDF file as pdfimages lists it.
struct PdfPicture {
    QSize size;
    int bits = 0;   // to a colour of a dot
    QString coding; // "jpeg" for a photograph, "image" for one stored without loss
};
// Those of its pages, in order; none when it cannot read the file.
std::optional<QList<PdfPicture>> pdfPictures(const QString& path);
// How many pictures they hold, as pdfimages lists them; -1 when it cannot read the file.
int pdfImageCount(const QString& path);
// Their texts as pdftotext reads them, line by line, with one blank for any white space.
QStringList pdfTexts(const QString& path);

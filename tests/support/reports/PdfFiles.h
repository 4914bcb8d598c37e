#pragma once

#include "support/OpenedUrls.h" // OpenedFiles

#include <QImage>
#include <QStringList>

// Two independent readers of PDF files.
enum class PdfRenderer { Poppler, Ghostscript };

// The pages of a PDF file as an independent reader, pdftoppm or Ghostscript, draws them. None when it cannot read the
// file.
QList<QImage> pdfPages(const QString& path, int dotsPerInch, PdfRenderer renderer = PdfRenderer::Poppler);
// How many pictures they hold, as pdfimages lists them; -1 when it cannot read the file.
int pdfImageCount(const QString& path);
// Their texts as pdftotext reads them, line by line, with one blank for any white space.
QStringList pdfTexts(const QString& path);

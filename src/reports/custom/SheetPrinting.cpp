#include "reports/custom/SheetPrinting.h"

#include "database/DataFile.h"
#include "database/images/PicturePlace.h"
#include "designer/Pagination.h"
#include "designer/ReportDocument.h"
#include "designer/page/PageGeometry.h"

#include <QHash>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QScopeGuard>

#include <algorithm>
#include <cmath>

Paper paperOf(const ReportDocument& report)
{
    const QSizeF size = getPageSizeF(report.currentPage) / kUnitsPerMillimetre;
    const QSizeF upright(std::min(size.width(), size.height()), std::max(size.width(), size.height()));
    return {size.height() < size.width() ? QPageLayout::Landscape : QPageLayout::Portrait,
            QPageSize(upright, QPageSize::Millimeter, {}, QPageSize::FuzzyMatch)};
}

namespace {

// Of a dot, by which the sheet's edges lie inside the dots that it covers. A reader that rounds an edge lying exactly
// on a dot's boundary outwards would stretch the sheet by a dot and blend every module's edge into its neighbour.
constexpr double kEdgeInset = 1.0 / 64;

constexpr QRgb kBlack = 0xff000000;
constexpr QRgb kWhite = 0xffffffff;

// Draws `image` on the dots of the paper that `part` of the sheet covers.
void drawOnDots(QPainter& printer, const QRect& place, const QRect& part, const QImage& image, const QRect& source)
{
    const QRectF dots(part.translated(place.topLeft()));
    printer.drawImage(dots.adjusted(kEdgeInset, kEdgeInset, -kEdgeInset, -kEdgeInset), image, source);
}

const QRgb* dotsOf(const QImage& sheet, const QPoint& corner)
{
    return reinterpret_cast<const QRgb*>(sheet.constScanLine(corner.y())) + corner.x();
}

// The colour of a code's bars: that of most of the dots that are not white on the lines across its middle.
QRgb inkOf(const QImage& sheet, const QRect& code)
{
    QHash<QRgb, int> counts;
    const QRgb* across = dotsOf(sheet, {code.left(), code.center().y()});
    for (int x = 0; x < code.width(); ++x)
        counts[across[x]] += across[x] != kWhite;
    for (int y = code.top(); y <= code.bottom(); ++y) {
        const QRgb dot = dotsOf(sheet, {code.center().x(), y})[0];
        counts[dot] += dot != kWhite;
    }
    const auto most = std::max_element(counts.cbegin(), counts.cend());
    return most == counts.cend() || *most == 0 ? kBlack : most.key();
}

// Whether `count` dots from `first`, `step` apart, are each white or of the ink.
bool holdsTwoColours(const QRgb* first, int count, qsizetype step, QRgb ink)
{
    for (int i = 0; i < count; ++i, first += step) {
        if (*first != kWhite && *first != ink)
            return false;
    }
    return true;
}

// A part of the sheet that holds black and white alone, in a bit to a dot. The writer stores a picture of black and
// white in that order as one of grey, and any other as a stencil.
QImage blackAndWhite(const QImage& sheet, const QRect& part)
{
    QImage bits(part.size(), QImage::Format_Mono);
    bits.setColorTable({kBlack, kWhite});
    bits.fill(0);
    for (int y = 0; y < part.height(); ++y) {
        const QRgb* line = dotsOf(sheet, part.topLeft() + QPoint(0, y));
        uchar* out = bits.scanLine(y);
        for (int x = 0; x < part.width(); ++x)
            out[x >> 3] |= uchar((line[x] == kWhite) << (7 - (x & 7)));
    }
    return bits;
}

// Lays the code's part of the sheet over the photograph of it, without loss: each run of lines along the bars that
// hold white and the ink alone, those of a black code in a bit to a dot, those of another colour as they are, which
// takes 24 times as much to write. A line that holds more, through the text printed under the bars, is left in the
// photograph, as all text is.
void layCodeOver(QPainter& printer, const QRect& place, const QImage& sheet, const QRect& code)
{
    const QRect part = code & sheet.rect();
    if (part.isEmpty())
        return;
    const QRgb ink = inkOf(sheet, part);
    const QRgb* corner = dotsOf(sheet, part.topLeft());
    const qsizetype down = sheet.bytesPerLine() / qsizetype(sizeof(QRgb));
    QVector<bool> rows(part.height());
    for (int y = 0; y < part.height(); ++y)
        rows[y] = holdsTwoColours(corner + y * down, part.width(), 1, ink);
    // The text lies under the bars of an upright code, and beside those of one turned a quarter.
    QVector<bool> columns;
    if (rows.count(true) * 2 < rows.size()) {
        columns.resize(part.width());
        for (int x = 0; x < part.width(); ++x)
            columns[x] = holdsTwoColours(corner + x, part.height(), down, ink);
    }
    const bool byRows = qint64(rows.count(true)) * part.width() >= qint64(columns.count(true)) * part.height();
    const QVector<bool>& lines = byRows ? rows : columns;

    for (int first = 0; first < lines.size();) {
        int last = first;
        while (last + 1 < lines.size() && lines[last + 1] == lines[first])
            ++last;
        const int count = last - first + 1;
        const QRect run = byRows ? QRect(part.left(), part.top() + first, part.width(), count)
                                 : QRect(part.left() + first, part.top(), count, part.height());
        if (lines[first] && ink == kBlack) {
            const QImage bits = blackAndWhite(sheet, run);
            drawOnDots(printer, place, run, bits, bits.rect());
        } else if (lines[first]) {
            drawOnDots(printer, place, run, sheet, run);
        }
        first = last + 1;
    }
}

} // namespace

QRect sheetOnWholeDots(const QPageLayout& layout, int dotsPerInch)
{
    const double dotsPerPoint = dotsPerInch / 72.0;
    const QSizeF paper = QSizeF(layout.fullRectPoints().size()) * dotsPerPoint; // as the file gives the paper
    const QMarginsF margins = layout.margins(QPageLayout::Point) * dotsPerPoint;
    const QPoint topLeft(int(std::ceil(margins.left())), int(std::ceil(margins.top())));
    const QPoint farEnd(int(std::floor(paper.width() - margins.right())),
                        int(std::floor(paper.height() - margins.bottom())));
    return {topLeft, QSize(farEnd.x() - topLeft.x(), farEnd.y() - topLeft.y())};
}

bool printSheets(QPagedPaintDevice& device, ReportDocument& report, const QVector<int>& records,
                 const std::function<bool(int)>& progress, LostBarcodes* lost, QList<FileFailure>* heldBack,
                 SheetStore store)
{
    // The device's origin lies on the margins, which need not fall on its dots: the sheet is placed from the corner of
    // the paper, on whole dots within the margins.
    const QRect place = sheetOnWholeDots(device.pageLayout(), device.logicalDpiX());
    QPageLayout fullPage = device.pageLayout();
    fullPage.setMode(QPageLayout::FullPageMode);
    if (place.isEmpty() || !device.setPageLayout(fullPage))
        return false;

    // Opaque, which saves the PDF writer from searching every sheet for transparency.
    QImage sheet(place.size(), QImage::Format_RGB32);
    QPainter printer;
    if (sheet.isNull() || !printer.begin(&device))
        return false;

    // A printed sheet is handed on as much as a PDF, and a printer may well write a file.
    OutgoingPictures outgoing(report.dataFile->guard.pictureRule(report.dataFile->databasePath()));
    const auto tellHeldBack = qScopeGuard([&] {
        if (heldBack)
            *heldBack = outgoing.heldBack();
    });
    CDrawMode mode(report.dataFile);
    mode.outputMode = true;
    mode.lostBarcodes = lost;
    mode.outgoing = &outgoing;
    QVector<QRect> codes;
    if (store == SheetStore::CodesWithoutLoss)
        mode.drawnCodes = &codes;
    bool deviceWorks = true;
    paginate(report, records, [&](CREPage& page, int recordsDone) {
        deviceWorks = page.pageNumber == 1 || device.newPage();
        if (!deviceWorks)
            return false;
        const bool goesOn = !progress || progress(recordsDone);

        sheet.fill(Qt::white);
        codes.clear();
        QPainter painter(&sheet);
        page.draw(painter, sheet.rect(), &mode, &report.editorStyle, true, false);
        painter.end();
        // A whole sheet stored without loss took five times as long to write, and little of it gained.
        printer.setRenderHint(QPainter::LosslessImageRendering, false);
        drawOnDots(printer, place, sheet.rect(), sheet, sheet.rect());
        printer.setRenderHint(QPainter::LosslessImageRendering);
        for (const QRect& code : qAsConst(codes))
            layCodeOver(printer, place, sheet, code);
        return goesOn;
    });
    return printer.end() && deviceWorks;
}

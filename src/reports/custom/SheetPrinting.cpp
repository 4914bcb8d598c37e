#include "reports/custom/SheetPrinting.h"

#include "database/DataFile.h"
#include "database/images/PicturePlace.h"
#include "designer/Pagination.h"
#include "designer/ReportDocument.h"
#include "designer/page/PageGeometry.h"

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
                 const std::function<bool(int)>& progress, LostBarcodes* lost, QList<FileFailure>* heldBack)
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
    // Stored without loss, so that what was drawn in whole dots is drawn so again.
    printer.setRenderHint(QPainter::LosslessImageRendering);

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
    bool deviceWorks = true;
    paginate(report, records, [&](CREPage& page, int recordsDone) {
        deviceWorks = page.pageNumber == 1 || device.newPage();
        if (!deviceWorks)
            return false;
        const bool goesOn = !progress || progress(recordsDone);

        sheet.fill(Qt::white);
        QPainter painter(&sheet);
        page.draw(painter, sheet.rect(), &mode, &report.editorStyle, true, false);
        painter.end();
        printer.drawImage(QRectF(place).adjusted(kEdgeInset, kEdgeInset, -kEdgeInset, -kEdgeInset), sheet);
        return goesOn;
    });
    return printer.end() && deviceWorks;
}

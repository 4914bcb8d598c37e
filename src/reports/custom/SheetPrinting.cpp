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

Paper paperOf(const ReportDocument& report)
{
    const QSizeF size = getPageSizeF(report.currentPage) / kUnitsPerMillimetre;
    const QSizeF upright(std::min(size.width(), size.height()), std::max(size.width(), size.height()));
    return {size.height() < size.width() ? QPageLayout::Landscape : QPageLayout::Portrait,
            QPageSize(upright, QPageSize::Millimeter, {}, QPageSize::FuzzyMatch)};
}

bool printSheets(QPagedPaintDevice& device, ReportDocument& report, const QVector<int>& records,
                 const std::function<bool(int)>& progress, LostBarcodes* lost, QList<FileFailure>* heldBack)
{
    // Opaque, which saves the PDF writer from searching every sheet for transparency.
    QImage sheet(device.width(), device.height(), QImage::Format_RGB32);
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
        printer.drawImage(0, 0, sheet); // the origin lies inside the margins already
        return goesOn;
    });
    return printer.end() && deviceWorks;
}

#include "reports/custom/SheetPrinting.h"

#include "designer/Pagination.h"
#include "designer/ReportDocument.h"
#include "designer/page/PageGeometry.h"

#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>

Paper paperOf(const ReportDocument& report)
{
    const QSizeF size = getPageSizeF(report.currentPage) / kUnitsPerMillimetre;
    const QSizeF upright(std::min(size.width(), size.height()), std::max(size.width(), size.height()));
    return {size.height() < size.width() ? QPageLayout::Landscape : QPageLayout::Portrait,
            QPageSize(upright, QPageSize::Millimeter, {}, QPageSize::FuzzyMatch)};
}

bool printSheets(QPagedPaintDevice& device, ReportDocument& report, const QVector<int>& records,
                 const std::function<bool(int)>& progress, LostBarcodes* lost)
{
    // Opaque, which saves the PDF writer from searching every sheet for transparency.
    QImage sheet(device.width(), device.height(), QImage::Format_RGB32);
    QPainter printer;
    if (sheet.isNull() || !printer.begin(&device))
        return false;

    CDrawMode mode(report.dataFile);
    mode.outputMode = true;
    mode.lostBarcodes = lost;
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

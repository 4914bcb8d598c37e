#include "designer/cards/CardDrawing.h"

#include "database/DataFile.h"
#include "database/images/Storage.h"
#include "designer/Pagination.h"
#include "designer/ReportDocument.h"

#include <QPainter>

namespace {

constexpr double kUnitsPerPixel = 1.334;
// In pixels, and above what the designer allows. Taller cards would overflow the height of a long list.
constexpr QSizeF kMaxCardSize(2000, 2000);

// Without those that cannot be read, so that the page falls back on its placeholder.
QList<QImage> thumbnailsOf(const CDataFile& data, int recordIndex)
{
    QList<QImage> thumbnails = data.m_pStorage->lookupCache(recordIndex);
    thumbnails.removeAll(QImage());
    return thumbnails;
}

} // namespace

QSize cardSize(const ReportDocument& card)
{
    QSizeF size = getPageSizeF(card.currentPage) / kUnitsPerPixel;
    if (size.boundedTo(kMaxCardSize) != size)
        size.scale(kMaxCardSize, Qt::KeepAspectRatio);
    return {qMax(1, int(size.width())), qMax(1, int(size.height()))};
}

void renderCard(QPainter& painter, const QRect& rect, ReportDocument& card, int recordIndex,
                const sFormulaElement* search)
{
    if (!card.dataFile->doc.recordAt(recordIndex))
        return;

    const QList<QImage> thumbnails = thumbnailsOf(*card.dataFile, recordIndex);
    for (CREPage* page : card.reportPages()) {
        page->setItemImages(thumbnails);
        page->fastSearchParam = search;
        page->isSelMode = search != nullptr;
    }

    CDrawMode mode(card.dataFile);
    mode.previewMode = true;
    mode.outputMode = true;
    painter.fillRect(rect, Qt::white);
    paginate(card, {recordIndex}, [&](const CREPage& page, int) {
        page.draw(painter, rect, &mode, &card.editorStyle, true, false);
        return true;
    });
}

QPixmap cardPicture(ReportDocument& card, int recordIndex, QSize size, qreal pixelRatio)
{
    if (!card.dataFile->doc.recordAt(recordIndex) || size.isEmpty())
        return {};
    QPixmap picture(size * pixelRatio);
    picture.setDevicePixelRatio(pixelRatio);
    QPainter painter(&picture);
    renderCard(painter, {QPoint(), size}, card, recordIndex);
    painter.setPen(card.editorStyle.outlineColor);
    painter.drawRect(QRect(QPoint(), size).adjusted(0, 0, -1, -1));
    return picture;
}

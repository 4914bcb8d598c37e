#include "designer/ReportDocument.h"
#include "designer/file/LayoutFile.h"

namespace {

constexpr qint32 kReservedValue = 1;

// The format has 0 for true.
qint8 inverted(bool value)
{
    return value ? 0 : 1;
}

void writePages(QDataStream& out, const PageList& pages)
{
    out << qint32(pages.size());
    for (const auto& page : pages)
        page->write(out);
}

} // namespace

void CREPageItem::write(QDataStream& out) const
{
    out << qint32(kind) << inverted(fixedBinding) << inverted(staticText) << spareText << fieldKey;
    out << transform << rotation << size << outline << color << spareSize << image;
    out << inverted(spareFlag) << inverted(rectGeometry) << text << font << qint64(alignment);
    out << penStyle << penWidth << penColor << imageNumber << frameOn << frameColor << fitMode;
    out << blockOrder << iconChoice << qint32(barcodeType);
}

void CREPage::write(QDataStream& out) const
{
    out << pageSize << title << repeatCount << spareValue;
    out << background.color << background.mode << background.image;
    out << qint32(items.size());
    for (const auto& frame : items) {
        frame->write(out);
        out << (frame->content ? LayoutFormat::kContentMarker : qint8(0));
        if (frame->content)
            frame->content->write(out);
    }
}

ReportDocument::Status ReportDocument::saveReport(QDataStream& out)
{
    CREPage* first = firstPage();
    if (!first)
        return Failed;

    for (const CREPage* page : reportPages()) {
        for (CREPageItem* block : page->blockItems()) {
            if (const int index = blockIndexOf(block->blockPage); index >= 0)
                block->imageNumber = index;
        }
    }

    out.setVersion(LayoutFormat::kStreamVersion);
    first->updatePreview(true);
    out << LayoutFormat::kMagic << qint32(LayoutFormat::Current) << reportName << kReservedValue << first->preview;
    first->updatePreview(false);

    out << showGrid << snapToGrid << qint32(drawMode.showBoundaries) << gridStepX << gridStepY;
    writePages(out, blockPages);
    out << qint32(pageGroups.size());
    for (const PageList& group : pageGroups)
        writePages(out, group);
    return out.status() == QDataStream::Ok ? Ok : Failed;
}

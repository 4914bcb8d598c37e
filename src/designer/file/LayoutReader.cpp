#include "database/DataFile.h"
#include "database/file/BinaryReader.h"
#include "designer/ReportDocument.h"
#include "designer/file/LayoutFile.h"
#include "settings/AppSettings.h"
#include "settings/Translation.h"

#include <cmath>

using namespace LayoutFormat;

namespace {

// Far beyond what the designer can make, and short of what would overflow or stall the painting.
constexpr double kMaxCoordinate = 1e7;
constexpr double kMaxFontSize = 10000;
constexpr int kMaxFontStretch = 4000;
constexpr double kMinGridStep = 1e-6; // snapping divides by it

struct Header {
    int version = 0;
    QString name;
    QImage preview;
};

// Stops after the version, and fails, when that is too new.
Header readHeader(BinaryReader& in)
{
    Header header;
    in.readInt(); // the length of the magic
    if (!in.skipIfNext(kMagic))
        in.fail();
    header.version = in.readInt();
    if (header.version > Current)
        in.fail();
    header.name = in.readString();
    in.readInt(); // reserved
    header.preview = in.readImage();
    return header;
}

bool readInverted(BinaryReader& in)
{
    return in.read<qint8>() == 0;
}

double readCoordinate(BinaryReader& in)
{
    const double value = in.readDouble();
    if (std::abs(value) <= kMaxCoordinate)
        return value;
    in.fail();
    return 0;
}

template <typename Pair>
Pair readPair(BinaryReader& in)
{
    const double first = readCoordinate(in);
    return {first, readCoordinate(in)};
}

QTransform readTransform(BinaryReader& in)
{
    std::array<double, 9> m{};
    for (double& value : m)
        value = readCoordinate(in);
    return {m[0], m[1], m[2], m[3], m[4], m[5], m[6], m[7], m[8]};
}

QPointF readCurveData(BinaryReader& in)
{
    if (in.readInt() != QPainterPath::CurveToDataElement)
        in.fail();
    return readPair<QPointF>(in);
}

// Qt's own reader believes the count, and takes the elements in any order.
QPainterPath readPath(BinaryReader& in)
{
    constexpr int kCurveDataElements = 2;
    QPainterPath path;
    const int count = in.readCount();
    if (count == 0)
        return path;

    for (int i = 0; i < count && in.ok(); ++i) {
        const int type = in.readInt();
        const auto point = readPair<QPointF>(in);
        if (type == QPainterPath::MoveToElement) {
            path.moveTo(point);
        } else if (type == QPainterPath::LineToElement) {
            path.lineTo(point);
        } else if (type == QPainterPath::CurveToElement) {
            const QPointF control = readCurveData(in);
            path.cubicTo(point, control, readCurveData(in));
            i += kCurveDataElements;
        } else {
            in.fail();
        }
    }
    in.readInt(); // where the last subpath starts
    path.setFillRule(in.readInt() == Qt::WindingFill ? Qt::WindingFill : Qt::OddEvenFill);
    return path;
}

QFont readFont(BinaryReader& in)
{
    const QFont font = in.readFont();
    const auto isSane = [](double length) { return std::abs(length) <= kMaxFontSize; };
    if (!isSane(font.pointSizeF()) || !isSane(font.pixelSize()) || !isSane(font.letterSpacing()) ||
        !isSane(font.wordSpacing()) || font.stretch() > kMaxFontStretch)
        in.fail();
    return font;
}

double readGridStep(BinaryReader& in)
{
    const double step = in.readDouble();
    return step >= kMinGridStep && step <= kMaxPageSide ? step : ReportDocument::kDefaultGridStep;
}

void readGrid(BinaryReader& in, int version, ReportDocument& report)
{
    if (version < Grid)
        return;
    report.showGrid = in.readInt();
    report.snapToGrid = in.readInt();
    if (version >= Boundaries)
        report.drawMode.showBoundaries = in.readInt() != 0;
    report.gridStepX = readGridStep(in);
    report.gridStepY = readGridStep(in);
}

void copyGrid(const ReportDocument& from, ReportDocument& to)
{
    to.showGrid = from.showGrid;
    to.snapToGrid = from.snapToGrid;
    to.drawMode.showBoundaries = from.drawMode.showBoundaries;
    to.gridStepX = from.gridStepX;
    to.gridStepY = from.gridStepY;
}

PageList readPages(BinaryReader& in, int version, const ReportDocument& owner)
{
    return in.readList<PageList>([&] {
        auto page = std::make_unique<CREPage>(&owner.editorStyle, owner.dataFile);
        page->read(in, version);
        return page;
    });
}

} // namespace

bool readLayoutHeader(QDataStream& in, sDBFile& entry, const CAppSettings* settings)
{
    BinaryReader reader(in);
    const Header header = readHeader(reader);
    if (!reader.ok())
        return false;
    entry.name = header.name;
    entry.preview = header.preview.isNull() ? QImage(settings->imagesFolder + "noimage.png") : header.preview;
    return true;
}

void CREPageItem::read(BinaryReader& in, int version)
{
    kind = ItemKind(in.readInt());
    fixedBinding = readInverted(in);
    staticText = readInverted(in);
    spareText = in.readString();
    fieldKey = in.readString();
    transform = readTransform(in);
    rotation = readCoordinate(in);
    size = readPair<QSizeF>(in);
    outline = readPath(in);
    color = in.readColor();
    spareSize.setWidth(in.readDouble());
    spareSize.setHeight(in.readDouble());
    image = in.readImage();
    spareFlag = readInverted(in);
    rectGeometry = readInverted(in);
    text = in.readString();
    font = readFont(in);
    alignment = int(in.read<qint64>());
    penStyle = in.readInt();
    penWidth = readCoordinate(in);
    penColor = in.readColor();
    imageNumber = in.readInt();
    frameOn = in.readInt();
    frameColor = in.readColor();
    fitMode = in.readInt();
    blockOrder = version >= Blocks ? in.readInt() : 0;
    iconChoice = version >= IconChoice ? in.readInt() : kAllIcons;
    barcodeType = version >= Barcodes ? BarcodeType(in.readInt()) : BarcodeType::QrCode;

    if (const int field = fieldKey.isEmpty() ? -1 : dataFile->fieldIndexByKey(fieldKey); field >= 0)
        text = dataFile->doc.docHeader[field].caption;
    if (kind == ImageListField)
        imageNumber = qMax(0, imageNumber);
}

void CREPage::read(BinaryReader& in, int version)
{
    pageSize = readPair<QSizeF>(in);
    if (pageSize.isEmpty() || qMax(pageSize.width(), pageSize.height()) > kMaxPageSide)
        in.fail();
    if (version >= Blocks) {
        title = in.readString();
        repeatCount = in.readInt();
        spareValue = in.readInt();
        if (repeatCount < 0)
            in.fail();
    }
    if (version >= Backgrounds) {
        background.color = in.readColor();
        background.mode = in.read<quint8>();
        background.image = in.readImage();
    }

    const auto readItem = [&] {
        auto item = std::make_unique<CREPageItem>(dataFile);
        item->read(in, version);
        return item;
    };
    items = in.readList<decltype(items)>([&] {
        auto frame = readItem();
        if (in.read<qint8>() == kContentMarker)
            frame->setContent(readItem());
        return frame;
    });
}

ReportDocument::Status ReportDocument::loadReport(QDataStream& in)
{
    BinaryReader reader(in);
    const Header header = readHeader(reader);
    if (header.version > Current) {
        newReport();
        return Failed;
    }

    ReportDocument fresh(dataFile, nullptr);
    copyGrid(*this, fresh); // what an older file lacks stays as it is
    readGrid(reader, header.version, fresh);
    if (header.version >= Blocks)
        fresh.blockPages = readPages(reader, header.version, *this);
    fresh.pageGroups = reader.readList<std::vector<PageList>>([&] { return readPages(reader, header.version, *this); });
    // Bytes left over mean a damaged count, and pages or items that the next save would drop.
    if (!reader.ok() || reader.bytesLeft() > 0)
        return Failed;

    if (!fresh.firstPage()) {
        newReport();
        return Ok;
    }
    copyGrid(fresh, *this);
    reportName = header.name;
    pageGroups = std::move(fresh.pageGroups);
    blockPages = std::move(fresh.blockPages);
    linkBlocks();
    currentPage = firstPage();
    if (header.version < Blocks)
        currentPage->title = translateText("Pages");
    reportReplaced();
    return Ok;
}

void ReportDocument::linkBlocks()
{
    for (const CREPage* page : reportPages()) {
        for (CREPageItem* block : page->blockItems()) {
            if (block->imageNumber >= 0 && block->imageNumber < int(blockPages.size()))
                block->bindToBlock(blockPages[block->imageNumber].get());
            else
                block->imageNumber = -1; // or it would take a block page that is added later
        }
    }
}

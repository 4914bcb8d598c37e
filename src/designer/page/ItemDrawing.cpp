#include "database/DataFile.h"
#include "database/images/PicturePlace.h"
#include "database/images/Storage.h"
#include "designer/page/BarcodeVerdicts.h"
#include "designer/page/ItemText.h"
#include "designer/page/Page.h"
#include "designer/page/PageGeometry.h"
#include "designer/page/SmoothImage.h"
#include "settings/Geometry.h"
#include "support/PictureReading.h"

#include <QCache>
#include <QPainter>
#include <QTextLayout>

#include <array>
#include <cmath>

namespace {

constexpr int kMarkerWidth = 18; // of the editor's icon before a text
constexpr int kImageNumberPoints = 36;
constexpr int kBlockNumberPoints = 24;
constexpr double kBlockThumbnailOpacity = 0.8;
constexpr double kBadgePadding = 3; // page units around a block's number
constexpr int kBarcodeCacheBytes = 8 << 20;
constexpr int kBarcodeSymbolsKept = 256;
constexpr double kLargestBarcodePixels = 16384; // across; a larger code is drawn as a likeness
const QColor kWarningColor(220, 0, 0);
constexpr double kWarningPixels = 10; // page units, at most
constexpr int kWarningLine = 2;       // device pixels
const QColor kNumberColor(50, 50, 50);
const QColor kBadgeGround(255, 255, 255, 225);

constexpr double kLegibleNotePixels = 7; // below it the short note is shown
constexpr int kNoteFittingSteps = 16;

// Device pixels to a page unit along the painter's own axes.
QSizeF pixelsPerUnit(const QTransform& device)
{
    return {std::hypot(device.m11(), device.m12()), std::hypot(device.m21(), device.m22())};
}

// The largest share of `font` at which `text`, word-wrapped, fits into `area`; 1 where it fits as it is.
double fittingShare(const QString& text, const QFont& font, const QSizeF& area)
{
    const QFontMetricsF metrics(font);
    const auto fits = [&](double share) {
        const QSizeF room = area / share;
        const QRectF needed = metrics.boundingRect(QRectF(QPointF(), room), Qt::AlignCenter | Qt::TextWordWrap, text);
        return needed.width() <= room.width() && needed.height() <= room.height();
    };
    if (fits(1))
        return 1;
    double low = 0;
    double high = 1;
    for (int step = 0; step < kNoteFittingSteps; ++step)
        (fits((low + high) / 2) ? low : high) = (low + high) / 2;
    return low;
}

// The lines of a word-wrapped text that fit into `area`. Where text is cut, at the right or below, its line ends with
// an ellipsis.
QString fittedLines(QString text, const QFont& font, QPaintDevice* device, const QSizeF& area)
{
    text.replace('\n', QChar::LineSeparator);
    const QFontMetricsF metrics(font, device);
    const auto cut = [&](QString line) {
        line.replace(QChar::LineSeparator, ' ');
        return metrics.elidedText(line.simplified(), Qt::ElideRight, area.width());
    };

    QTextLayout layout(text, font, device);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QStringList lines;
    int lastStart = 0;
    double height = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(area.width());
        height += line.height();
        if (!lines.isEmpty() && height > area.height()) {
            // The last line takes what it can of the next one.
            lines.last() = cut(text.mid(lastStart, line.textStart() + line.textLength() - lastStart));
            break;
        }
        lastStart = line.textStart();
        const QString shown = text.mid(lastStart, line.textLength());
        lines.append(line.naturalTextWidth() > area.width() ? cut(shown) : shown);
    }
    layout.endLayout();
    return lines.join('\n');
}

// Side by side, one pixel apart and centred on one line.
QImage iconStrip(const QList<QImage>& icons)
{
    int width = 0;
    int tallest = 0;
    for (const QImage& icon : icons) {
        width += icon.width() + 1;
        tallest = qMax(tallest, icon.height());
    }
    QImage strip(width + 2, tallest + 2, QImage::Format_ARGB32_Premultiplied);
    strip.fill(Qt::transparent);
    QPainter painter(&strip);
    int x = 1;
    for (const QImage& icon : icons) {
        painter.drawImage(x, tallest / 2 - icon.height() / 2 + 1, icon);
        x += icon.width() + 1;
    }
    painter.end();
    return strip;
}

// Draws one item in its own coordinates. It need not restore the painter.
struct ItemPainter {
    QPainter& painter;
    const CREPageItem& item;
    const CDrawMode& mode;
    const CStyle& style;
    const sFormulaElement* search;
    bool isSelMode;

    void draw() const;

private:
    void drawFrame() const;
    void drawCaption() const;
    void drawFilledShape() const;
    void drawFieldText() const;
    void drawTextOrVariable() const;
    void drawImageListField() const;
    void drawBlock() const;
    void drawBlockBadge() const;
    void drawBarcode() const;
    // Within `area`, a part of the box.
    void drawCode(const QString& value, const QRectF& area) const;
    bool drawBarcodeInDevicePixels(const BarcodeSymbol& symbol, const QRectF& area) const;
    // Returns the room that it leaves the code, empty where the note takes all of it.
    QRectF markFault(const CodeFault& fault) const;

    QRectF box() const { return {QPointF(), item.size}; }
    void drawText(const QRectF& area, const QFont& font) const;
    void drawNumber(const QString& number, int points) const;
    bool marksHits() const;

    QRectF fittedRect(QSize picture, const QRectF& area) const;
    QRectF fittedRect(QSize picture) const { return fittedRect(picture, box()); }
    void drawPicture(const QImage& picture, int fitMode, const QRectF& area) const;
    void drawPicture(const QImage& picture, int fitMode) const { drawPicture(picture, fitMode, box()); }
    void drawRecordPicture() const;
    QImage recordIcons() const;
};

void ItemPainter::draw() const
{
    switch (item.kind) {
    case CREPageItem::Frame:
        return drawFrame();
    case CREPageItem::Image:
        return drawSmoothImage(painter, box(), item.image);
    case CREPageItem::Caption:
        return drawCaption();
    case CREPageItem::FilledShape:
        return drawFilledShape();
    case CREPageItem::FieldText:
        return drawFieldText();
    case CREPageItem::TextOrVariable:
        return drawTextOrVariable();
    case CREPageItem::ImageListField:
        return drawImageListField();
    case CREPageItem::Block:
        return drawBlock();
    case CREPageItem::IconField:
        return drawPicture(mode.outputMode ? recordIcons() : style.imagePlaceholder(), item.fitMode);
    case CREPageItem::Barcode:
        return drawBarcode();
    default:
        return;
    }
}

void ItemPainter::drawFrame() const
{
    if (item.content) {
        if (!item.holds(CREPageItem::FilledShape))
            painter.setClipPath(item.outline, Qt::IntersectClip);
        item.content->textScale = item.textScale;
        item.content->draw(painter, &mode, &style, search, isSelMode, false);
    }

    painter.setClipping(false);
    if (item.content && item.content->frameOn)
        painter.strokePath(item.outline, QPen(item.content->frameColor));
    else if (!mode.outputMode && mode.showBoundaries)
        painter.strokePath(item.outline, QPen(style.outlineColor));
}

void ItemPainter::drawCaption() const
{
    if (!canDrawText(painter, item.font))
        return;
    painter.setFont(item.font);
    painter.setPen(item.color);
    QRectF area = painter.boundingRect(QRectF(), item.alignment, item.text).adjusted(-1, -1, 1, 1);
    area.moveCenter(box().center());
    painter.drawText(area, item.alignment, item.text);
}

void ItemPainter::drawFilledShape() const
{
    painter.fillPath(item.outline, item.color);
    if (item.penWidth > 0 && item.penStyle > Qt::NoPen && item.penStyle < Qt::CustomDashLine)
        painter.strokePath(item.outline, QPen(item.penColor, int(item.penWidth), Qt::PenStyle(item.penStyle)));
}

void ItemPainter::drawText(const QRectF& area, const QFont& font) const
{
    if (!canDrawText(painter, font))
        return;
    painter.setFont(font);
    painter.setPen(item.color);
    painter.drawText(area, item.alignment, fittedLines(item.text, font, painter.device(), area.size()));
}

void ItemPainter::drawNumber(const QString& number, int points) const
{
    const QFont font(QStringLiteral("Arial"), points);
    if (!canDrawText(painter, font))
        return;
    painter.setFont(font);
    painter.setPen(kNumberColor);
    painter.drawText(box(), number, QTextOption());
}

bool ItemPainter::marksHits() const
{
    if (!isSelMode || !search)
        return isSelMode;
    return !item.fieldKey.isEmpty() &&
           (search->fieldList.contains(item.fieldKey) || item.dataFile->doc.fieldKey(search->field) == item.fieldKey);
}

void ItemPainter::drawFieldText() const
{
    if (!mode.showsContent()) {
        painter.drawImage(0, 0, style.dataFieldIcon());
        drawText(box().adjusted(kMarkerWidth, 0, 0, 0), pageFont(item.font));
    } else if (mode.insideBlock) {
        drawText(box().adjusted(0, 0, -kMarkerWidth, 0), item.font);
    } else if (canDrawText(painter, pageFont(item.font))) { // the pixel size that the drawing scales to the text's
        drawRichText(painter, item, mode.previewMode, marksHits());
    }
}

void ItemPainter::drawTextOrVariable() const
{
    if (item.staticText) {
        drawText(box().adjusted(2, 2, -1, -1), pageFont(item.font));
    } else if (mode.showsContent()) {
        drawText(box().adjusted(1, 0, -1, 0), pageFont(item.font));
    } else {
        painter.drawImage(0, 0, style.fieldTitleIcon());
        drawText(box().adjusted(kMarkerWidth, 0, 0, 0), item.font);
    }
}

// Null for an alignment that a picture cannot have.
QRectF ItemPainter::fittedRect(QSize picture, const QRectF& area) const
{
    int centred = 0;
    const double scale =
        calcFitScale(picture.width(), picture.height(), int(area.width()), int(area.height()), &centred);
    const QSize drawn(qMax(1, int(picture.width() * scale)), qMax(1, int(picture.height() * scale)));
    switch (item.alignment) {
    case Qt::AlignLeft:
        return {area.topLeft(), drawn};
    case Qt::AlignHCenter:
        return {area.topLeft() + QPointF(centred, 0), drawn};
    case Qt::AlignRight:
        return {area.topLeft() + QPointF(int(area.width() - drawn.width()), 0), drawn};
    default:
        return {};
    }
}

void ItemPainter::drawPicture(const QImage& picture, int fitMode, const QRectF& area) const
{
    if (picture.isNull())
        return;
    if (fitMode == CREPageItem::NaturalSize)
        return painter.drawImage(0, 0, picture);

    const QRectF fitted = fittedRect(picture.size(), area);
    if (fitMode != CREPageItem::Fitted || fitted.isNull())
        return;
    if (item.kind == CREPageItem::Barcode)
        painter.drawImage(fitted, picture); // a second resampling would blur the bars
    else
        drawSmoothImage(painter, fitted, picture);
}

void ItemPainter::drawRecordPicture() const
{
    const CStorage* storage = mode.dataFile ? mode.dataFile->m_pStorage : nullptr;
    if (!storage || item.recordImageNumber < 0)
        return;
    const QString path = storage->getImagePath(item.recordImageNumber);
    if (mode.outgoing && !mode.outgoing->admits(path))
        return;
    if (item.fitMode != CREPageItem::Fitted)
        return drawPicture(storage->loadImage(item.recordImageNumber), item.fitMode);

    const QSize stored = pictureSizeOf(path);
    const QRectF area = fittedRect(stored);
    if (stored.isEmpty() || area.isNull())
        return;

    // Decoding at the size on the device is several times faster, and smoother than the painter's scaling.
    QSize box = sizeOnDevice(painter, area);
    if (box.width() >= stored.width() || box.height() >= stored.height())
        box = {};
    painter.drawImage(area, readBoundedPicture(path, box));
}

void ItemPainter::drawImageListField() const
{
    if (mode.outputMode)
        return drawRecordPicture();
    drawPicture(style.imagePlaceholder(), item.fitMode);
    drawNumber(QString::number(qint64(item.imageNumber) + 1), kImageNumberPoints);
}

QImage ItemPainter::recordIcons() const
{
    if (!item.iconImages || item.iconImages->isEmpty() || item.recordIndex == -1)
        return {};
    if (item.iconChoice == CREPageItem::kAllIcons)
        return iconStrip(*item.iconImages);
    return item.iconImages->at(qBound(1, item.iconChoice, item.iconImages->size()) - 1);
}

void ItemPainter::drawBlock() const
{
    CREPage* page = item.blockPage;
    if (page && item.imageNumber >= 0) {
        CDrawMode inEditor(mode.dataFile);
        inEditor.previewMode = true;
        inEditor.insideBlock = true;
        page->recordIndex = item.recordIndex;
        page->pageNumber = item.pageNumber;
        page->fillRecordValues();
        page->draw(painter, mode.outputMode ? &mode : &inEditor, &style, false, true);
    } else if (page && !mode.outputMode) {
        const double opacity = painter.opacity();
        painter.setOpacity(kBlockThumbnailOpacity);
        painter.drawImage(box(), page->thumbnail());
        painter.setOpacity(opacity);
    }
    if (mode.outputMode)
        return;

    if (!item.frameOn) {
        painter.setPen(QPen(kNumberColor, 0));
        painter.drawRect(box());
    }
    drawBlockBadge();
}

// In the top-right corner, on a ground of its own: a block's fields begin at the left, and the number must neither hide
// nor mix with them.
void ItemPainter::drawBlockBadge() const
{
    const QString number = '#' + QString::number(qint64(item.blockOrder) + 1);
    QFont font = pageFont(QFont(QStringLiteral("Arial"), kBlockNumberPoints));
    const double room = item.size.height() - 2 * kBadgePadding;
    if (QFontMetricsF(font).height() > room)
        font.setPixelSize(qMax(1, int(room / QFontMetricsF(font).height() * font.pixelSize())));
    const QFontMetricsF metrics(font);
    const QSizeF size(metrics.horizontalAdvance(number) + 2 * kBadgePadding, metrics.height());
    const QRectF badge(QPointF(qMax(0.0, item.size.width() - size.width() - kBadgePadding), kBadgePadding), size);

    QPainterPath ground;
    ground.addRoundedRect(badge, kBadgePadding, kBadgePadding);
    painter.fillPath(ground, kBadgeGround);
    if (!canDrawText(painter, font))
        return;
    painter.setFont(font);
    painter.setPen(kNumberColor);
    painter.drawText(badge, Qt::AlignCenter, number);
}

// A scanner reads bars only as long as each module covers whole device pixels, of one colour, with white around the
// symbol; a picture scaled on its way to the device turns them grey and uneven. On the printer and in a PDF the device
// is the sheet, whose pixels are those of the print resolution, so a module of whole sheet pixels is one of whole
// printer dots. A code whose modules would be too narrow for a scanner, or that cannot carry its value, is not
// printed, and the output tells which it left out; the editor and the cards on the screen mark it, and say why.
void ItemPainter::drawBarcode() const
{
    if (mode.outputMode && !mode.previewMode) { // printing
        const BarcodeSymbol symbol = CREPageItem::barcodeSymbol(item.text, item.barcodeType);
        if (const CodeFault fault = faultOfValue(item, symbol, pixelsPerUnit(painter.deviceTransform()));
            fault.isFault()) {
            if (mode.lostBarcodes)
                mode.lostBarcodes->add(&item, item.recordIndex, lostRecordName(item), lostCodeValue(item), fault.why);
            return;
        }
        painter.save();
        drawBarcodeInDevicePixels(symbol, box());
        painter.restore();
        return;
    }

    // The cards show the record's code and judge it for the paper; the editor shows the caption of a code's field,
    // which is no value of it, and judges the code by the values of all records.
    const QSizeF paper(mode.paperDotsPerUnit, mode.paperDotsPerUnit);
    const CodeFault fault = mode.outputMode
                                ? faultOfValue(item, CREPageItem::barcodeSymbol(item.text, item.barcodeType), paper)
                                : faultOfEveryRecord(item, style, mode.paperDotsPerUnit);
    // Clear of the frame's line, which is drawn over the box's edge.
    const QSizeF perUnit = pixelsPerUnit(painter.deviceTransform());
    const double pixel = 1 / qMax(qMax(perUnit.width(), perUnit.height()), 1e-9);
    const QRectF area = fault.isFault() ? markFault(fault) : box().adjusted(pixel, pixel, -pixel, -pixel);
    if (!area.isEmpty())
        drawCode(mode.outputMode ? item.text : editorValue(item, style), area);
}

void ItemPainter::drawCode(const QString& value, const QRectF& area) const
{
    // Bars of a value that is not the code's would look like the code.
    const BarcodeSymbol symbol = CREPageItem::barcodeSymbol(value, item.barcodeType);
    if (symbol.isNull() || symbol.carriage().fault != CarryFault::None)
        return;
    painter.save();
    const bool drawn = drawBarcodeInDevicePixels(symbol, area);
    painter.restore();
    if (!drawn) {
        // At a small zoom: a likeness of the code.
        painter.save();
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        drawPicture(CREPageItem::renderBarcode(value, item.barcodeType, item.color), CREPageItem::Fitted, area);
        painter.restore();
    }
}

// False where the device has too few pixels for one to a module. The painter is left changed.
bool ItemPainter::drawBarcodeInDevicePixels(const BarcodeSymbol& symbol, const QRectF& area) const
{
    const QTransform device = painter.deviceTransform();
    const QSizeF perUnit = pixelsPerUnit(device);
    const BarcodeFit fit = fitBarcode(symbol, area.size(), perUnit);
    const int module = fit.modulePixels;
    if (!(module >= 1 && double(module) * fit.modules <= kLargestBarcodePixels) || !device.isInvertible())
        return false;
    const double across = perUnit.width();
    const double down = perUnit.height();
    const int modules = fit.modules;
    const int zone = symbol.quietZone();

    // Bars no longer than those of the symbology's own picture at that module.
    const int tall = symbol.isSquare()
                         ? module * modules
                         : int(qMin(area.height() * down, double(symbol.naturalHeight(module)))); // any height
    if (tall < 1)
        return true; // a line too low for any bar
    const QSize whole(module * modules, tall);
    double left = area.left();
    switch (item.alignment) {
    case Qt::AlignLeft:
        break;
    case Qt::AlignHCenter:
        left += (area.width() - whole.width() / across) / 2;
        break;
    case Qt::AlignRight:
        left += area.width() - whole.width() / across;
        break;
    default:
        return true; // an alignment that a picture cannot have
    }

    // From here one unit is one device pixel along the item's axes, from the corner of a whole pixel.
    QPointF origin = device.map(QPointF(left, area.top()));
    origin = {std::round(origin.x()), std::round(origin.y())};
    const QTransform pixels(device.m11() / across, device.m12() / across, device.m21() / down, device.m22() / down,
                            origin.x(), origin.y());
    painter.setWorldTransform(pixels * device.inverted() * painter.worldTransform());
    const bool upright = pixels.type() <= QTransform::TxScale || (pixels.m11() == 0 && pixels.m22() == 0);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, !upright);
    painter.setRenderHint(QPainter::Antialiasing, !upright);

    painter.fillRect(QRect(QPoint(), whole), Qt::white);
    const int margin = zone * module;
    painter.drawImage(margin, symbol.isSquare() ? margin : 0, symbol.image(module, whole.height(), item.color));
    if (mode.drawnCodes)
        mode.drawnCodes->append(pixels.mapRect(QRectF(QPoint(), whole)).toAlignedRect());
    return true;
}

// A red edge inside the frame's own outline, and the note, as large as the room lets it be and at most kWarningPixels:
// below the code where the lower half of the room holds it legibly, else in all of the room.
QRectF ItemPainter::markFault(const CodeFault& fault) const
{
    painter.save();
    const QSizeF perUnit = pixelsPerUnit(painter.deviceTransform());
    const double devicePixel = qMax(qMax(perUnit.width(), perUnit.height()), 1e-9);
    const double pixel = 1 / devicePixel;
    QFont font = pageFont(QFont(QStringLiteral("Arial")));
    font.setPixelSize(int(kWarningPixels));

    // Within the edge, a pixel away from it.
    const double margin = (kWarningLine + 3) * pixel;
    const QRectF inner = box().adjusted(margin, margin, -margin, -margin);
    struct Note {
        QString text;
        double share;
    };
    const auto noteFor = [&](const QSizeF& room) {
        Note note{fault.note, fittingShare(fault.note, font, room)};
        if (note.share * kWarningPixels * devicePixel < kLegibleNotePixels) {
            if (const double shortShare = fittingShare(fault.shortNote, font, room); shortShare > note.share)
                note = {fault.shortNote, shortShare};
        }
        return note;
    };
    QRectF room(inner.left(), inner.center().y(), inner.width(), inner.height() / 2);
    Note note = noteFor(room.size());
    const bool beside = note.share * kWarningPixels * devicePixel >= kLegibleNotePixels;
    if (!beside) {
        room = inner;
        note = noteFor(room.size());
    }

    QRectF left;
    if (note.share > 0 && !inner.isEmpty()) {
        const int flags = Qt::TextWordWrap | Qt::AlignHCenter | (beside ? Qt::AlignBottom : Qt::AlignVCenter);
        const QSizeF scaledRoom = room.size() / note.share;
        const QRectF used = QFontMetricsF(font).boundingRect(QRectF(QPointF(), scaledRoom), flags, note.text);
        if (beside) {
            constexpr double kGapPixels = 2;
            left = QRectF(inner.topLeft(),
                          QSizeF(inner.width(), inner.height() - used.height() * note.share - kGapPixels * pixel));
        }
        painter.save();
        painter.translate(room.topLeft());
        painter.scale(note.share, note.share);
        if (canDrawText(painter, font)) { // at the scale it is drawn at
            const QRectF area(QPointF(), scaledRoom);
            painter.setFont(font);
            painter.fillRect(painter.boundingRect(area, flags, note.text), Qt::white);
            painter.setPen(kWarningColor);
            painter.drawText(area, flags, note.text);
        }
        painter.restore();
    }

    QPen edge(kWarningColor, kWarningLine);
    edge.setCosmetic(true); // as wide at every zoom
    edge.setJoinStyle(Qt::MiterJoin);
    painter.setPen(edge);
    painter.setBrush(Qt::NoBrush);
    painter.setRenderHint(QPainter::Antialiasing, false);
    const double inset = (kWarningLine + 1) * pixel;
    painter.drawRect(box().adjusted(inset, inset, -inset, -inset));
    painter.restore();
    return left.isValid() ? left : QRectF();
}

} // namespace

void CREPageItem::draw(QPainter& painter, const CDrawMode* drawMode, const CStyle* style,
                       const sFormulaElement* fastSearchParam, bool isSelMode, bool renderBigFont) const
{
    painter.save();
    painter.setTransform(transform, true);
    if (renderBigFont || kind != Frame)
        painter.setRenderHint(QPainter::TextAntialiasing);
    ItemPainter{painter, *this, *drawMode, *style, fastSearchParam, isSelMode}.draw();
    painter.restore();
}

QImage CREPageItem::renderBarcode(const QString& text, BarcodeType type, const QColor& color)
{
    static QCache<QString, QImage> cache(kBarcodeCacheBytes);
    const QString key = QString::number(int(type)) + color.name(QColor::HexArgb) + text;
    if (const QImage* known = cache.object(key))
        return *known;

    const QImage symbol = barcodeImage(text, type, color);
    if (!symbol.isNull())
        cache.insert(key, new QImage(symbol), int(symbol.sizeInBytes()));
    return symbol;
}

BarcodeSymbol CREPageItem::barcodeSymbol(const QString& text, BarcodeType type)
{
    static QCache<QString, BarcodeSymbol> cache(kBarcodeSymbolsKept);
    const QString key = QString::number(int(type)) + ':' + text;
    if (const BarcodeSymbol* known = cache.object(key))
        return *known;
    const BarcodeSymbol symbol(text, type);
    cache.insert(key, new BarcodeSymbol(symbol));
    return symbol;
}

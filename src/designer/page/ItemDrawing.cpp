#include "database/DataFile.h"
#include "database/images/PicturePlace.h"
#include "database/images/Storage.h"
#include "designer/page/ItemText.h"
#include "designer/page/Page.h"
#include "designer/page/PageGeometry.h"
#include "designer/page/SmoothImage.h"
#include "settings/Geometry.h"
#include "settings/Translation.h"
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

// Why a bar code is too small to scan, for a linear code and for a square one: the mark in the editor, and a line of
// what an output left out, which begins with the code's name.
using UnscannableTexts = std::array<const char*, 2>;
constexpr UnscannableTexts kMarkTexts{"Too small to scan: at least %1 mm wide",
                                      "Too small to scan: at least %1 mm square"};
constexpr UnscannableTexts kLostTexts{"%2 (too small to scan: at least %1 mm wide)",
                                      "%2 (too small to scan: at least %1 mm square)"};

// Translated, with the width that the code needs in the place of %1; `needed` as CREPageItem::scannableSize gives it.
QString unscannableText(const UnscannableTexts& texts, const QSizeF& needed)
{
    const QString text = translateText(texts[needed.height() > 0 ? 1 : 0]);
    return text.arg(QString::number(needed.width() / kUnitsPerMillimetre, 'f', 1));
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
    bool drawBarcodeInDevicePixels(const BarcodeSymbol& symbol) const;
    void markUnscannable(const QSizeF& needed) const;
    // The record's title, and the code's value where that is another; the value alone for a code of no record.
    QString lostCodeName() const;
    QSizeF scannableSizeForEveryRecord() const;

    QRectF box() const { return {QPointF(), item.size}; }
    void drawText(const QRectF& area, const QFont& font) const;
    void drawNumber(const QString& number, int points) const;
    bool marksHits() const;

    QRectF fittedRect(QSize picture) const;
    void drawPicture(const QImage& picture, int fitMode) const;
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
QRectF ItemPainter::fittedRect(QSize picture) const
{
    int centred = 0;
    const double scale =
        calcFitScale(picture.width(), picture.height(), int(item.size.width()), int(item.size.height()), &centred);
    const QSize drawn(qMax(1, int(picture.width() * scale)), qMax(1, int(picture.height() * scale)));
    switch (item.alignment) {
    case Qt::AlignLeft:
        return {QPointF(0, 0), drawn};
    case Qt::AlignHCenter:
        return {QPointF(centred, 0), drawn};
    case Qt::AlignRight:
        return {QPointF(int(item.size.width() - drawn.width()), 0), drawn};
    default:
        return {};
    }
}

void ItemPainter::drawPicture(const QImage& picture, int fitMode) const
{
    if (picture.isNull())
        return;
    if (fitMode == CREPageItem::NaturalSize)
        return painter.drawImage(0, 0, picture);

    const QRectF area = fittedRect(picture.size());
    if (fitMode != CREPageItem::Fitted || area.isNull())
        return;
    if (item.kind == CREPageItem::Barcode)
        painter.drawImage(area, picture); // a second resampling would blur the bars
    else
        drawSmoothImage(painter, area, picture);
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
// printer dots. A code too small for modules that a scanner reads is not printed, and the output tells which it left
// out; the editor and the cards on the screen mark it, and say why.
void ItemPainter::drawBarcode() const
{
    const BarcodeSymbol symbol = CREPageItem::barcodeSymbol(item.text, item.barcodeType);
    if (symbol.isNull())
        return;
    // Printing fills the code with the value of each record; the editor shows the field's caption, and judges the box
    // by the longest value.
    const QSizeF needed = mode.outputMode ? item.scannableSize() : scannableSizeForEveryRecord();
    const bool scannable = needed.width() <= item.size.width() && needed.height() <= item.size.height();
    if (!scannable && mode.outputMode && !mode.previewMode) {
        if (mode.lostBarcodes)
            mode.lostBarcodes->add(unscannableText(kLostTexts, needed).arg(lostCodeName()));
        return;
    }
    painter.save();
    const bool drawn = drawBarcodeInDevicePixels(symbol);
    painter.restore();
    if (!drawn && !(mode.outputMode && !mode.previewMode)) {
        // The screen at a small zoom: a likeness of the code.
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        drawPicture(CREPageItem::renderBarcode(item.text, item.barcodeType, item.color), CREPageItem::Fitted);
    }
    if (!scannable)
        markUnscannable(needed);
}

// False where the device has too few pixels for one to a module. The painter is left changed.
bool ItemPainter::drawBarcodeInDevicePixels(const BarcodeSymbol& symbol) const
{
    // Device pixels to a page unit along the item's own axes.
    const QTransform device = painter.deviceTransform();
    const double across = std::hypot(device.m11(), device.m12());
    const double down = std::hypot(device.m21(), device.m22());
    const double width = item.size.width() * across;
    const double height = item.size.height() * down;
    const int zone = symbol.quietZone();
    const int modules = symbol.modules() + 2 * zone;
    const double module = std::floor((symbol.isSquare() ? qMin(width, height) : width) / modules);
    if (!(module >= 1 && module * modules <= kLargestBarcodePixels) || !device.isInvertible())
        return false;

    // Bars no longer than those of the symbology's own picture at that module.
    const int tall = symbol.isSquare() ? int(module) * modules : qMin(int(height), symbol.naturalHeight(int(module)));
    if (tall < 1)
        return true; // a line too low for any bar
    const QSize whole(int(module) * modules, tall);
    double left = 0;
    switch (item.alignment) {
    case Qt::AlignLeft:
        break;
    case Qt::AlignHCenter:
        left = (item.size.width() - whole.width() / across) / 2;
        break;
    case Qt::AlignRight:
        left = item.size.width() - whole.width() / across;
        break;
    default:
        return true; // an alignment that a picture cannot have
    }

    // From here one unit is one device pixel along the item's axes, from the corner of a whole pixel.
    QPointF origin = device.map(QPointF(left, 0));
    origin = {std::round(origin.x()), std::round(origin.y())};
    const QTransform pixels(device.m11() / across, device.m12() / across, device.m21() / down, device.m22() / down,
                            origin.x(), origin.y());
    painter.setWorldTransform(pixels * device.inverted() * painter.worldTransform());
    const bool upright = pixels.type() <= QTransform::TxScale || (pixels.m11() == 0 && pixels.m22() == 0);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, !upright);
    painter.setRenderHint(QPainter::Antialiasing, !upright);

    painter.fillRect(QRect(QPoint(), whole), Qt::white);
    const int margin = zone * int(module);
    painter.drawImage(margin, symbol.isSquare() ? margin : 0, symbol.image(int(module), whole.height(), item.color));
    return true;
}

QSizeF ItemPainter::scannableSizeForEveryRecord() const
{
    const CDataFile* data = item.dataFile;
    const int field = data && !item.fieldKey.isEmpty() ? data->fieldIndexByKey(item.fieldKey) : -1;
    if (field < 0)
        return item.scannableSize();
    auto known = style.longestBarcodeValues.find(item.fieldKey);
    if (known == style.longestBarcodeValues.end()) {
        QString longest;
        int bytes = -1;
        for (int i = 0; i < data->doc.recordCount(); ++i) {
            QString value = data->getFieldValueText(data->doc.recordAt(i), field, true);
            if (const int size = value.toUtf8().size(); size > bytes) {
                bytes = size;
                longest = std::move(value);
            }
        }
        known = style.longestBarcodeValues.insert(item.fieldKey, longest);
    }
    return CREPageItem::scannableBarcodeSize(known->isEmpty() ? item.text : *known, item.barcodeType);
}

QString ItemPainter::lostCodeName() const
{
    constexpr int kLongestName = 80; // characters, of a line in a message box
    const CDataFile* data = item.dataFile;
    const slinedata* record = data ? data->doc.recordAt(item.recordIndex) : nullptr;
    const QString value = item.text.simplified();
    const QString title = record ? data->getFieldValueText(record, data->doc.titleFieldIndex).simplified() : QString();
    const QString name = title.isEmpty() || title == value ? value : title + ": " + value;
    return name.size() > kLongestName ? name.left(kLongestName - 1) + QChar(0x2026) : name;
}

// A red edge inside the frame's own outline, and the width that the code needs.
void ItemPainter::markUnscannable(const QSizeF& needed) const
{
    painter.save();
    const QString why = unscannableText(kMarkTexts, needed);
    QFont font = pageFont(QFont(QStringLiteral("Arial")));
    font.setPixelSize(qMax(1, int(qMin(kWarningPixels, item.size.height() / 3))));
    if (canDrawText(painter, font)) {
        painter.setFont(font);
        painter.fillRect(painter.boundingRect(box(), Qt::AlignCenter | Qt::TextWordWrap, why), Qt::white);
        painter.setPen(kWarningColor);
        painter.drawText(box(), Qt::AlignCenter | Qt::TextWordWrap, why);
    }

    const QTransform device = painter.deviceTransform();
    const double pixel = 1 / qMax(std::hypot(device.m11(), device.m12()), std::hypot(device.m21(), device.m22()));
    QPen edge(kWarningColor, kWarningLine);
    edge.setCosmetic(true); // as wide at every zoom
    edge.setJoinStyle(Qt::MiterJoin);
    painter.setPen(edge);
    painter.setBrush(Qt::NoBrush);
    painter.setRenderHint(QPainter::Antialiasing, false);
    const double inset = (kWarningLine + 1) * pixel;
    painter.drawRect(box().adjusted(inset, inset, -inset, -inset));
    painter.restore();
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

QSizeF CREPageItem::scannableBarcodeSize(const QString& text, BarcodeType type)
{
    const BarcodeSymbol symbol = barcodeSymbol(text, type);
    if (symbol.isNull())
        return {};
    const double side = (symbol.modules() + 2 * symbol.quietZone()) * kSmallestScannableModule;
    return {side, symbol.isSquare() ? side : 0};
}

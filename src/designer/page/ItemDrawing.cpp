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

// In the order of BarcodeType: the name of each symbology, and what it takes.
struct SymbologyWords {
    const char* name;
    const char* takes;
};
constexpr SymbologyWords kSymbologyWords[] = {
    {"QR Code", ""},
    {"Codabar", "digits and - $ : / . +"},
    {"Code 128", "Western European letters, digits and signs"},
    {"Code 39", "digits, capital letters, space and - . $ / + %"},
    {"Code 93", "digits, capital letters, space and - . $ / + %"},
    {"EAN 13", "12 or 13 digits, and 2 or 5 more of an add-on"},
    {"EAN 8", "7 or 8 digits"},
    {"Interleaved 2 of 5", "an even number of digits"},
    {"MSI", "digits"},
    {"Postnet", "digits"},
    {"UPC", "11 or 12 digits, and 2 or 5 more of an add-on"},
};
constexpr double kLegibleNotePixels = 7; // below it the short note is shown
constexpr int kNoteFittingSteps = 16;

// Why a bar code is not printed: the note that marks it on the screen, a shorter one for a small box, and what a line
// of an output's list of left-out codes says after the record's name. Empty for a code that is printed.
struct CodeFault {
    QString note;
    QString shortNote;
    QString why;

    [[nodiscard]] bool isFault() const { return !note.isEmpty(); }
};

CodeFault uncarried(const QString& value, const BarcodeSymbol& symbol)
{
    if (symbol.carriage().fault == CarryFault::None)
        return {}; // also for a type that a layout file gives and no symbology has
    const SymbologyWords& words = kSymbologyWords[int(symbol.type())];
    const QString name = translateText(words.name);
    QString why;
    switch (symbol.carriage().fault) {
    case CarryFault::None:
        return {};
    case CarryFault::Characters:
        why = translateText("%1 takes only %2").arg(name, translateText(words.takes));
        break;
    case CarryFault::CheckDigit:
        why = translateText("its check digit is %1").arg(symbol.carriage().checkDigit);
        break;
    case CarryFault::TooLong:
        why = translateText("too long for %1").arg(name);
        break;
    }
    constexpr int kLongestQuoted = 24; // characters of the value in the note
    const QString shown = value.size() > kLongestQuoted ? value.left(kLongestQuoted - 1) + QChar(0x2026) : value;
    return {translateText("Cannot carry \u201c%1\u201d: %2").arg(shown.simplified(), why),
            translateText("Cannot carry this value"), translateText("cannot carry its value: %1").arg(why)};
}

CodeFault tooSmall(const BarcodeFit& fit, bool square)
{
    // Rounded up: a box of the width told is wide enough.
    constexpr double kTenths = 10;
    constexpr double kSlack = 1e-6;
    const double needed = std::ceil(fit.neededSize.width() / kUnitsPerMillimetre * kTenths - kSlack) / kTenths;
    const QString millimetres = QString::number(needed, 'f', 1);
    return {
        translateText(square ? "Too small to scan: at least %1 mm square" : "Too small to scan: at least %1 mm wide")
            .arg(millimetres),
        translateText("Too small to scan"),
        translateText(square ? "too small to scan: at least %1 mm square" : "too small to scan: at least %1 mm wide")
            .arg(millimetres)};
}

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
    bool drawBarcodeInDevicePixels(const BarcodeSymbol& symbol) const;
    CodeFault faultOnPaper(const BarcodeSymbol& symbol) const;
    CodeFault faultOfEveryRecord(const BarcodeSymbol& symbol) const;
    QString firstUncarriedValue() const;
    QString longestValue() const;
    void markFault(const CodeFault& fault) const;
    // The record's title, and the code's value where that is another; the value alone for a code of no record.
    QString lostCodeName() const;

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
// printer dots. A code whose modules would be too narrow for a scanner, or that cannot carry its value, is not
// printed, and the output tells which it left out; the editor and the cards on the screen mark it, and say why.
void ItemPainter::drawBarcode() const
{
    const BarcodeSymbol symbol = CREPageItem::barcodeSymbol(item.text, item.barcodeType);
    const bool printing = mode.outputMode && !mode.previewMode;
    // Printing and the cards fill the code with the value of a record; the editor shows the field's caption, and judges
    // the code by the values of all records.
    const CodeFault fault = mode.outputMode ? faultOnPaper(symbol) : faultOfEveryRecord(symbol);
    if (printing && fault.isFault()) {
        if (mode.lostBarcodes)
            mode.lostBarcodes->add(&item, item.recordIndex, lostCodeName() + " (" + fault.why + ')');
        return;
    }
    // Bars of a value that is not the code's would look like the code.
    if (!symbol.isNull() && symbol.carriage().fault == CarryFault::None) {
        painter.save();
        const bool drawn = drawBarcodeInDevicePixels(symbol);
        painter.restore();
        if (!drawn && !printing) {
            // The screen at a small zoom: a likeness of the code.
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            drawPicture(CREPageItem::renderBarcode(item.text, item.barcodeType, item.color), CREPageItem::Fitted);
        }
    }
    if (fault.isFault())
        markFault(fault);
}

// Printing judges by its own device, the sheet; the cards by the paper.
CodeFault ItemPainter::faultOnPaper(const BarcodeSymbol& symbol) const
{
    if (const CodeFault fault = uncarried(item.text, symbol); fault.isFault() || symbol.isNull())
        return fault;
    const bool printing = !mode.previewMode;
    const QSizeF pixels =
        printing ? pixelsPerUnit(painter.deviceTransform()) : QSizeF(mode.paperDotsPerUnit, mode.paperDotsPerUnit);
    const BarcodeFit fit = fitBarcode(symbol, item.size, pixels);
    return fit.scannable() ? CodeFault() : tooSmall(fit, symbol.isSquare());
}

CodeFault ItemPainter::faultOfEveryRecord(const BarcodeSymbol& symbol) const
{
    if (const QString value = firstUncarriedValue(); !value.isNull())
        return uncarried(value, CREPageItem::barcodeSymbol(value, item.barcodeType));
    const QString longest = longestValue();
    const BarcodeSymbol judged = longest.isEmpty() ? symbol : CREPageItem::barcodeSymbol(longest, item.barcodeType);
    if (judged.isNull())
        return uncarried(longest.isEmpty() ? item.text : longest, judged);
    const BarcodeFit fit = fitBarcode(judged, item.size, QSizeF(mode.paperDotsPerUnit, mode.paperDotsPerUnit));
    return fit.scannable() ? CodeFault() : tooSmall(fit, judged.isSquare());
}

// Null where every record's value is carried, or the code shows no field.
QString ItemPainter::firstUncarriedValue() const
{
    const CDataFile* data = item.dataFile;
    const int field = data && !item.fieldKey.isEmpty() ? data->fieldIndexByKey(item.fieldKey) : -1;
    if (field < 0) {
        const BarcodeSymbol symbol = CREPageItem::barcodeSymbol(item.text, item.barcodeType);
        return symbol.carriage().fault == CarryFault::None ? QString() : item.text;
    }
    const QString key = QString::number(int(item.barcodeType)) + ':' + item.fieldKey;
    auto known = style.uncarriedBarcodeValues.find(key);
    if (known == style.uncarriedBarcodeValues.end()) {
        QString first;
        for (int i = 0; i < data->doc.recordCount() && first.isNull(); ++i) {
            const QString value = data->getFieldValueText(data->doc.recordAt(i), field, true);
            if (!value.isEmpty() && carriageOf(value, item.barcodeType).fault != CarryFault::None)
                first = value; // without encoding each value: the records may be many
        }
        known = style.uncarriedBarcodeValues.insert(key, first);
    }
    return *known;
}

// Of the records' values of the code's field, that of the most bytes; empty for a code of no field.
QString ItemPainter::longestValue() const
{
    const CDataFile* data = item.dataFile;
    const int field = data && !item.fieldKey.isEmpty() ? data->fieldIndexByKey(item.fieldKey) : -1;
    if (field < 0)
        return {};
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
    return *known;
}

// False where the device has too few pixels for one to a module. The painter is left changed.
bool ItemPainter::drawBarcodeInDevicePixels(const BarcodeSymbol& symbol) const
{
    const QTransform device = painter.deviceTransform();
    const QSizeF perUnit = pixelsPerUnit(device);
    const BarcodeFit fit = fitBarcode(symbol, item.size, perUnit);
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
                         : int(qMin(item.size.height() * down, double(symbol.naturalHeight(module)))); // any height
    if (tall < 1)
        return true; // a line too low for any bar
    const QSize whole(module * modules, tall);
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
    const int margin = zone * module;
    painter.drawImage(margin, symbol.isSquare() ? margin : 0, symbol.image(module, whole.height(), item.color));
    if (mode.drawnCodes)
        mode.drawnCodes->append(pixels.mapRect(QRectF(QPoint(), whole)).toAlignedRect());
    return true;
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

// A red edge inside the frame's own outline, and the note, as large as the box lets it be and at most kWarningPixels.
void ItemPainter::markFault(const CodeFault& fault) const
{
    painter.save();
    const QSizeF perUnit = pixelsPerUnit(painter.deviceTransform());
    const double devicePixel = qMax(perUnit.width(), perUnit.height());
    QFont font = pageFont(QFont(QStringLiteral("Arial")));
    font.setPixelSize(int(kWarningPixels));
    // Within the edge, a pixel away from it.
    const QSizeF room = item.size - QSizeF(2, 2) * (kWarningLine + 3) / qMax(devicePixel, 1e-9);
    QString note = fault.note;
    double share = fittingShare(note, font, room);
    if (share * kWarningPixels * devicePixel < kLegibleNotePixels) {
        const double shortShare = fittingShare(fault.shortNote, font, room);
        if (shortShare > share) {
            note = fault.shortNote;
            share = shortShare;
        }
    }
    if (share > 0) {
        painter.save();
        painter.translate(box().center());
        painter.scale(share, share);
        if (canDrawText(painter, font)) { // at the scale it is drawn at
            const QRectF area(QPointF(-room.width() / share / 2, -room.height() / share / 2), room / share);
            constexpr int kFlags = Qt::AlignCenter | Qt::TextWordWrap;
            painter.setFont(font);
            painter.fillRect(painter.boundingRect(area, kFlags, note), Qt::white);
            painter.setPen(kWarningColor);
            painter.drawText(area, kFlags, note);
        }
        painter.restore();
    }

    const double pixel = 1 / devicePixel;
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

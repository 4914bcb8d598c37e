#include "designer/Pagination.h"
#include "designer/page/BarcodeFit.h"

#include "designer/cards/CardDrawing.h"
#include "support/TestMain.h"
#include "support/barcodes/Scanner.h"
#include "support/database/TestCollection.h"
#include "support/designer/TestLayouts.h"
#include <cmath>

using Item = CREPageItem;

Q_DECLARE_METATYPE(BarcodeType)

namespace {

// The smallest rectangle around the pixels of nearly that colour.
QRect areaOf(const QImage& image, const QColor& color)
{
    constexpr int kTolerance = 12; // stored pictures are JPEG files
    QRect area;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (qAbs(qRed(pixel) - color.red()) + qAbs(qGreen(pixel) - color.green()) +
                    qAbs(qBlue(pixel) - color.blue()) <
                kTolerance)
                area |= QRect(x, y, 1, 1);
        }
    }
    return area;
}

// Whether the last three marks of a line of text are the dots of an ellipsis: alike, low, and on one line.
bool endsWithEllipsis(const QImage& line)
{
    QVector<QRect> marks; // the ink of each run of inked columns, from left to right
    QRect ink;
    bool inMark = false;
    for (int x = 0; x < line.width(); ++x) {
        QRect column;
        for (int y = 0; y < line.height(); ++y) {
            if (qGray(line.pixel(x, y)) < 128)
                column |= QRect(x, y, 1, 1);
        }
        if (!column.isNull() && inMark)
            marks.last() |= column;
        else if (!column.isNull())
            marks.append(column);
        inMark = !column.isNull();
        ink |= column;
    }
    if (marks.size() < 4)
        return false;
    const QRect* dots = marks.constEnd() - 3;
    return std::all_of(dots, marks.constEnd(), [&](const QRect& dot) {
        return dot.height() * 4 < ink.height() && qAbs(dot.bottom() - dots[0].bottom()) <= 1 &&
               qAbs(dot.width() - dots[0].width()) <= 1;
    });
}

// The zooms of the card view, in percent.
constexpr int kSmallestZoom = 25;
constexpr int kLargestZoom = 400;
constexpr int kZoomStep = 10;

// The item's record as a card at that zoom.
QImage cardAt(ReportDocument& card, int percent, int recordIndex = 0)
{
    QImage image(cardSize(card) * percent / 100, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    renderCard(painter, image.rect(), card, recordIndex);
    return image;
}

bool hasInk(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                return true;
        }
    }
    return false;
}

// A page of 300 x 200, and one record.
struct Report : TestCollection {
    Report() { page->setPageSize({300, 200}); }

    ReportDocument layout{&data, &settings};
    CREPage* page = layout.currentPage;
    slinedata* record = addItem("Penny");

    QImage output(bool asCard = false)
    {
        CDrawMode mode(&data);
        mode.outputMode = true;
        mode.previewMode = asCard;
        QImage image;
        paginate(layout, {0}, [&](CREPage& sheet, int) {
            image = pageImage(sheet, mode);
            return false;
        });
        return image;
    }

    // The page as the editor draws it at this zoom, on white.
    QImage inEditor(double zoom) const
    {
        QImage view((page->pageSize * zoom).toSize(), QImage::Format_RGB32);
        view.fill(Qt::white);
        QPainter painter(&view);
        painter.scale(zoom, zoom);
        page->draw(painter, &layout.drawMode, &layout.editorStyle, true, true);
        return view;
    }
};

} // namespace

class PageDrawingTest : public QObject
{
    Q_OBJECT

private slots:
    void backgrounds()
    {
        Report report;
        const auto drawn = [&](quint8 mode, const QColor& color) {
            report.page->background = {Qt::blue, Report::plainImage(Qt::red), mode};
            return areaOf(report.output(), color);
        };
        QCOMPARE(drawn(background::None, Qt::white), QRect(0, 0, 300, 200));
        QCOMPARE(drawn(background::Picture, Qt::red), QRect(0, 0, 64, 48));
        QCOMPARE(drawn(background::StretchedPicture, Qt::red), QRect(0, 0, 300, 200));
        QCOMPARE(drawn(background::ColorAfterStretch, Qt::blue), QRect(0, 0, 300, 200));
    }

    // On a sheet of three dots to the unit, as on paper of about 300 dots to the inch, where a module scans from 3 dots
    // (0.19 mm; QR Code 0.25 mm), and EAN and UPC from 4 (0.264 mm), with ten of them white on either side (QR Code:
    // four all around). Code 128 of "A": start, A, check and stop are 46 modules: 66 of 3 dots, 66 units or 16.5 mm.
    // QR Code: 21 modules and 8 of quiet zone, 29 units. EAN 13: 95 modules, the 11 of its quiet zone before them,
    // where its first digit is printed, and 7 after: 113 of 4 dots, 150.7 units.
    void aBarCodeThatCannotScanAsItsValueIsMarkedOnTheScreenAndNotPrinted_data()
    {
        QTest::addColumn<BarcodeType>("type");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QSizeF>("box");
        QTest::addColumn<QString>("told"); // after printing
        QTest::newRow("Code 128 just wide enough") << BarcodeType::Code128 << "A" << QSizeF(66, 20) << QString();
        QTest::newRow("Code 128 a little narrower")
            << BarcodeType::Code128 << "A" << QSizeF(65.9, 20) << "A (too small to scan: at least 16.5 mm wide)";
        QTest::newRow("QR Code just large enough") << BarcodeType::QrCode << "A" << QSizeF(29, 29) << QString();
        QTest::newRow("QR Code of 2 dots a module")
            << BarcodeType::QrCode << "A" << QSizeF(100, 28.9) << "A (too small to scan: at least 7.3 mm square)";
        QTest::newRow("EAN 13 just wide enough")
            << BarcodeType::Ean13 << "400638133393" << QSizeF(151, 60) << QString();
        QTest::newRow("EAN 13 at the narrowest bar of Code 128")
            << BarcodeType::Ean13 << "400638133393" << QSizeF(150, 60)
            << "400638133393 (too small to scan: at least 37.7 mm wide)";
        QTest::newRow("EAN 13 of a title, wide enough")
            << BarcodeType::Ean13 << "Cable Car" << QSizeF(190, 60)
            << "Cable Car (cannot carry its value: EAN 13 takes only 12 or 13 digits, or 13 and an add-on of 2 or 5)";
        QTest::newRow("EAN 13 with a wrong check digit")
            << BarcodeType::Ean13 << "4006381333932" << QSizeF(190, 60)
            << "4006381333932 (cannot carry its value: its check digit is 1)";
        QTest::newRow("Code 39 of small letters") << BarcodeType::Code39 << "ab" << QSizeF(190, 60)
                                                  << "ab (cannot carry its value: Code 39 takes only digits, capital "
                                                     "letters, space and - . $ / + %)";
        QTest::newRow("2 of 5 of an odd number of digits")
            << BarcodeType::Interleaved2of5 << "123" << QSizeF(190, 60)
            << "123 (cannot carry its value: Interleaved 2 of 5 takes only an even number of digits, at least 6)";
        QTest::newRow("Code 128 of a Greek letter")
            << BarcodeType::Code128 << QString::fromUtf8("\u03b1") << QSizeF(190, 60)
            << QString::fromUtf8("\u03b1 (cannot carry its value: Code 128 takes "
                                 "only Western European letters, digits and signs)");
    }

    void aBarCodeThatCannotScanAsItsValueIsMarkedOnTheScreenAndNotPrinted()
    {
        QFETCH(BarcodeType, type);
        QFETCH(QString, text);
        QFETCH(QSizeF, box);
        QFETCH(QString, told);
        const bool printed = told.isEmpty();
        Report report;
        addBarcodeTo(report.page, type, text, {QPointF(20, 100), box});

        const auto drawn = [&](const CDrawMode& mode) {
            QImage sheet(report.page->pageSize.toSize() * 3, QImage::Format_RGB32);
            sheet.fill(Qt::white);
            QPainter painter(&sheet);
            report.page->draw(painter, sheet.rect(), &mode, &report.layout.editorStyle, true, false);
            return sheet;
        };
        // The red edge runs inside the item's box, along its whole width, in the editor and on a card, which judge
        // by the same paper.
        CDrawMode card(&report.data);
        card.outputMode = card.previewMode = true;
        report.layout.drawMode.paperDotsPerUnit = card.paperDotsPerUnit = 3;
        for (const CDrawMode* screen : {&report.layout.drawMode, &card}) {
            const QRect marked = areaOf(drawn(*screen), QColor(220, 0, 0));
            const QRect onSheet(QPoint(60, 300), (box * 3).toSize());
            QCOMPARE(marked.isNull(), printed);
            QVERIFY(printed || (onSheet.contains(marked) && marked.width() > onSheet.width() * 9 / 10));
        }

        CDrawMode printing(&report.data);
        printing.outputMode = true;
        LostBarcodes lost;
        printing.lostBarcodes = &lost;
        QCOMPARE(hasInk(drawn(printing)), printed);
        QCOMPARE(hasInk(drawn(printing)), printed); // a second sheet, and still one line
        QCOMPARE(lost.lines(), printed ? QStringList() : QStringList(told));
    }

    // A layout file may give a type that no symbology has: nothing is drawn, marked or told.
    void aBarCodeOfAnUnknownTypeDrawsNothing()
    {
        Report report;
        addBarcodeTo(report.page, BarcodeType(-16777216), "A", {20, 20, 200, 60});
        addBarcodeTo(report.page, BarcodeType(11), "A", {20, 100, 200, 60});
        LostBarcodes lost;
        CDrawMode printing(&report.data);
        printing.outputMode = true;
        printing.lostBarcodes = &lost;
        QVERIFY(!hasInk(pageImage(*report.page, printing)));
        QVERIFY(areaOf(pageImage(*report.page, report.layout.drawMode), QColor(220, 0, 0)).isNull());
        QCOMPARE(lost.lines(), QStringList());
    }

    // The note says why in a box of the palette's size at every zoom of the editor, and in a small one, where it is
    // shortened, rather than being cut off.
    void theNoteOfACodeLeftOutFitsItsBox_data()
    {
        QTest::addColumn<QSizeF>("box");
        QTest::newRow("the palette's box") << QSizeF(120, 25);
        QTest::newRow("a small box") << QSizeF(40, 16);
        QTest::newRow("a narrow high box") << QSizeF(30, 120);
    }

    void theNoteOfACodeLeftOutFitsItsBox()
    {
        QFETCH(QSizeF, box);
        Report report;
        addBarcodeTo(report.page, BarcodeType::Ean13, "Cable Car", {QPointF(50, 50), box});
        const auto reddish = [](QRgb pixel) { return qRed(pixel) > 150 && qGreen(pixel) < 110 && qBlue(pixel) < 110; };
        for (const double zoom : {0.5, 0.75, 1.0, 2.0}) {
            const QImage view = report.inEditor(zoom);
            // The red edge, two pixels wide, and the note within it. A note cut off by its box runs into the edge: the
            // line of pixels just inside the edge has red only then.
            const QRect edge = areaOf(view, QColor(220, 0, 0));
            const QRect within = edge.adjusted(2, 2, -2, -2);
            QVERIFY(!edge.isNull());
            if (within.width() < 3 || within.height() < 3)
                continue; // no room for a note
            int cut = 0;
            for (int x = within.left(); x <= within.right(); ++x)
                cut += reddish(view.pixel(x, within.top())) + reddish(view.pixel(x, within.bottom()));
            for (int y = within.top(); y <= within.bottom(); ++y)
                cut += reddish(view.pixel(within.left(), y)) + reddish(view.pixel(within.right(), y));
            QVERIFY2(cut == 0, qPrintable(QString("zoom %1: %2 pixels of the note cut off").arg(zoom).arg(cut)));
        }
    }

    // By the record's title and the value, where the code shows another field's; by its value where it is typed. Each
    // record whose code was left out is named, also one of the same title as another; a typed code once.
    void aCodeLeftOutIsNamedByItsRecordAndValue()
    {
        Report report;
        report.addItem("Ticket to Ride")->setText(Report::Notes, "Board game, 2004", FIELD_TEXT);
        report.addItem("Penny Black")->setText(Report::Notes, "Penny Black", FIELD_TEXT);
        report.addItem("Penny Black")->setText(Report::Notes, "Penny Black", FIELD_TEXT);
        addItemTo(report.page, Item::Barcode, "notes", {20, 20, 60, 25})->barcodeType = BarcodeType::Code128;
        addBarcodeTo(report.page, BarcodeType::Code128, "Shop 12 of 40", {20, 100, 60, 25});

        LostBarcodes lost;
        CDrawMode printing(&report.data);
        printing.outputMode = true;
        printing.lostBarcodes = &lost;
        paginate(report.layout, {1, 2, 3}, [&](CREPage& sheet, int) {
            pageImage(sheet, printing);
            return true;
        });
        // Code 128 of n characters: 11 n + 35 + 20 modules of 3 dots, on a sheet of a dot to the unit.
        QCOMPARE(lost.lines(), QStringList({
                                   "Ticket to Ride: Board game, 2004 (too small to scan: at least 173.3 mm wide)",
                                   "Shop 12 of 40 (too small to scan: at least 148.5 mm wide)",
                                   "Penny Black (too small to scan: at least 132.0 mm wide)",
                                   "Penny Black (too small to scan: at least 132.0 mm wide)",
                               }));
    }

    // One line for each record, naming each of its codes that was left out with why, an empty value as such.
    void aRecordHasOneLineForAllItsCodesLeftOut()
    {
        Report report;
        report.addItem("Ticket to Ride")->setText(Report::Notes, "Board game, 2004", FIELD_TEXT);
        report.addItem("Penny Black");
        report.addItem(QString());
        addItemTo(report.page, Item::Barcode, "notes", {20, 20, 60, 25})->barcodeType = BarcodeType::Code128;
        addItemTo(report.page, Item::Barcode, "title", {20, 100, 250, 60})->barcodeType = BarcodeType::Ean13;

        LostBarcodes lost;
        CDrawMode printing(&report.data);
        printing.outputMode = true;
        printing.lostBarcodes = &lost;
        paginate(report.layout, {1, 2, 3, 1}, [&](CREPage& sheet, int) {
            pageImage(sheet, printing);
            return true;
        });
        const QString ean = "cannot carry its value: EAN 13 takes only 12 or 13 digits, or 13 and an add-on of 2 or 5";
        QCOMPARE(lost.lines(), QStringList({
                                   "Ticket to Ride: Board game, 2004 (too small to scan: at least 173.3 mm wide); "
                                   "Ticket to Ride (" +
                                       ean + ')',
                                   "Penny Black: Notes is empty; Penny Black (" + ean + ')',
                                   "item 4: Notes is empty; Title is empty",
                               }));
    }

    // The editor draws the code that a box bound to a field will print, or a value that its symbology carries where the
    // records have none, within the box; the note of a fault stands below the bars, and no bar crosses it.
    void theEditorShowsTheCodeInsideItsBoxBesideItsNote_data()
    {
        QTest::addColumn<BarcodeType>("type");
        QTest::addColumn<QString>("value"); // of the one record, may be empty
        QTest::addColumn<QSizeF>("box");
        QTest::addColumn<bool>("noted");
        QTest::newRow("EAN 13 of a record, wide enough")
            << BarcodeType::Ean13 << "4006381333931" << QSizeF(250, 80) << false;
        QTest::newRow("EAN 13 of no record, wide enough") << BarcodeType::Ean13 << "" << QSizeF(250, 80) << false;
        QTest::newRow("Code 128 too small") << BarcodeType::Code128 << "Penny Black of 1840" << QSizeF(250, 80) << true;
        QTest::newRow("QR Code too small") << BarcodeType::QrCode << QString(300, 'Q') << QSizeF(60, 90) << true;
        for (int type = int(BarcodeType::Codabar); type <= int(BarcodeType::Upc); ++type)
            QTest::newRow(qPrintable("a sample of type " + QString::number(type)))
                << BarcodeType(type) << "" << QSizeF(500, 100) << false;
    }
    void theEditorShowsTheCodeInsideItsBoxBesideItsNote()
    {
        QFETCH(BarcodeType, type);
        QFETCH(QString, value);
        QFETCH(QSizeF, box);
        QFETCH(bool, noted);
        Report report;
        report.record->setText(Report::Notes, value, FIELD_TEXT);
        report.page->setPageSize({600, 300});
        addItemTo(report.page, Item::Barcode, "notes", {QPointF(40, 40), box})->barcodeType = type;
        for (const double zoom : {0.75, 2.0}) {
            const QImage view = report.inEditor(zoom);

            const QRect frame = QRectF(QPointF(40, 40) * zoom, box * zoom).toAlignedRect();
            const QRect bars = areaOf(view, Qt::black);
            QVERIFY2(!bars.isNull(), "no bars");
            QVERIFY2(frame.adjusted(1, 1, -1, -1).contains(bars), qPrintable(QString("zoom %1: bars %2, %3 to %4, %5")
                                                                                 .arg(zoom)
                                                                                 .arg(bars.left())
                                                                                 .arg(bars.top())
                                                                                 .arg(bars.right())
                                                                                 .arg(bars.bottom())));
            const QRect edge = areaOf(view, QColor(220, 0, 0));
            QCOMPARE(!edge.isNull(), noted);
            if (!noted)
                continue;
            const QRect within = edge.adjusted(3, 3, -3, -3);
            QRect note; // its reddish pixels, within the edge
            for (int y = within.top(); y <= within.bottom(); ++y) {
                for (int x = within.left(); x <= within.right(); ++x) {
                    const QRgb pixel = view.pixel(x, y);
                    if (qRed(pixel) > 150 && qGreen(pixel) < 110 && qBlue(pixel) < 110)
                        note |= QRect(x, y, 1, 1);
                }
            }
            QVERIFY2(!note.isNull(), "no note");
            QVERIFY(within.contains(bars));
            QVERIFY2(
                bars.bottom() < note.top(),
                qPrintable(QString("zoom %1: bars to %2, note from %3").arg(zoom).arg(bars.bottom()).arg(note.top())));
        }
    }

    // Also for the symbologies that no scanner of ours reads: every pixel across the bars is one of the two colours.
    void everySymbologyIsDrawnInWholePixels_data()
    {
        QTest::addColumn<BarcodeType>("type");
        QTest::addColumn<QString>("text");
        QTest::newRow("QR Code") << BarcodeType::QrCode << "Penny";
        QTest::newRow("Codabar") << BarcodeType::Codabar << "40156";
        QTest::newRow("Code 128") << BarcodeType::Code128 << "Penny";
        QTest::newRow("Code 39") << BarcodeType::Code39 << "PENNY";
        QTest::newRow("Code 93") << BarcodeType::Code93 << "PENNY";
        QTest::newRow("EAN 13") << BarcodeType::Ean13 << "400638133393";
        QTest::newRow("EAN 8") << BarcodeType::Ean8 << "9638507";
        QTest::newRow("2 of 5") << BarcodeType::Interleaved2of5 << "123456";
        QTest::newRow("MSI") << BarcodeType::Msi << "1234567";
        QTest::newRow("Postnet") << BarcodeType::Postnet << "55555";
        QTest::newRow("UPC") << BarcodeType::Upc << "03600029145";
    }

    void everySymbologyIsDrawnInWholePixels()
    {
        QFETCH(BarcodeType, type);
        QFETCH(QString, text);
        Report report;
        addBarcodeTo(report.page, type, text, {20.2, 20.2, 250, 60})->color = Qt::darkRed;
        QImage sheet(900, 600, QImage::Format_RGB32);
        sheet.fill(Qt::white);
        QPainter painter(&sheet);
        CDrawMode printing(&report.data);
        printing.outputMode = true;
        report.page->draw(painter, sheet.rect(), &printing, &report.layout.editorStyle, true, false);
        painter.end();

        QSet<QRgb> colours;
        const int rows = type == BarcodeType::QrCode ? 180 : 30; // the bars' upper half, above any printed line
        for (int y = 61; y < 61 + rows; ++y) {
            for (int x = 61; x < 61 + 750; ++x)
                colours.insert(sheet.pixel(x, y));
        }
        QCOMPARE(colours, QSet<QRgb>({QColor(Qt::darkRed).rgb(), qRgb(255, 255, 255)}));
    }

    // White around the bars, on a page of any colour, and whole pixels along the item's turned axes too.
    void aBarCodeScansOnADarkPageUprightOrTurned_data()
    {
        QTest::addColumn<QTransform>("turn");
        QTest::newRow("upright") << QTransform();
        QTest::newRow("a quarter") << QTransform().rotate(90);
        QTest::newRow("upside down") << QTransform().rotate(180);
    }

    void aBarCodeScansOnADarkPageUprightOrTurned()
    {
        QFETCH(QTransform, turn);
        Report report;
        report.page->setPageSize({300, 300});
        report.page->background = {Qt::darkBlue, {}, background::Color};
        Item* code = addBarcodeTo(report.page, BarcodeType::Code128, "Penny", {-60, -15, 120, 30});
        code->frame->transform = turn * QTransform::fromTranslate(150, 150);

        QImage sheet(900, 900, QImage::Format_RGB32);
        QPainter painter(&sheet);
        CDrawMode printing(&report.data);
        printing.outputMode = true;
        report.page->draw(painter, sheet.rect(), &printing, &report.layout.editorStyle, true, false);
        painter.end();
        QCOMPARE(scanBarcodes(sheet), "Penny");
    }

    // The editor shows the field's caption, and printing fills in each record's value: the box is judged by the
    // longest.
    void aBarCodeOfAFieldIsJudgedByItsLongestValue()
    {
        const QColor warning(220, 0, 0);
        for (const bool withLongTitle : {false, true}) {
            Report report;
            if (withLongTitle)
                report.addItem("Penny Black of 1840, plate 11");
            Item* code = addItemTo(report.page, Item::Barcode, "title", {20, 20, 120, 25});
            code->barcodeType = BarcodeType::Code128;
            QCOMPARE(areaOf(pageImage(*report.page, report.layout.drawMode), warning).isNull(), !withLongTitle);
        }
    }

    void theEditorsMarksAreNotPrinted()
    {
        Report report;
        const QImage blank = report.output();
        CDrawMode& editor = report.layout.drawMode;
        editor.gridSpacingX = editor.gridSpacingY = 1;
        QCOMPARE(pageImage(*report.page, editor), blank);
        editor.gridSpacingX = editor.gridSpacingY = 20;
        QCOMPARE(pageImage(*report.page, editor).pixelColor(40, 5), QColor(222, 222, 222));
        editor.gridSpacingX = 0;

        Item* empty = addItemTo(report.page, Item::Image, ItemKey::kImage, {20, 20, 100, 50});
        QVERIFY(pageImage(*report.page, editor) != blank);
        editor.showBoundaries = false;
        QCOMPARE(pageImage(*report.page, editor), blank);

        addItemTo(report.page, Item::ImageListField, "images", {150, 20, 100, 100});
        QVERIFY(pageImage(*report.page, editor) != blank);
        QCOMPARE(report.output(), blank);
        empty->frameOn = 1;
        QVERIFY(report.output() != blank);
    }

    void picturesAreFittedAndAligned_data()
    {
        QTest::addColumn<int>("fitMode");
        QTest::addColumn<int>("alignment");
        QTest::addColumn<QRect>("expected");
        QTest::newRow("left") << 1 << 1 << QRect(20, 30, 50, 100);
        QTest::newRow("centred") << 1 << 4 << QRect(95, 30, 50, 100);
        QTest::newRow("right") << 1 << 2 << QRect(170, 30, 50, 100);
        QTest::newRow("no alignment") << 1 << 0 << QRect();
        QTest::newRow("natural size, cut by the frame") << 0 << 4 << QRect(20, 30, 160, 100);
    }

    void picturesAreFittedAndAligned()
    {
        QFETCH(int, fitMode);
        QFETCH(int, alignment);
        Report report;
        report.addPicture(report.record, Qt::red, {160, 320});
        Item* item = addItemTo(report.page, Item::ImageListField, "images", {20, 30, 200, 100});
        item->fitMode = fitMode;
        item->alignment = alignment;
        QTEST(areaOf(report.output(), Qt::red), "expected");
    }

    void iconsStandSideBySideOrAlone()
    {
        Report report;
        report.page->setItemImages({Report::plainImage(Qt::red, {20, 40}), Report::plainImage(Qt::blue, {30, 20})});
        Item* item = addItemTo(report.page, Item::IconField, "icon", {0, 0, 200, 100});
        item->fitMode = Item::NaturalSize;
        QCOMPARE(areaOf(report.output(), Qt::red), QRect(1, 1, 20, 40));
        QCOMPARE(areaOf(report.output(), Qt::blue), QRect(22, 11, 30, 20));
        item->iconChoice = 3;
        QCOMPARE(areaOf(report.output(), Qt::blue), QRect(0, 0, 30, 20));
    }

    void onlyTextFieldsHoldHtml()
    {
        Report report;
        const QString picture = report.writePictureFile("private.png", Qt::blue);
        // The markup is far longer than what a card shows of a text.
        const QString html = QString("<b></b>").repeated(200) + "<span style=\"background-color:#ff0000\">x</span>" +
                             "<img src=\"" + picture + "\">";
        report.record->setText(Report::Title, html.mid(1400), FIELD_STRING);
        report.record->setText(Report::Notes, html, FIELD_TEXT);

        Item* item = addItemTo(report.page, Item::FieldText, "title", {0, 0, 200, 80});
        QVERIFY(areaOf(report.output(true), Qt::red).isNull());
        item->fieldKey = "notes";
        QVERIFY(!areaOf(report.output(true), Qt::red).isNull());
        QVERIFY(areaOf(report.output(), Qt::blue).isNull());
    }

    void aLineThatDoesNotFitLeavesNoSliver()
    {
        Report report;
        addItemTo(report.page, Item::FieldText, "title", {0, 0, 70, 34});
        const QImage oneLine = report.output();
        QVERIFY(!areaOf(oneLine, Qt::black).isNull());
        const QRect belowTheLine(0, 24, 300, 176); // a line of 16 points takes 23 units
        report.record->setText(Report::Title, "Penny Black", FIELD_STRING);
        QCOMPARE(report.output().copy(belowTheLine), oneLine.copy(belowTheLine)); // the first line ends with dots
    }

    void searchHitsAreMarkedInTheSearchedFields()
    {
        Report report;
        addItemTo(report.page, Item::FieldText, "title", {0, 0, 200, 40});
        sFormulaElement search;
        search.text = "enn";
        report.data.viewState.quickSearch.conditions = {search};
        report.data.viewState.activeFilter = sViewState::QuickSearch;
        const auto isMarked = [&] { return !areaOf(report.output(true), CDataFile::kSearchHitColor).isNull(); };

        QVERIFY(!isMarked());
        report.page->isSelMode = true;
        QVERIFY(isMarked());
        report.page->fastSearchParam = &search;
        QVERIFY(!isMarked());
        search.fieldList = QStringList{"title"};
        QVERIFY(isMarked());
    }

    void aCutTextEndsWithAnEllipsis_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("inEditor");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("cut");
        const int field = Item::FieldText;
        const int typed = Item::TextOrVariable;
        QTest::newRow("a printed field whose second line has no room")
            << field << false << "Sovereign Edward VII" << true;
        QTest::newRow("a printed field that fits") << field << false << "Sovereign" << false;
        QTest::newRow("a printed field of two lines") << field << false << "Sovereign\nEdward" << true;
        QTest::newRow("a typed text wider than its line") << typed << false << "Goldmünzensammlung" << true;
        QTest::newRow("a typed text that fits") << typed << false << "Münze" << false;
        QTest::newRow("a block as the editor shows it") << field << true << "Sovereign Edward VII" << true;
    }

    void aCutTextEndsWithAnEllipsis()
    {
        QFETCH(int, kind);
        QFETCH(bool, inEditor);
        QFETCH(QString, text);
        Report report;
        report.record->setText(Report::Title, text, FIELD_STRING);
        Item* item = addItemTo(report.page, Item::ItemKind(kind), kind == Item::FieldText ? "title" : ItemKey::kText,
                               {0, 0, 300, 60});
        item->font.setPointSize(36);
        item->setText(text);
        CDrawMode blockInEditor(&report.data);
        blockInEditor.previewMode = blockInEditor.insideBlock = true;
        blockInEditor.showBoundaries = false;
        const QImage line = inEditor ? pageImage(*report.page, blockInEditor) : report.output();
        QTEST(endsWithEllipsis(line.copy(0, 0, 300, 60)), "cut");
    }

    void theBlockNumberLeavesTheFirstFieldAlone()
    {
        Report report;
        CREPage* label = report.layout.addBlockPage({300, 60}, {});
        addItemTo(label, Item::FieldText, "title", {0, 0, 200, 40})->setText("Title");
        addBlockTo(report.page, label, {0, 0});
        CDrawMode blockInEditor(&report.data);
        blockInEditor.previewMode = blockInEditor.insideBlock = true;
        const QRect firstField(2, 2, 196, 36); // within the outlines
        QCOMPARE(pageImage(*report.page, report.layout.drawMode).copy(firstField),
                 pageImage(*label, blockInEditor).copy(firstField));
    }

    // Qt draws small glyphs from pictures, which FreeType cannot make of a glyph squeezed into a long line: a card with
    // such a text crashed the program at 25 %. A text that is only turned, mirrored or stretched by hand is drawn.
    void textSqueezedIntoALineIsLeftOut_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QTransform>("stretch");
        QTest::addColumn<int>("points");
        QTest::addColumn<bool>("drawn");
        const auto typed = int(Item::TextOrVariable);
        QTest::newRow("typed text") << typed << ItemKey::kText << QTransform() << 2 << true;
        QTest::newRow("typed text, widened 8 times")
            << typed << ItemKey::kText << QTransform::fromScale(8, 1) << 2 << true;
        QTest::newRow("typed text squeezed into a line")
            << typed << ItemKey::kText << QTransform::fromScale(4000, 1) << 2 << false;
        QTest::newRow("field text squeezed into a line")
            << int(Item::FieldText) << "title" << QTransform::fromScale(4000, 1) << 2 << false;
        QTest::newRow("typed text turned a quarter") << typed << ItemKey::kText << QTransform().rotate(90) << 2 << true;
        QTest::newRow("typed text mirrored") << typed << ItemKey::kText << QTransform::fromScale(-1, 1) << 2 << true;
        QTest::newRow("field text turned a quarter")
            << int(Item::FieldText) << "title" << QTransform().rotate(90) << 2 << true;
        QTest::newRow("field text mirrored upside down")
            << int(Item::FieldText) << "title" << QTransform::fromScale(1, -1) << 2 << true;
        QTest::newRow("typed text in a box made 20 times taller")
            << typed << ItemKey::kText << QTransform::fromScale(1, 20) << 10 << true;
        QTest::newRow("field text in a box made 20 times narrower")
            << int(Item::FieldText) << "title" << QTransform::fromScale(0.05, 1) << 10 << true;
    }

    void textSqueezedIntoALineIsLeftOut()
    {
        QFETCH(int, kind);
        QFETCH(QString, key);
        QFETCH(QTransform, stretch);
        QFETCH(int, points);
        Report report;
        report.record->setText(Report::Title, "Wax seal", FIELD_STRING);
        Item* item = addItemTo(report.page, Item::ItemKind(kind), key, {0, 0, 60, 20});
        item->setText("Wax seal");
        item->font.setPointSize(points);
        // From the card's centre, so that a turned or mirrored text stays on the card.
        item->frame->transform = stretch * QTransform::fromTranslate(150, 100);

        QImage largest;
        for (int percent = kSmallestZoom; percent <= kLargestZoom; percent += kZoomStep)
            largest = cardAt(report.layout, percent);
        QTEST(hasInk(largest), "drawn"); // 2 points are too small to be seen at the other zooms
    }

    // Qt draws a glyph from its cache only while the pixel size squared, times the area by which the painter scales,
    // stays within 64 x 64, and as an outline beyond: only a cached glyph that would be squeezed into a long line is
    // left out. 12 points are 15 pixels: 15 x 15 x 18.2 is the bound.
    void textIsLeftOutOnlyWhereQtWouldDrawItFromItsCacheSqueezed_data()
    {
        QTest::addColumn<QTransform>("stretch");
        QTest::addColumn<bool>("drawn");
        QTest::newRow("widened 18 times: cached, 270 pixels long") << QTransform::fromScale(18, 1) << true;
        QTest::newRow("widened 18.3 times: outlines") << QTransform::fromScale(18.3, 1) << true;
        QTest::newRow("widened 30 times: outlines") << QTransform::fromScale(30, 1) << true;
        QTest::newRow("widened 60 times: outlines") << QTransform::fromScale(60, 1) << true;
        QTest::newRow("squeezed, cached, 900 pixels long") << QTransform::fromScale(60, 0.05) << false;
        QTest::newRow("squeezed, just past the cache: outlines") << QTransform::fromScale(400, 0.05) << true;
        QTest::newRow("squeezed and turned, cached")
            << QTransform::fromScale(60, 0.05) * QTransform().rotate(30) << false;
    }

    void textIsLeftOutOnlyWhereQtWouldDrawItFromItsCacheSqueezed()
    {
        QFETCH(QTransform, stretch);
        Report report;
        Item* item = addItemTo(report.page, Item::TextOrVariable, ItemKey::kText, {0, 0, 60, 20});
        item->setText("Wax seal");
        item->font.setPointSize(12);
        CDrawMode printing(&report.data);
        printing.outputMode = true;

        QImage line(2000, 200, QImage::Format_ARGB32_Premultiplied);
        line.fill(Qt::white);
        QPainter painter(&line);
        painter.translate(10, 100);
        painter.setTransform(stretch, true);
        report.page->draw(painter, &printing, &report.layout.editorStyle, false, false);
        painter.end();
        QTEST(hasInk(line), "drawn");
    }

    // A Text field's markup may ask for a size of its own, which Qt draws from its cache where it draws the item's own
    // size as an outline: squeezed into a line, that part crashed the program at 25 %, wherever it stands in the text.
    void aTinySizeInATextFieldIsLeftOutWhereItIsSqueezed_data()
    {
        QTest::addColumn<QString>("notes");
        QTest::newRow("alone") << "<span style=\"font-size:2pt\">Wax seal</span>";
        QTest::newRow("after text of the item's size") << "Wax <span style=\"font-size:2pt\">seal</span>";
    }

    void aTinySizeInATextFieldIsLeftOutWhereItIsSqueezed()
    {
        QFETCH(QString, notes);
        Report report;
        report.record->setText(Report::Notes, notes, FIELD_TEXT);
        Item* item = addItemTo(report.page, Item::FieldText, "notes", {0, 0, 60, 20});
        item->font.setPointSize(10);
        item->frame->transform = QTransform::fromTranslate(150, 100);
        QVERIFY(hasInk(cardAt(report.layout, kLargestZoom))); // the value reaches the card
        item->frame->transform = QTransform::fromScale(4000, 1) * QTransform::fromTranslate(150, 100);
        for (int percent = kSmallestZoom; percent <= kLargestZoom; percent += kZoomStep)
            QVERIFY(!hasInk(cardAt(report.layout, percent)));
    }

    // One found by the layout fuzzer: a 2-point text in a block that is stretched 262144 times along its lines.
    void aReceivedCardIsDrawnAtEveryZoom()
    {
        TestCollection coins;
        coins.addFullItem("Penny");
        ReportDocument card(&coins.data, &coins.settings);
        QFile file(QCoreApplication::applicationDirPath() + "/corpus/designer_LayoutFuzzer/squeezed-tiny-text");
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(card.loadBytes(file.readAll()));

        for (int percent = kSmallestZoom; percent <= kLargestZoom; percent += kZoomStep)
            QVERIFY(hasInk(cardAt(card, percent)));
        QImage thumbnail(64, 64, QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&thumbnail);
        renderCard(painter, thumbnail.rect(), card, 0);
    }

    void aBlockWithoutARecordStaysEmpty()
    {
        Report report;
        report.addPicture(report.record, Qt::red, {50, 50});
        CREPage* label = report.layout.addBlockPage({80, 80}, {});
        addItemTo(label, Item::ImageListField, "images", {10, 10, 50, 50});
        addBlockTo(report.page, label, {0, 0}, 1);
        addBlockTo(report.page, label, {100, 100}, 0);
        QCOMPARE(areaOf(report.output(), Qt::red), QRect(110, 110, 50, 50));
    }
};

KZ_TEST_MAIN(PageDrawingTest)
#include "PageDrawingTest.moc"

#include "database/images/PicturePlace.h"
#include "designer/page/PageGeometry.h"
#include "dialogs/ProgressDialog.h"
#include "reports/custom/CustomReport.h"
#include "reports/wizard/WizardLayout.h"
#include "support/TestFiles.h"
#include "support/TestMain.h"
#include "support/barcodes/Scanner.h"
#include "support/database/PublishedPictures.h"
#include "support/designer/TestLayouts.h"
#include "support/dialogs/BoxAnswers.h"
#include "support/reports/PdfFiles.h"
#include "support/views/TestItemList.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QListWidget>
#include <QPrintDialog>
#include <QRegularExpression>
#include <QToolButton>

using Item = CREPageItem;

Q_DECLARE_METATYPE(BarcodeType)

namespace {

void pressOk(QWidget* dialog)
{
    QTest::mouseClick(dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
}

// An item list, a layout to store beside it, and the report manager.
struct Manager : TestItemList {
    ReportDocument layout{&data, &settings};
    CREPage* page = layout.currentPage;
    std::unique_ptr<CCustomReportWin> window;
    OpenedFiles opened;
    const QString pdf = folder.filePath("out.pdf");

    QString reportPath(int number) const { return storage.imageFolder() + QString("report%1.kzr").arg(number); }

    bool store(int number = 1, const QString& name = "Labels")
    {
        layout.reportName = name;
        return QDir().mkpath(storage.imageFolder()) && layout.saveFile(reportPath(number));
    }

    void open()
    {
        window = std::make_unique<CCustomReportWin>(&data, &settings, nullptr);
        window->report->itemsView = &list;
        window->show();
    }

    void click(const QString& button) { clickButton(window.get(), button); }

    // The current row has a star.
    QString rows() const
    {
        const auto* view = window->findChild<QListWidget*>();
        QStringList names;
        for (int row = 0; row < view->count(); ++row)
            names.append(view->item(row)->text() + (row == view->currentRow() ? "*" : ""));
        return names.join(' ');
    }

    // Stores the layout and prints all items with it. With `told`, a message follows the output, and that is its text.
    QList<QImage> makePdf(int dotsPerInch, QString* told = nullptr)
    {
        if (!store())
            return {};
        open();
        DialogDriver driver;
        driver.expect(typeFileName(folder.filePath("out"))).expect(acceptPageSetUp);
        if (told) {
            driver.expect([told](QWidget* box) {
                *told = boxText(box);
                clickButton(box, "Ok");
            });
        }
        click("PDF");
        return pdfPages(pdf, dotsPerInch);
    }
};

} // namespace

class ReportManagerTest : public QObject
{
    Q_OBJECT

private slots:
    void reportsAreListedCopiedAddedAndDeleted()
    {
        Manager manager;
        manager.open();
        QStringList enabled;
        for (const auto* button : manager.window->report->findChildren<QToolButton*>()) {
            if (button->isEnabled())
                enabled.append(button->text());
        }
        QCOMPARE(enabled, QStringList({"New", "Add"}));

        QVERIFY(manager.store(10, "Ten") && manager.store(3, "Three") && manager.store(1, "One"));
        putFile(manager.reportPath(4), "no layout");
        manager.open();
        QCOMPARE(manager.rows(), "One* Three Ten");
        manager.window->report->selectReport(manager.reportPath(10));
        manager.click("Copy");
        QCOMPARE(contentOf(manager.reportPath(2)), contentOf(manager.reportPath(10)));
        QCOMPARE(manager.rows(), "One Ten Three* Ten");

        DialogDriver driver;
        driver.expect(answerBox("No", "Three")).expect(answerBox("Yes", "Ten"));
        manager.click("Delete");
        manager.window->report->selectReport(manager.reportPath(10));
        manager.click("Delete");
        QCOMPARE(manager.rows(), "One* Ten Three");

        driver.expect(typeFileName(manager.reportPath(1)));
        manager.click("Add");
        QCOMPARE(manager.rows(), "One* Ten Three One");
        driver.expect(typeFileName(manager.reportPath(4))).expect(answerBox("Ok", "Can't open file!"));
        manager.click("Add");
        QVERIFY(manager.save());
        QVERIFY(QFile::exists(manager.reportPath(5)));
    }

    void everySymbologyScansFromThePdf()
    {
        const std::tuple<BarcodeType, QString, QString> symbols[] = {
            {BarcodeType::Code128, "Penny 1840", "Penny 1840"},
            {BarcodeType::Code39, "CROWN-39", "CROWN-39"},
            {BarcodeType::Code93, "FLORIN 93", "FLORIN 93"},
            {BarcodeType::Codabar, "40156", "A40156B"},
            {BarcodeType::Interleaved2of5, "12345670", "12345670"},
            {BarcodeType::Ean13, "400638133393", "4006381333931"},
            {BarcodeType::Ean8, "9638507", "96385074"},
            {BarcodeType::Upc, "03600029145", "0036000291452"},
        };
        Manager manager;
        manager.addItems({"Penny"});
        QStringList expected;
        for (const auto& [type, text, scanned] : symbols) {
            addBarcodeTo(manager.page, type, text, {40, 40.0 + 140 * expected.size(), 320, 100});
            expected.append(scanned);
        }
        double top = 40;
        for (const QString& text : {QString("Café Müller €5"), QString("https://example.org/coins?id=7"),
                                    QString("A long note, no. 12 ").repeated(50).replace(999, 1, '.'), QString()}) {
            addBarcodeTo(manager.page, BarcodeType::QrCode, text, {500, std::exchange(top, top + 290), 250, 250});
            if (!text.isEmpty())
                expected.append(text);
        }
        expected.sort();

        const QList<QImage> pages = manager.makePdf(300);
        QCOMPARE(pages.size(), 1);
        QCOMPARE(scanBarcodes(pages.first()), expected.join('\n'));
        QTRY_COMPARE(manager.opened.paths(), QStringList{manager.pdf});
    }

    // Printing gives each module whole dots of the paper. A code in a box as wide as its note names, of every
    // symbology that the designer offers that a scanner of ours reads, scans from the PDF as both readers draw it at
    // 300 and 600 dots to the inch, value for value; in a box of half the palette's 120 units (a QR Code at 20 units
    // square) each is too small, and named. On paper without margins, A4 of 2479 dots for its 840 units, the width
    // named is worked by hand: modules, the quiet zones beside them counted once, each module of 3 dots (EAN and UPC:
    // 4), QR Codes of 3 dots a module with 4 modules all around. EAN 13: 95 modules, the 11 of the quiet zone before
    // them, in which its first digit is printed, and the 7 after; with an add-on, 7 between and 5 after. UPC: its 95, 9
    // before, where its first digit is printed, and the 13 in which its check digit is printed after. Code 128 carries
    // Latin-1, each such letter after a function character 4, which zbarimg does not apply: it reads the letter less
    // 128 (u with diaeresis as a bar), which still shows that every character and the check are in the bars.
    void aCodeAsWideAsItsNoteNamesScansFromThePdf_data()
    {
        QTest::addColumn<BarcodeType>("type");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("box"); // in millimetres, as the note of a smaller one names it
        QTest::addColumn<QString>("scanned");
        const auto row = [](const char* name, BarcodeType type, const QString& text, const char* box,
                            const QString& scanned) { QTest::newRow(name) << type << text << box << scanned; };
        row("Code 128", BarcodeType::Code128, "Shilling", "36.4", "Shilling"); // 8 x 11 + 35 + 20 modules
        row("Code 128 of Latin-1", BarcodeType::Code128, QString::fromUtf8("Gr\u00fcner Veltliner 2021"), "75.5",
            "Gr|ner Veltliner 2021");                                  // 22 x 11 + 35 + 20
        row("Code 39", BarcodeType::Code39, "CROWN", "29.5", "CROWN"); // 7 x 14, of which 2 of the quiet zone, + 18
        row("Code 93", BarcodeType::Code93, "FLORIN 93", "35.1", "FLORIN 93");       // 9 + 11 x 9 + 10 + 20
        row("Codabar", BarcodeType::Codabar, "40156", "34.1", "A40156B");            // 2 x 16 + 5 x 14 + 7 x 2 + 18
        row("Codabar of two", BarcodeType::Codabar, "12", "21.9", "A12B");           // 2 x 16 + 2 x 14 + 4 x 2 + 18
        row("2 of 5", BarcodeType::Interleaved2of5, "12345670", "21.4", "12345670"); // 8 + 4 x 14 + 20
        row("2 of 5 of six digits", BarcodeType::Interleaved2of5, "123456", "17.8", "123456"); // 8 + 3 x 14 + 20
        row("EAN 13", BarcodeType::Ean13, "400638133393", "38.3", "4006381333931");            // 11 + 95 + 7
        row("EAN 13 and 2 of an add-on", BarcodeType::Ean13, "4006381333931 12", "46.8",
            "12\n4006381333931"); // 11 + 95 + 7 + 20 + 5
        row("EAN 13 and 5 of an add-on", BarcodeType::Ean13, "4006381333931 54495", "56.0",
            "4006381333931\n54495");                                          // 11 + 95 + 7 + 47 + 5
        row("EAN 8", BarcodeType::Ean8, "9638507", "27.5", "96385074");       // 7 + 67 + 7
        row("UPC", BarcodeType::Upc, "03600029145", "39.7", "0036000291452"); // 9 + 95 + 13
        row("UPC and 5 of an add-on", BarcodeType::Upc, "036000291452-12345", "57.3",
            "0036000291452\n12345");                                            // 9 + 95 + 13 + 47 + 5
        row("QR Code", BarcodeType::QrCode, "Penny 1840", "7.4", "Penny 1840"); // version 1: 21 + 8
        row("QR Code of an accented title", BarcodeType::QrCode, QString::fromUtf8("Gr\u00fcner Veltliner 2021"), "8.4",
            QString::fromUtf8("Gr\u00fcner Veltliner 2021")); // version 2: 25 + 8
    }

    void aCodeAsWideAsItsNoteNamesScansFromThePdf()
    {
        QFETCH(BarcodeType, type);
        QFETCH(QString, text);
        QFETCH(QString, box);
        QFETCH(QString, scanned);
        const auto pdfOfCode = [&](double width, QString* told) {
            auto manager = std::make_unique<Manager>();
            manager->settings.marginLeft = manager->settings.marginTop = 0;
            manager->settings.marginRight = manager->settings.marginBottom = 0;
            manager->addItems({"Penny"});
            addBarcodeTo(manager->page, type, text, {40, 40, width, type == BarcodeType::QrCode ? width : 25});
            manager->makePdf(300, told);
            return manager;
        };
        QString told;
        pdfOfCode(type == BarcodeType::QrCode ? 20 : 60, &told);
        const QRegularExpressionMatch note =
            QRegularExpression(R"(\(too small to scan: at least ([0-9.]+) mm (wide|square)\)$)").match(told);
        QVERIFY2(note.hasMatch(), qPrintable(told));
        QCOMPARE(note.captured(1), box);

        const auto wideEnough = pdfOfCode(box.toDouble() * kUnitsPerMillimetre, nullptr);
        const QString& pdf = wideEnough->pdf;
        for (const PdfRenderer renderer : {PdfRenderer::Poppler, PdfRenderer::Ghostscript}) {
            for (const int dotsPerInch : {300, 600}) {
                const QList<QImage> pages = pdfPages(pdf, dotsPerInch, renderer);
                QCOMPARE(pages.size(), 1);
                QCOMPARE(scanBarcodes(pages.first(), {"-Sean2.enable", "-Sean5.enable"}), scanned);
            }
        }
    }

    // The sheet is stored without loss and placed on whole dots of the paper, so that its modules, drawn in whole
    // dots, are drawn so by both readers at 300 dots to the inch: no pixel across the bars is grey. A JPEG sheet, or
    // one a fraction of a dot off or a dot wider, greyed the edges. (At 600 dots pdftoppm smooths every picture that
    // it enlarges less than four times; there the codes are only scanned.)
    void theSheetLiesOnWholeDotsWithoutLoss()
    {
        Manager manager;
        manager.addItems({"Penny"});
        manager.settings.marginLeft = manager.settings.marginTop = 10; // 118.1 dots
        // In colour, as a sheet with pictures is: one all grey is never stored as a JPEG.
        const QColor navy(0, 0, 128);
        addBarcodeTo(manager.page, BarcodeType::QrCode, "Penny 1840", {40, 40, 150, 150})->color = navy;
        addBarcodeTo(manager.page, BarcodeType::Code39, "CROWN", {40, 300, 400, 100});
        manager.makePdf(300);
        for (const PdfRenderer renderer : {PdfRenderer::Poppler, PdfRenderer::Ghostscript}) {
            const QList<QImage> pages = pdfPages(manager.pdf, 300, renderer);
            QCOMPARE(pages.size(), 1);
            const QImage page = pages.first().convertToFormat(QImage::Format_RGB32);
            // Each code's ink, and of the linear one the upper half, above its printed line.
            QVector<QRect> codes(2);
            for (int y = 0; y < page.height(); ++y) {
                for (int x = 0; x < page.width(); ++x) {
                    if (qGray(page.pixel(x, y)) < 128)
                        codes[y < page.height() / 4 ? 0 : 1] |= QRect(x, y, 1, 1);
                }
            }
            QVERIFY(!codes[0].isEmpty() && !codes[1].isEmpty());
            codes[1].setHeight(codes[1].height() / 2);
            const auto near = [](QRgb pixel, const QColor& colour) {
                constexpr int kTolerance = 8;
                return qAbs(qRed(pixel) - colour.red()) + qAbs(qGreen(pixel) - colour.green()) +
                           qAbs(qBlue(pixel) - colour.blue()) <=
                       kTolerance;
            };
            int blended = 0;
            for (int i = 0; i < codes.size(); ++i) {
                for (int y = codes[i].top(); y <= codes[i].bottom(); ++y) {
                    for (int x = codes[i].left(); x <= codes[i].right(); ++x) {
                        const QRgb pixel = page.pixel(x, y);
                        blended += !near(pixel, i == 0 ? navy : QColor(Qt::black)) && !near(pixel, Qt::white);
                    }
                }
            }
            QCOMPARE(blended, 0);
        }
    }

    // The sheet is stored as a photograph, which is quick to write, and the codes lie over it without loss: the rows of
    // a black code's bars at a bit to a dot, and only the line printed under them at 24. A sheet all without loss took
    // five times as long to write, and black bars at 24 bits to a dot three times as long as at one.
    void theSheetIsAPhotographWithTheCodesOverIt()
    {
        Manager manager;
        manager.addItems({"Penny"});
        addBarcodeTo(manager.page, BarcodeType::QrCode, "Penny 1840", {40, 40, 150, 150});
        addBarcodeTo(manager.page, BarcodeType::Code128, "Shilling", {40, 300, 400, 100});
        const QList<QImage> pages = manager.makePdf(300);
        QCOMPARE(pages.size(), 1);
        const std::optional<QList<PdfPicture>> pictures = pdfPictures(manager.pdf);
        QVERIFY(pictures && !pictures->isEmpty());

        const PdfPicture& sheet = pictures->first();
        QCOMPARE(sheet.coding, "jpeg");
        // A4, 595 x 842 points, within margins of 5 mm that the layout holds as 14 points, at 300 dots to the inch:
        // from dot 59 to 2420 across, and to 3450 down.
        QCOMPARE(sheet.size, QSize(2361, 3391));
        qint64 dotsInOneBit = 0;
        qint64 dotsInBytes = 0;
        for (const PdfPicture& code : pictures->mid(1)) {
            QCOMPARE(code.coding, "image");
            (code.bits == 1 ? dotsInOneBit : dotsInBytes) += qint64(code.size.width()) * code.size.height();
        }
        QVERIFY2(dotsInBytes < dotsInOneBit / 4, qPrintable(QString("%1 %2").arg(dotsInBytes).arg(dotsInOneBit)));
        QCOMPARE(scanBarcodes(pages.first()), "Penny 1840\nShilling");
    }

    // A Code 128 of each title, in a box of 92.5 mm in the block of the cards wizard's layout, on Letter within margins
    // of 5 mm, 95.4 % of the layout: 347 modules of 3 dots, room for 26 characters with start, check, stop and quiet
    // zone (11 n + 55). The long title needs 396 modules, 100.6 mm of paper and 105.5 mm of the layout.
    void everyLabelOfTheCardsWizardScansFromThePdfOrIsNamed()
    {
        Manager manager;
        const QStringList fit{"Angel", "Crown", "Dime", "Farthing", "Florin", "Guinea", "Noble", "Ticket to Ride"};
        manager.addItems(fit + QStringList{"A Penny Black of 1840, plate 11"});
        WizardChoices cards;
        cards.mode = WizardMode::Cards;
        cards.fields = {Manager::Title, Manager::Price};
        layOutWizardReport(manager.layout, cards);
        CREPage* label = manager.layout.blockPages.front().get();
        CREPageItem* code = addItemTo(label, Item::Barcode, "title", {10, label->pageSize.height() - 70, 370, 60});
        code->barcodeType = BarcodeType::Code128;

        QString told;
        const QList<QImage> pages = manager.makePdf(300, &told);
        QCOMPARE(pages.size(), 1);
        QCOMPARE(scanBarcodes(pages.first()), fit.join('\n'));
        QCOMPARE(told, "The PDF was written, but without these bar codes:\n"
                       "A Penny Black of 1840, plate 11 (too small to scan: at least 105.5 mm wide)");
    }

    // Cards of the wizard with the code box at the palette's size, on the title of each record: an EAN 13 cannot
    // carry a title, and scanned as 0000000000000; a QR Code has modules of 2 dots there, which scanners do not read
    // reliably. None is printed, and each record is named with why, also two of one title.
    void aCodeOfEachRecordThatCannotScanIsLeftOutAndNamed_data()
    {
        QTest::addColumn<BarcodeType>("type");
        QTest::addColumn<QString>("why");
        QTest::newRow("EAN 13 of titles")
            << BarcodeType::Ean13
            << "cannot carry its value: EAN 13 takes only 12 or 13 digits, or 13 and an add-on of 2 or 5";
        QTest::newRow("QR Code at the palette's size")
            << BarcodeType::QrCode << "too small to scan: at least 7.8 mm square";
    }

    void aCodeOfEachRecordThatCannotScanIsLeftOutAndNamed()
    {
        QFETCH(BarcodeType, type);
        QFETCH(QString, why);
        Manager manager;
        const QStringList titles{"Cable Car", "Sunflower", "Cable Car"};
        manager.addItems(titles);
        WizardChoices cards;
        cards.mode = WizardMode::Cards;
        cards.fields = {Manager::Title};
        layOutWizardReport(manager.layout, cards);
        CREPage* label = manager.layout.blockPages.front().get();
        addItemTo(label, Item::Barcode, "title", {10, 10, 120, 25})->barcodeType = type;

        QString told;
        const QList<QImage> pages = manager.makePdf(300, &told);
        QCOMPARE(pages.size(), 1);
        QCOMPARE(scanBarcodes(pages.first()), QString());
        QStringList lines{"The PDF was written, but without these bar codes:"};
        for (const QString& title : titles)
            lines.append(title + " (" + why + ')');
        QCOMPARE(told, lines.join('\n'));
    }

    // A picture of the item leaves in the PDF only when it is the collection's own, and the message after the PDF
    // names one that is left out, with why. The item's picture under test comes first, which the page shows alone.
    void aReportLeavesOutPicturesThatLieOutside_data()
    {
        QTest::addColumn<QString>("shown"); // by the name of its entry
        QTest::addColumn<bool>("taken");
        QTest::addColumn<bool>("leaves");
        QTest::newRow("a photo with its camera's data") << "photo" << false << true;
        QTest::newRow("a scan linked inside") << "scan" << false << true;
        QTest::newRow("a link outside") << "outside" << false << false;
        QTest::newRow("a link beside the database") << "beside" << false << false;
        QTest::newRow("a second name outside") << "twin" << false << false;
        QTest::newRow("a link outside, taken for its own") << "outside" << true << true;
    }

    void aReportLeavesOutPicturesThatLieOutside()
    {
        QFETCH(QString, shown);
        QFETCH(bool, taken);
        QFETCH(bool, leaves);
        Manager manager;
        const PublishedPictures pictures(manager);
        manager.addItems({});
        ImageEntries& list = manager.doc.recordAt(0)->valueAs<sImageListValue>(Manager::Images)->entries;
        const auto first =
            std::find_if(list.begin(), list.end(), [&](const sImageEntry& entry) { return entry.name == shown; });
        QVERIFY(first != list.end());
        std::rotate(list.begin(), first, list.end());
        const QString picture = manager.storage.getImagePath(list.first().number);
        if (taken)
            manager.data.guard.takePicturesAsOwn(picturesOutside(manager.path()));
        addItemTo(manager.page, Item::ImageListField, "images", {40, 40, 400, 300});

        QString told;
        const QList<QImage> pages = manager.makePdf(30, leaves ? nullptr : &told);
        QCOMPARE(pages.size(), 1);
        const QImage page = pages.first().convertToFormat(QImage::Format_RGB32);
        const bool drawn = std::any_of(reinterpret_cast<const QRgb*>(page.constBits()),
                                       reinterpret_cast<const QRgb*>(page.constBits()) + page.sizeInBytes() / 4,
                                       [](QRgb pixel) { return qBlue(pixel) < 200; });
        QCOMPARE(drawn, leaves);
        if (!leaves) {
            QVERIFY2(told.startsWith("The PDF was written, but without these pictures:\n" + picture + ": "),
                     qPrintable(told));
            QCOMPARE(told.count('\n'), 1);
        }
    }

    void blocksAreFilledInTheOrderOfTheGrid()
    {
        Manager manager;
        manager.addItems({"C", "A", "G", "E", "B", "F", "D"});
        manager.grid.sortByColumn(manager.columnOf(Manager::Title), Qt::DescendingOrder);
        CREPage* label = manager.layout.addBlockPage({300, 300}, "Label");
        addItemTo(label, Item::Barcode, "title", {20, 20, 200, 200})->color = Qt::darkRed;
        for (int row = 0; row < 3; ++row)
            addBlockTo(manager.page, label, {100, 396.0 * row + 40}, (row + 1) % 3);

        QStringList sheets;
        for (const QImage& page : manager.makePdf(72)) {
            QStringList thirds;
            for (int row = 0; row < 3; ++row)
                thirds.append(scanBarcodes(page.copy(0, page.height() * row / 3, page.width(), page.height() / 3)));
            sheets.append(thirds.join(','));
        }
        QCOMPARE(sheets, QStringList({"F,E,G", "C,B,D", ",,A"}));
    }

    void aWidePageIsTurnedAndTheMarginsApplyOnce()
    {
        Manager manager;
        manager.addItems({"Penny"});
        manager.settings.marginLeft = manager.settings.marginRight = 25.4;
        manager.page->setPageSize({1200, 300});
        manager.page->background = {Qt::black, {}, background::Color};

        const QImage page = manager.makePdf(50).value(0);
        QVERIFY(page.width() > page.height());
        const auto isInked = [&](int x) { return qGray(page.pixel(x, page.height() / 2)) < 128; };
        QVERIFY(!isInked(47) && isInked(53));
        QVERIFY(isInked(page.width() - 54) && !isInked(page.width() - 47));
        QCOMPARE(qRound(manager.settings.marginLeft), 25);
    }

    void thePdfHasThePaperOfTheLayout_data()
    {
        QTest::addColumn<QSizeF>("millimetres");
        QTest::addColumn<QSize>("pixels"); // at 72 dots to the inch, worked from the paper's inches
        QTest::newRow("Letter, not the printer's A4") << QSizeF(215.9, 279.4) << QSize(612, 792);
        QTest::newRow("A5 lying") << QSizeF(210, 148) << QSize(595, 420);
    }

    void thePdfHasThePaperOfTheLayout()
    {
        QFETCH(QSizeF, millimetres);
        QFETCH(QSize, pixels);
        Manager manager;
        manager.addItems({"Penny"});
        manager.page->setPageSize(millimetres * kUnitsPerMillimetre);

        const QImage page = manager.makePdf(72).value(0);
        QVERIFY(qAbs(page.width() - pixels.width()) <= 1 && qAbs(page.height() - pixels.height()) <= 1);
    }

    // And the printer is told, as a PDF is, which code it lacks: one too small to scan, 52.9 mm wide in a 15 mm box.
    void theSelectionCanBePrinted()
    {
        Manager manager;
        manager.addItems({"A", "B", "C"});
        manager.grid.setCurrentCell(1, manager.columnOf(Manager::Title));
        addItemTo(manager.page, Item::Barcode, "title", {100, 100, 200, 200});
        addBarcodeTo(manager.page, BarcodeType::Code128, "Shop 12 of 40", {100, 400, 60, 25});
        QVERIFY(manager.store());
        manager.open();

        DialogDriver driver;
        driver.expect([](QWidget* question) { question->close(); });
        manager.click("Print");
        driver.expect(answerBox("Selected"))
            .expect([&](QWidget* dialog) {
                dialog->findChild<QComboBox*>("printers")->setCurrentText("Print to File (PDF)");
                dialog->findChild<QLineEdit*>("filename")->setText(manager.pdf);
                pressOk(dialog);
            })
            .expect(answerBox("Ok", "The report was printed, but without these bar codes:\n"
                                    "Shop 12 of 40 (too small to scan: at least 52.9 mm wide)"));
        manager.click("Print");
        const QList<QImage> pages = pdfPages(manager.pdf, 72);
        QCOMPARE(pages.size(), 1);
        QCOMPARE(scanBarcodes(pages.first()), "B");
    }

    void aRunThatFailsOrIsCancelledOpensNothing()
    {
        Manager manager;
        manager.addItems({"A", "B", "C"});
        addItemTo(manager.page, Item::FieldText, "title", {100, 100, 200, 40});
        QVERIFY(manager.store());
        manager.open();

        // The folder vanishes after it was chosen.
        QTemporaryDir stick;
        DialogDriver driver;
        driver.expect(typeFileName(stick.filePath("out.pdf"))).expect([&](QWidget* dialog) {
            stick.remove();
            acceptPageSetUp(dialog);
        });
        driver.expect(answerBox("Ok", "Can't create file!"));
        manager.click("PDF");

        // The question about replacing concerns the name with its suffix, and the old file outlives "Cancel".
        putFile(manager.pdf, "old");
        QTimer cancel;
        connect(&cancel, &QTimer::timeout, this, [&] {
            if (auto* progress = manager.window->findChild<CProgressDialog*>())
                progress->cancelButton->click();
        });
        cancel.start(0);
        driver.expect(typeFileName(manager.folder.filePath("out")))
            .expect([](QWidget* question) { clickButton(question, "&Yes"); })
            .expect(acceptPageSetUp);
        manager.click("PDF");
        QCOMPARE(contentOf(manager.pdf), "old");

        putFile(manager.reportPath(1), contentOf(manager.reportPath(1)).chopped(9));
        driver.expect(answerBox("Ok", "Can't open file!"));
        manager.click("PDF");
        QVERIFY(manager.opened.paths().isEmpty());
    }
};

KZ_TEST_MAIN(ReportManagerTest)
#include "ReportManagerTest.moc"

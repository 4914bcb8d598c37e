#include "designer/window/IconList.h"
#include "designer/window/PagesPanel.h"
#include "reports/wizard/WizardLayout.h"
#include "support/TestMain.h"
#include "support/barcodes/Scanner.h"
#include "support/database/TestCollection.h"
#include "support/designer/DesignerInput.h"
#include "support/designer/TestLayouts.h"
#include "support/dialogs/BoxAnswers.h"
#include "support/reports/PdfFiles.h"
#include "support/shell/TestProgram.h"
#include "widgets/Tab.h"

namespace {

// A block of 3 x 2 inches with the title and a red EAN 13 of the field "Ean", twice on the page.
void designLabels(QWidget* window)
{
    auto* designer = window->findChild<CReportCreator*>();
    QVERIFY(designer && QTest::qWaitForWindowActive(window));
    const CReportPE* editor = designer->pageEditor;
    const auto clickAt = [](const QPoint& point) { dragPointer(point, point); };
    const auto firstTile = [](const CIconList* list) { return list->items().first()->mapToGlobal({30, 30}); };

    addBlock(window, "Label");
    dropEntry(designer, "Title", {20, 20});
    dropEntry(designer, "Bar Code", {100, 100});
    dragPointer(screenPoint(editor, {160, 112}), screenPoint(editor, {100, 72}));
    dragPointer(screenPoint(editor, {160, 85}), screenPoint(editor, {280, 190}));
    QVERIFY(editor->selectedFrame());
    QCOMPARE(editor->selectedFrame()->boundingRect(), QRectF(40, 60, 240, 130));
    chooseProperty(designer, "Field", "Ean");
    chooseProperty(designer, "Bar code", "EAN 13");
    pickColorProperty(designer, "Color", QColor(200, 0, 0));

    clickAt(firstTile(designer->pagesWidget->pageList));
    for (const QPointF& place : {QPointF(60, 60), QPointF(460, 60)})
        dragPointer(firstTile(designer->pagesWidget->blockList), screenPoint(editor, place));
    QCOMPARE(editor->currentPage->blockItems().size(), 2);
    clickButton(window, "Save");
    clickButton(window, "Close");
}

bool hasColor(const QImage& page, const QColor& color)
{
    const QImage image = page.convertToFormat(QImage::Format_RGB32);
    const auto* pixels = reinterpret_cast<const QRgb*>(image.constBits());
    return std::any_of(pixels, pixels + image.width() * image.height(), [&](QRgb pixel) {
        return qAbs(qRed(pixel) - color.red()) + qAbs(qGreen(pixel) - color.green()) < 30; // the PDF holds JPEG
    });
}

} // namespace

class ReportsTest : public QObject
{
    Q_OBJECT

private slots:
    void aStoredLayoutPrintsTheSelectedItems()
    {
        TestCollection coins;
        for (const char* title : {"Penny", "Crown", "Florin"})
            coins.addItem(title);
        ReportDocument layout(&coins.data, &coins.settings);
        addItemTo(layout.currentPage, CREPageItem::Barcode, "title", {100, 100, 200, 200});
        QVERIFY(coins.save());
        QVERIFY(layout.saveFile(coins.storage.imageFolder() + "report1.kzr"));

        TestProgram program(coins.path());
        program.clickRow(2);
        program.clickRow(0, Qt::ControlModifier);
        const OpenedFiles opened;
        DialogDriver driver;
        driver.expect([](QWidget* manager) { clickButton(manager, "PDF"); })
            .expect(typeFileName(coins.folder.filePath("labels")))
            .expect(answerBox("Selected"))
            .expect(acceptPageSetUp);
        program.choose(program->tab->m_pReportList, "Advanced Report");

        QTRY_VERIFY(!opened.paths().isEmpty());
        QStringList codes;
        for (const QImage& page : pdfPages(opened.paths().value(0), 72))
            codes.append(scanBarcodes(page));
        QCOMPARE(codes, QStringList({program.rowTitles().first(), program.rowTitles().last()}));
    }

    // Cards of the wizard, with a Code 128 of the title on each, and on the first card an item of the page.
    void everyItemGetsItsLabel_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("key");
        QTest::newRow("a typed bar code") << int(CREPageItem::Barcode) << QString();
        QTest::newRow("a field that the collection lacks") << int(CREPageItem::FieldText) << "mint";
    }

    void everyItemGetsItsLabel()
    {
        QFETCH(int, kind);
        QFETCH(QString, key);
        TestCollection coins;
        QStringList titles;
        for (int i = 1; i <= 15; ++i) {
            titles.append(QString("COIN%1").arg(i, 2, 10, QChar('0')));
            coins.addItem(titles.last());
        }
        ReportDocument layout(&coins.data, &coins.settings);
        WizardChoices cards;
        cards.mode = WizardMode::Cards;
        cards.fields = {TestCollection::Title};
        layOutWizardReport(layout, cards); // ten cards a sheet
        CREPage* card = layout.blockPages.front().get();
        addBarcodeTo(card, BarcodeType::Code128, {}, {10, 60, 370, 120})->fieldKey = "title";
        addItemTo(layout.currentPage, CREPageItem::ItemKind(kind), key, {60, 60, 120, 25})->staticText = true;
        QVERIFY(coins.save());
        QVERIFY(layout.saveFile(coins.storage.imageFolder() + "report1.kzr"));

        TestProgram program(coins.path());
        program.clickRow(0);
        const OpenedFiles opened;
        DialogDriver driver;
        driver.expect([](QWidget* manager) { clickButton(manager, "PDF"); })
            .expect(typeFileName(coins.folder.filePath("labels")))
            .expect(answerBox("Visible"))
            .expect(acceptPageSetUp);
        program.choose(program->tab->m_pReportList, "Advanced Report");

        QTRY_VERIFY(!opened.paths().isEmpty());
        QStringList codes;
        for (const QImage& page : pdfPages(opened.paths().value(0), 150))
            codes.append(scanBarcodes(page, {"-Sqrcode.disable"}).split('\n'));
        codes.sort();
        QCOMPARE(codes, titles);
    }

    void labelsThatWereDesignedByDragsScan()
    {
        const QStringList codes{"4006381333931", "5901234123457", "9780201379624"};
        TestCollection coins;
        const int ean = coins.addField(FIELD_STRING, "ean");
        for (int i = 0; i < codes.size(); ++i)
            coins.addItem(QString("Coin %1").arg(i + 1))->setText(ean, codes[i], FIELD_STRING);
        QVERIFY(coins.save());

        TestProgram program(coins.path());
        program.clickRow(0);
        const OpenedFiles opened;
        DialogDriver driver;
        driver
            .expect([](QWidget* manager) {
                for (const char* command : {"New", "Edit", "PDF"})
                    clickButton(manager, command);
            })
            .expect(answerPaperSize("Labels"))
            .expect(designLabels)
            .expect([](QWidget* window) {
                const auto* designer = window->findChild<CReportCreator*>();
                QCOMPARE(designer->pageEditor->reportName, "Labels");
                QCOMPARE(tileTexts(designer->pagesWidget->blockList), QStringList{"Label"});
                clickButton(window, "Close"); // unchanged since it was read: nothing to save
            })
            .expect(typeFileName(coins.folder.filePath("labels")))
            .expect(answerBox("Visible"))
            .expect(acceptPageSetUp);
        program.choose(program->tab->m_pReportList, "Advanced Report");

        QVERIFY(QFile::exists(coins.storage.imageFolder() + "report1.kzr"));
        QTRY_VERIFY(!opened.paths().isEmpty());
        const QList<QImage> pages = pdfPages(opened.paths().value(0), 200);
        QCOMPARE(pages.size(), 2);
        QCOMPARE(scanBarcodes(pages[0]), codes[0] + '\n' + codes[1]);
        QCOMPARE(scanBarcodes(pages[1]), codes[2]);
        QVERIFY(hasColor(pages[1], QColor(200, 0, 0)));
    }
};

KZ_TEST_MAIN(ReportsTest)
#include "ReportsTest.moc"

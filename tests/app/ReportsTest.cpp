#include "support/TestMain.h"
#include "support/barcodes/Scanner.h"
#include "support/database/TestCollection.h"
#include "support/designer/TestLayouts.h"
#include "support/dialogs/BoxAnswers.h"
#include "support/reports/PdfFiles.h"
#include "support/shell/TestProgram.h"
#include "widgets/Tab.h"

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
            .expect([](QWidget* pageSetUp) { QTest::keyClick(pageSetUp, Qt::Key_Return); });
        program.choose(program->tab->m_pReportList, "Advanced Report");

        QStringList codes;
        for (const QImage& page : pdfPages(opened.paths.value(0), 72))
            codes.append(scanBarcodes(page));
        QCOMPARE(codes, QStringList({program.rowTitles().first(), program.rowTitles().last()}));
    }
};

KZ_TEST_MAIN(ReportsTest)
#include "ReportsTest.moc"

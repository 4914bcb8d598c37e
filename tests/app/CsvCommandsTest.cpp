#include "reports/csv/CsvImport.h"
#include "reports/csv/CsvTransferDlg.h"
#include "support/CameraJpeg.h"
#include "support/FileSizeLimit.h"
#include "support/TestFiles.h"
#include "support/TestMain.h"
#include "support/database/TestCollection.h"
#include "support/dialogs/BoxAnswers.h"
#include "support/platform/Leftovers.h"
#include "support/shell/TestProgram.h"
#include "widgets/Tab.h"
#include "widgets/aweasome/AweasomeComboBox.h"

namespace {

DialogDriver::Step chooseFormat(const QString& delimiter, const QString& encoding)
{
    return [=](QWidget* window) {
        const auto* options = window->findChild<CCSVTransferDlg*>();
        QVERIFY(options);
        options->delimiterBox->setCurrentText(delimiter);
        options->encodingBox->setCurrentText(encoding);
        clickButton(window, "Ok");
    };
}

} // namespace

class CsvCommandsTest : public QObject
{
    Q_OBJECT

private slots:
    void aCollectionMovesThroughAFile()
    {
        TestCollection coins;
        TestCollection empty;
        coins.addFullItem("Penny");
        coins.addPicture(coins.addFullItem("Crown"));
        QVERIFY(coins.save());
        empty.doc.docHeader[TestCollection::Tags].values.clear(); // as in a new collection
        QVERIFY(empty.save());

        TestProgram program(coins.path());
        const QStringList titles = program.rowTitles();
        DialogDriver driver;
        driver.expect(chooseFormat(";", "UTF-16LE")).expect(typeFileName(coins.folder.filePath("all")));
        program.choose(program->tab->m_pExportList, "Export All to .CSV");

        // A file of the user's by the name that stands for an import's mark stays the user's, through both.
        const QString notes = empty.path() + ".importing";
        putFile(notes, "My notes about importing");
        program.restart(empty.path());
        driver.expect(chooseFormat("Auto", "UTF-16LE"))
            .expect(typeFileName(coins.folder.filePath("all.csv")))
            .expect(answerBox("Ok", "2 items successfully imported\n"
                                    "Columns read: Images, Title, Notes, Price, Quantity, Date, Country, Condition, "
                                    "Tags, Rating, Place, Time\n"
                                    "Columns left out: Icon, Authors, Total, Code\n"
                                    "2 new names added to the list of Tags: red, blue"));
        program.choose(program->tab->m_pImportList, "Import from .CSV");
        QCOMPARE(program.rowTitles(), titles);
        QCOMPARE(program->doc->docHeader[TestCollection::Tags].values, QStringList({"red", "blue"}));
        QCOMPARE(program->datafile->getFieldValueText(program->doc->recordAt(1), TestCollection::Tags), "red; blue; ");
        QVERIFY(program->docView->modified);
        QVERIFY(!program->m_pStorage->lookupCache(1).value(0).isNull());
        QVERIFY(temporariesIn(empty.folder.path()).isEmpty());
        program.restart(empty.path());
        QCOMPARE(contentOf(notes), "My notes about importing");
    }

    void anExportWithoutSomeOfItsPicturesNamesThem()
    {
        constexpr int kLargestFile = 20'000;
        TestCollection coins;
        const QString picture = coins.storage.getImagePath(coins.addPicture(coins.addFullItem("Penny")).number);
        QVERIFY(coins.save());
        putFile(picture, noisyJpeg(2 * kLargestFile)); // copied as it is
        TestProgram program(coins.path());
        const QDir out(coins.folder.filePath("out"));
        QVERIFY(QDir().mkpath(out.path()));

        DialogDriver driver;
        driver.expect(chooseFormat(",", "UTF-8"))
            .expect(typeFileName(out.filePath("all")))
            .expect(answerBox("Ok", "The file was written, but without these pictures:\n" +
                                        out.filePath(QFileInfo(picture).fileName())));
        const FileSizeLimit fullDisk(kLargestFile);
        program.choose(program->tab->m_pExportList, "Export All to .CSV");
        QVERIFY(QFileInfo(out.filePath("all.csv")).size() > 0);
    }

    // An import that a stop cut short left pictures without items: the next open says how many, where and what to do.
    void theOpenAfterAStoppedImportNamesItsPictures()
    {
        TestCollection coins;
        coins.addPicture(coins.addFullItem("Penny"));
        const QString older =
            coins.storage.getImagePath(coins.storage.storeImage(QImage(8, 8, QImage::Format_RGB32)).number);
        QVERIFY(coins.save());
        const QDateTime started = QDateTime::currentDateTime().addSecs(-60);
        putFile(older, contentOf(older), started.addSecs(-1)); // left over from before the import
        const QString mark = leftTemporaryOf(ImportMark::targetFor(coins.path()), {});
        putFile(mark, {}, started);
        for (const int number : {40, 41})
            putFile(coins.storage.getImagePath(number), noisyJpeg(1024));

        DialogDriver driver;
        driver.expect(answerBox("Ok", "An import into Coins stopped before it ended, and its items were never saved. "
                                      "2 pictures ("));
        const TestProgram program(coins.path());
        QVERIFY(driver.isDone());
        QVERIFY(!QFileInfo::exists(mark));
        QCOMPARE(program->datafile->listUnusedImageFiles().size(), 3); // nothing was deleted
    }

    void selectedItemsAreWrittenInGridOrder()
    {
        TestCollection coins;
        for (const char* title : {"Crown", "Florin", "Penny"})
            coins.addFullItem(title);
        QVERIFY(coins.save());
        TestProgram program(coins.path());
        program->OnGridMouseClicked(1, Qt::DescendingOrder);
        QCOMPARE(program.rowTitles().first(), "Penny");
        program.clickRow(2);
        program.clickRow(0, Qt::ControlModifier);

        DialogDriver driver;
        driver.expect(chooseFormat(",", "UTF-8")).expect(typeFileName(coins.folder.filePath("two")));
        program.chooseFromItemMenu(program->itemActions.exportSelected);
        CsvReader reader(contentOf(coins.folder.filePath("two.csv")), {});
        QCOMPARE(reader.readRow().value(TestCollection::Title), "title");
        QCOMPARE(reader.readRow().value(TestCollection::Title), "Title");
        QCOMPARE(reader.readRow().value(TestCollection::Title), "Penny");
        const QStringList last = reader.readRow();
        QCOMPARE(last.value(TestCollection::Title), "Crown");
        QCOMPARE(last.value(TestCollection::Rating), "★★★");
        QVERIFY(reader.readRow().isEmpty());

        driver.expect(chooseFormat(",", "UTF-8"))
            .expect(typeFileName("/proc/unwritable.csv"))
            .expect(answerBox("Ok", "Can't create file!"));
        program.choose(program->tab->m_pExportList, "Export Visible Items to .CSV");
    }
};

KZ_TEST_MAIN(CsvCommandsTest)
#include "CsvCommandsTest.moc"

#include "dialogs/ProgressDialog.h"
#include "reports/quick/BrowserPrint.h"
#include "reports/wizard/WizardContentList.h"
#include "support/FileSizeLimit.h"
#include "support/OpenedUrls.h"
#include "support/TestFiles.h"
#include "support/TestMain.h"
#include "support/database/PublishedPictures.h"
#include "support/database/TestCollection.h"
#include "support/designer/DesignerInput.h"
#include "support/dialogs/BoxAnswers.h"
#include "support/reports/PdfFiles.h"
#include "support/shell/TestProgram.h"
#include "views/grid/DataGridView.h"
#include "views/grid/ListWidget.h"
#include "widgets/FieldTiles.h"
#include "widgets/Tab.h"
#include "widgets/aweasome/AweasomeCheckBox.h"
#include "widgets/aweasome/AweasomeComboBox.h"
#include "widgets/aweasome/AweasomePushButton.h"

namespace {

const QString kFullReport = "Full report (for all visible items)";

// The program on the items "Coin10", "Coin11" and so on.
struct Coins : TestCollection {
    std::optional<TestProgram> program;
    OpenedFiles opened;

    explicit Coins(int count)
    {
        for (int i = 0; i < count; ++i)
            addItem(QString("Coin%1").arg(i + 10));
        QVERIFY(save());
        program.emplace(path());
    }

    CCollector* operator->() const { return program->window().mainWidget; }
    void chooseReport(const QString& caption) const { program->choose((*this)->tab->m_pReportList, caption); }
};

// The numbers of the coins that a text names, in its order.
QString coinsIn(const QString& text)
{
    QStringList numbers;
    for (auto matches = QRegularExpression(R"(Coin(\d+))").globalMatch(text); matches.hasNext();)
        numbers.append(matches.next().captured(1));
    return numbers.join(' ');
}

// Presses "Cancel" in every progress window as it appears.
class ProgressCanceller : public QObject
{
public:
    ProgressCanceller() { qApp->installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (auto* dialog = qobject_cast<CProgressDialog*>(watched); dialog && event->type() == QEvent::Show)
            QTimer::singleShot(0, dialog->cancelButton, &QPushButton::click);
        return false;
    }
};

void dragToFieldOrder(const CWizardContentList* wizard, const QString& caption)
{
    for (const FieldTile* tile : wizard->availableFields->tiles()) {
        if (tile->caption == caption)
            dragAndDrop(tile->mapToGlobal(tile->rect().center()), wizard->fieldOrder->mapToGlobal({80, 150}));
    }
}

void fillInChecklistWizard(QWidget* window)
{
    const auto* wizard = window->findChild<CWizardContentList*>();
    QVERIFY(wizard && QTest::qWaitForWindowActive(window));
    dragToFieldOrder(wizard, "Title");
    dragToFieldOrder(wizard, "Quantity");
    QTRY_COMPARE(wizard->fieldOrder->fieldIndexes(), QList<int>({Coins::Title, Coins::Quantity}));
    QVERIFY(!wizard->pageNumbersCheck->isEnabled());
    QTest::keyClick(wizard->titleCombo, Qt::Key_Down);
    clickButton(window, "Page Numbers");
    clickButton(window, "Page settings");
    {
        const FileSizeLimit fullDisk(100);
        clickButton(window, "Ok");
    }
    QVERIFY(window->isVisible());
    clickButton(window, "Ok");
}

} // namespace

class QuickReportCommandsTest : public QObject
{
    Q_OBJECT

private slots:
    void everyOutputHasTheSelectedItemsInGridOrder()
    {
        Coins coins(4);
        const QVector<sGridColumn>& columns = coins->docView->gridColumns;
        const auto title = std::find_if(columns.begin(), columns.end(),
                                        [](const sGridColumn& column) { return column.fieldIndex == Coins::Title; });
        coins->OnGridMouseClicked(int(title - columns.begin()), Qt::DescendingOrder);
        coins.program->clickRow(2);
        coins.program->clickRow(0, Qt::ControlModifier);

        DialogDriver driver;
        driver.expect(typeFileName(coins.folder.filePath("list")))
            .expect(answerBox("Selected"))
            .expect(acceptPageSetUp);
        coins.chooseReport("PDF List Report");
        QTRY_COMPARE(coins.opened.paths(), QStringList(coins.folder.filePath("list.pdf")));
        QCOMPARE(coinsIn(pdfTexts(coins.opened.paths().last()).value(0)), "13 11");

        coins.program->click(coins->tab->m_pPrintButton);
        QTRY_COMPARE(coins.opened.paths().size(), 2);
        QCOMPARE(coinsIn(contentOf(coins.opened.paths().last())), "13 11");

        driver.expect(answerBox("Visible"));
        coins.chooseReport(kFullReport);
        QTRY_COMPARE(coins.opened.paths().size(), 3);
        QCOMPARE(coinsIn(contentOf(coins.opened.paths().last())), "13 12 11 10");

        driver.expect(typeFileName(coins.folder.path()));
        coins.program->chooseFromItemMenu(coins->itemActions.saveToHtml);
        QTRY_COMPARE(coinsIn(contentOf(coins.folder.filePath("index.html"))), "13 11");
    }

    void nothingIsOpenedAfterCancelOrAFailure()
    {
        Coins coins(2);
        coins->listWidget->dataGrid->clearSelection();
        QFile::remove(browserPrintPath());
        DialogDriver driver;
        {
            const ProgressCanceller canceller;
            coins.chooseReport(kFullReport);
        }
        {
            const FileSizeLimit fullDisk(100);
            driver.expect(answerBox("Ok", "Can't create file!"));
            coins.chooseReport(kFullReport);
        }
        QVERIFY(coins.opened.paths().isEmpty() && !QFile::exists(browserPrintPath()));
    }

    void aWrittenFileThatTheDesktopCannotOpenIsNamed()
    {
        Coins coins(2);
        coins->listWidget->dataGrid->clearSelection();
        const RefusingDesktop desktop;
        const QString pdf = coins.folder.filePath("list.pdf");
        // The desktop's word comes once the command has returned.
        const auto refused = [](const QString& path) {
            return answerBox("Ok", "No program could open this file:\n" + path);
        };
        DialogDriver driver;
        driver.expect(refused(browserPrintPath()));
        coins.program->clickRow(0);
        coins.program->click(coins->tab->m_pPrintButton);
        QTRY_VERIFY(driver.isDone());
        driver.expect(refused(browserPrintPath()));
        coins->listWidget->dataGrid->clearSelection();
        coins.chooseReport(kFullReport);
        QTRY_VERIFY(driver.isDone());
        // A PDF is named as written, and where, before what the desktop could not do with it.
        driver.expect(typeFileName(pdf))
            .expect(acceptPageSetUp)
            .expect(answerBox("Ok", "The PDF was written:\n" + pdf + "\nNo program could open this file."));
        coins.chooseReport("PDF List Report");
        QTRY_VERIFY(driver.isDone());
        QVERIFY(QFileInfo(pdf).size() > 0);
    }

    void aSiteWithoutSomeOfItsPicturesNamesThem()
    {
        TestCollection coins;
        const QString picture = coins.storage.getImagePath(coins.addPicture(coins.addItem("Penny")).number);
        QVERIFY(coins.save());
        const TestProgram program(coins.path());
        program->listWidget->dataGrid->clearSelection();
        const QTemporaryDir site;
        const QString blocked = site.filePath("items/images/" + QFileInfo(picture).fileName());
        QVERIFY(QDir().mkpath(blocked)); // where the copy would go

        DialogDriver driver;
        driver.expect(typeFileName(site.path()))
            .expect(answerBox("Ok", "The site was written, but without these files:\n" + blocked + '\n' + blocked +
                                        " could not be written.\nIt is a folder, not a file."));
        program.choose(program->tab->m_pReportList, "HTML Report (browsable collection)");
        QVERIFY(contentOf(site.filePath("index.html")).contains("Penny"));
    }

    // The browser may print the pages to a file, or save them with their pictures: those that lie outside are left out
    // and named, unless the user took them for the collection's own at its opening.
    void theBrowsersPagesLeaveOutPicturesThatLieOutside_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::newRow("opened read-only") << "Open read-only";
        QTest::newRow("taken for its own") << "Use as its own";
    }

    void theBrowsersPagesLeaveOutPicturesThatLieOutside()
    {
        QFETCH(QString, answer);
        const bool taken = answer == "Use as its own";
        TestCollection coins;
        const PublishedPictures pictures(coins);
        // The picture outside first, which the list's thumbnail shows.
        ImageEntries& list = coins.doc.recordAt(0)->valueAs<sImageListValue>(TestCollection::Images)->entries;
        std::rotate(list.begin(), list.begin() + 2, list.end());
        coins.doc.docHeader[TestCollection::Icon].key = "thumb";
        QVERIFY(coins.save());
        const OpenedFiles opened;
        TestProgram program;
        DialogDriver driver;
        driver.expect(answerBox(answer));
        QVERIFY(program->openDatabaseFile(coins.path()));
        program->listWidget->dataGrid->clearSelection();

        const QDir store(coins.storage.imageFolder());
        QStringList outside;
        for (const QString& name : {pictures.outsideName, pictures.besideName, pictures.twinName, pictures.letterName})
            outside.append(store.filePath(name));
        QString told;
        if (!taken) {
            driver.expect([&](QWidget* box) {
                told = boxText(box);
                clickButton(box, "Ok");
            });
        }
        program.choose(program->tab->m_pReportList, kFullReport);
        QTRY_COMPARE(opened.paths(), QStringList(browserPrintPath()));
        QVERIFY(driver.isDone());

        const QString page = QString::fromUtf8(contentOf(browserPrintPath()));
        QVERIFY(page.contains(store.filePath(pictures.photoName)) && page.contains(store.filePath(pictures.scanName)));
        // The box names as many as it has room for, and counts the others.
        int named = 0;
        for (const QString& path : outside) {
            QCOMPARE(page.contains(path), taken);
            named += told.contains('\n' + path + ": ") ? 1 : 0;
        }
        const QRegularExpressionMatch more = QRegularExpression(R"(\nand (\d+) more$)").match(told);
        QCOMPARE(named + more.captured(1).toInt(), taken ? 0 : outside.size());
        QVERIFY(!told.contains(pictures.photoName) && !told.contains(pictures.scanName));
        if (!taken)
            QVERIFY2(told.startsWith("The pages to print were written, but without these pictures:\n" +
                                     outside.first() + ": It is a link to "),
                     qPrintable(told));

        // The PDF list's thumbnail of the picture outside.
        const QString pdf = coins.folder.filePath("list.pdf");
        driver.expect(typeFileName(pdf)).expect(acceptPageSetUp);
        if (!taken)
            driver.expect(answerBox("Ok", "The PDF was written, but without the thumbnails of these pictures:\n" +
                                              outside.first() + ": It is a link to "));
        program.choose(program->tab->m_pReportList, "PDF List Report");
        QTRY_COMPARE(opened.paths().size(), 2);
        QVERIFY(driver.isDone());
        QCOMPARE(pdfImageCount(pdf), taken ? 1 : 0);
    }

    void theChooserRunsWhatWasChosen()
    {
        Coins coins(1);
        DialogDriver driver;
        driver.expect([](QWidget* chooser) { clickButton(chooser, "Cards Wizard"); })
            .expect([](QWidget* wizard) {
                QCOMPARE(wizard->windowTitle(), "Cards Wizard");
                clickButton(wizard, "Ok"); // without fields: it says what is missing, and stays open
                QVERIFY(wizard->isVisible());
                clickButton(wizard, "Cancel");
            })
            .expect(answerBox("Ok", "into \"Field order\""));
        coins->OnReport();
        QVERIFY(coins->docView->modified);
    }

    void aChecklistIsMadeByDragsAndPrinted()
    {
        Coins coins(50);
        DialogDriver driver;
        driver.expect(fillInChecklistWizard)
            .expect(answerPaperSize("Wanted"))
            .expect(answerBox("Ok", "Can't save report!"))
            .expect([](QWidget* window) {
                const auto* designer = window->findChild<CReportCreator*>();
                QVERIFY(designer);
                QCOMPARE(designer->pageEditor->fileName, "wizard_report1.kzr");
                clickButton(window, "Close"); // unchanged since it was read: nothing to save
            })
            .expect([](QWidget* manager) { clickButton(manager, "PDF"); })
            .expect(typeFileName(coins.folder.filePath("checklist")))
            .expect(acceptPageSetUp);
        coins.chooseReport("Checklist Wizard");
        QTRY_VERIFY(!coins.opened.paths().isEmpty());
        QCOMPARE(pdfPages(coins.opened.paths().value(0), 20).size(), 2);
    }
};

KZ_TEST_MAIN(QuickReportCommandsTest)
#include "QuickReportCommandsTest.moc"

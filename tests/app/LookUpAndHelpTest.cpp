#include "editing/authors/PersonsDlg.h"
#include "newcollection/CollectionBuilder.h"
#include "support/OpenedUrls.h"
#include "support/TestFiles.h"
#include "support/TestMain.h"
#include "support/database/TestCollection.h"
#include "support/dialogs/BoxAnswers.h"
#include "support/settings/TestSettings.h"
#include "support/shell/TestProgram.h"
#include "widgets/Tab.h"
#include "widgets/aweasome/AweasomePushButton.h"

namespace {

constexpr int kStamps = 23;
constexpr int kBooks = 100;

} // namespace

class LookUpAndHelpTest : public QObject
{
    Q_OBJECT

private slots:
    void searchesAreBuiltFromTheIdentifyingFields_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("eBayWords");
        QTest::addColumn<QString>("delcampeQuery");
        QTest::addColumn<QStringList>("others");
        QTest::newRow("stamps") << kStamps << "stamps+12+a+Mi+5"
                                << "categories[0]=30001&term=12+a+Mi+5"
                                << QStringList{"https://bid.test/search_results.php?keywords=12+a+Mi+5"
                                               "&category=1&advsrc=&submitsearch="};
        QTest::newRow("books") << kBooks << "book+C%2B%2B+%26+%231%25+12+a"
                               << "categories[0]=30004&term=C%2B%2B++%26+%231%25+12+a"
                               << QStringList{"https://amazon.test/s?i=stripbooks&ref=nb_sb_noss"
                                              "&k=C%2B%2B++%26+%231%25+12+a"};
        QTest::newRow("other") << 0 << "+C%2B%2B+%26+%231%25"
                               << "term=C%2B%2B++%26+%231%25" << QStringList();
    }

    void searchesAreBuiltFromTheIdentifyingFields()
    {
        QFETCH(int, type);
        QFETCH(QString, eBayWords);
        QFETCH(QString, delcampeQuery);
        QFETCH(QStringList, others);
        const TestServices services({{"sites/ebayDe", "ebay.test"},
                                     {"sites/delcampe", "delcampe.test"},
                                     {"sites/amazon", "amazon.test"},
                                     {"sites/bidstart", "bid.test"}});
        TestCollection collection(type);
        const int id = collection.addField(FIELD_STRING, "id");
        const int cat = collection.addField(FIELD_STRING, "cat");
        slinedata* item = collection.addItem("C++  & #1%");
        item->setText(id, "12 a", FIELD_STRING);
        item->setText(cat, "Mi 5", FIELD_STRING);
        QVERIFY(collection.save());

        TestProgram program(collection.path());
        OpenedUrls opened;
        // Each look-up once the one before has been handed over, so that they are seen in order.
        program.chooseFromItemMenu(program->itemActions.findOnEBay[3]);
        QTRY_COMPARE(opened.urls().size(), 1);
        program.chooseFromItemMenu(program->itemActions.findOnDelcampe);
        QTRY_COMPARE(opened.urls().size(), 2);
        for (QAction* action : {program->itemActions.findOnAmazon, program->itemActions.findOnSW}) {
            if (action->isEnabled()) {
                const int before = opened.urls().size();
                action->trigger();
                QTRY_COMPARE(opened.urls().size(), before + 1);
            }
        }
        QCOMPARE(opened.urls().value(0).section("&_trksid=p", 0, 0),
                 "https://ebay.test/sch/i.html?_nkw=" + eBayWords + "&_sacat=See-All-Categories");
        QCOMPARE(opened.urls().value(1), "https://delcampe.test/en_US/collections/search?" + delcampeQuery);
        QCOMPARE(opened.urls().mid(2), others);

        // The commands of one kind of collection are off in the others.
        QCOMPARE(program->tab->m_pAuthorsButton->isEnabled(), type == kBooks);
        QCOMPARE(program->itemActions.updateSelected->isEnabled(), type == kBooks);
        QCOMPARE(program->itemActions.philafind->isEnabled(), type == kStamps);
    }

    void onlyTheFirstTenSelectedItemsAreLookedUp()
    {
        const TestServices services({{"sites/delcampe", "delcampe.test"}, {"sites/ebayCom", ""}});
        TestCollection coins;
        for (char letter = 'o'; letter >= 'a'; --letter)
            coins.addItem(QString(letter));
        QVERIFY(coins.save());
        TestProgram program(coins.path());
        program.clickRow(1);
        program.clickRow(14, Qt::ShiftModifier);

        OpenedUrls opened;
        program.chooseFromItemMenu(program->itemActions.findOnDelcampe);
        QTRY_COMPARE(opened.urls().replaceInStrings(QRegularExpression(".*="), ""), program.rowTitles().mid(1, 10));

        DialogDriver driver;
        driver.expect(answerBox("Ok", "not configured"));
        program.chooseFromItemMenu(program->itemActions.findOnEBay[0]);
        QCOMPARE(opened.urls().size(), 10);

        // A desktop that takes none is told of once, for the first, and the command has long returned by then.
        const RefusingDesktop desktop;
        driver.expect(answerBox("Ok", "No program could open this address:\nhttps://delcampe.test/"));
        program.chooseFromItemMenu(program->itemActions.findOnDelcampe);
        QTRY_VERIFY(driver.isDone());
        QTest::qWait(500); // for a second word that must not come
    }

    void theStampProgramGetsThePictureAsOneArgument()
    {
        TestCollection stamps(kStamps);
        buildCollection(stamps.data, kStamps, {"Stamps"}, stamps.settings.imagesFolder);
        QVERIFY(stamps.saveAndReopen());
        stamps.addItem({});
        QVERIFY(stamps.save());
        const QString stampProgram = stamps.folder.filePath("Bravik Philafind.exe");
        const TestServices services({{"philafind/folder", stamps.folder.path()}, {"philafind/page", "find.test/a"}});
        TestProgram program(stamps.path());

        OpenedUrls opened;
        DialogDriver driver;
        driver.expect(answerBox("View", "Philafind is not installed!")).expect(answerBox("Ok", "No image!"));
        program->itemActions.philafind->trigger();
        QTRY_COMPARE(opened.urls(), QStringList{"https://find.test/a"});
        putFile(stampProgram, "#!/bin/sh\nprintf '[%s]' \"$@\" > \"$0.got\"\n");
        QVERIFY(QFile::setPermissions(stampProgram, QFile::ReadOwner | QFile::ExeOwner));
        program->itemActions.philafind->trigger();

        const sImageEntry picture = program->m_pStorage->storeImage(TestCollection::plainImage(Qt::red));
        program->doc->recordAt(0)->addImage(2, picture);
        QVERIFY(QFile::setPermissions(stampProgram, QFile::ReadOwner));
        driver.expect(answerBox("Ok", "The program could not be started:\n" + stampProgram));
        program->itemActions.philafind->trigger();
        QVERIFY(QFile::setPermissions(stampProgram, QFile::ReadOwner | QFile::ExeOwner));
        program->itemActions.philafind->trigger();
        QTRY_COMPARE(QString(contentOf(stampProgram + ".got")),
                     '[' + program->m_pStorage->getImagePath(picture.number) + "][/SELALL]");
    }

    void helpOpensPagesAndMessages()
    {
        const TestServices services({{"maker/website", "maker.test"}, {"maker/supportMail", "help@maker.test"}});
        TestCollection books(kBooks);
        QVERIFY(books.save());
        TestProgram program(books.path());
        const CTab* ribbon = program->tab;
        OpenedUrls opened;
        DialogDriver driver;
        driver.expect(answerBox("Ok", "Bravik CuratorixSuite for Linux\r\nVersion 7.2.1"))
            .expect(answerBox("Visit Bravik"))
            .expect([](QWidget* dialog) { QVERIFY(qobject_cast<CPersonsDlgWin*>(dialog)); });
        // Each once the one before has been handed over, so that they are seen in order.
        const std::pair<AweasomePushButton*, int> clicks[] = {
            {ribbon->m_pUserGuideButton, 1},      {ribbon->m_pBugReportButton, 2}, {ribbon->m_pContactButton, 3},
            {ribbon->m_pFeatureRequestButton, 4}, {ribbon->m_pAboutButton, 4},     {ribbon->m_pAboutButton, 5},
            {ribbon->m_pAuthorsButton, 5},        {program->helpButton, 6}};
        for (const auto& [button, handedOver] : clicks) {
            program.click(button);
            QTRY_COMPARE(opened.urls().size(), handedOver);
        }

        const QString mail = "mailto:help@maker.test?Subject=";
        const QString product = "%20request%20for%20Bravik%20CuratorixSuite%20for%20Linux";
        QCOMPARE(opened.urls(), QStringList({
                                    "https://maker.test/quick-start",
                                    mail + "Support" + product,
                                    mail + "New%20feature" + product,
                                    mail + "New%20feature" + product +
                                        "&body=Hello%2C%0D%0AI%20would%20like%20to%20request%20new%20features%3A",
                                    "https://maker.test/",
                                    // The left bar's help, with no database manager page shown yet
                                    "https://maker.test/quick-start",
                                }));

        const RefusingDesktop desktop;
        driver.expect(answerBox("Ok", "No e-mail program could write to this address:\nhelp@maker.test"));
        program.click(ribbon->m_pBugReportButton);
        QTRY_VERIFY(driver.isDone());
        driver.expect(answerBox("Ok", "No program could open this address:\nhttps://maker.test/quick-start"));
        program.click(ribbon->m_pUserGuideButton);
        QTRY_VERIFY(driver.isDone());
    }
};

KZ_TEST_MAIN(LookUpAndHelpTest)
#include "LookUpAndHelpTest.moc"

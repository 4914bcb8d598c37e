#include "editing/ReplaceFieldDialog.h"

#include "support/TestMain.h"
#include "support/database/TestCollection.h"
#include "support/dialogs/BoxAnswers.h"

#include <QLineEdit>
#include <QListWidget>
#include <QTest>

namespace {

constexpr int kTitle = TestCollection::Title;
constexpr int kNotes = TestCollection::Notes;

} // namespace

class ReplaceTest : public QObject
{
    Q_OBJECT

private slots:
    void replaces_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("find");
        QTest::addColumn<QString>("with");
        QTest::addColumn<bool>("caseSensitive");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("count");
        const auto row = [](const char* name, QString text, QString find, QString with, bool caseSensitive,
                            QString expected, int count) {
            QTest::newRow(name) << text << find << with << caseSensitive << expected << count;
        };

        row("only the same case", "Red red", "red", "blue", true, "Red blue", 1);
        row("overlaps count", "aaaa", "aa", "b", false, "bb", 3);
        row("a blank is deleted", "a b c", " ", "", false, "abc", 2);
        row("no pattern", "abc", ".", "x", false, "abc", 0);
    }

    void replaces()
    {
        QFETCH(QString, find);
        QFETCH(QString, with);
        QFETCH(QString, text);
        QFETCH(bool, caseSensitive);
        QFETCH(int, count);
        TestCollection collection;
        const slinedata* item = collection.addItem(text);
        collection.addItem(text)->freeValueAt(kTitle);
        collection.data.viewState.modified = false;

        const auto sensitivity = caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
        QCOMPARE(replaceInFields(collection.data, {kTitle}, find, with, sensitivity), count);
        QTEST(item->getString(kTitle, FIELD_STRING), "expected");
        QCOMPARE(collection.data.viewState.modified, count > 0);
    }

    void searchCopyFollows()
    {
        TestCollection collection;
        const slinedata* item = collection.addItem("red");
        replaceInFields(collection.data, {kTitle}, "red", "grün", Qt::CaseSensitive);
        QCOMPARE(item->getSearchText(kTitle, FIELD_STRING), "grün");
        collection.doc.dbSettings[DbSetting::kIgnoreDiaeresis] = "1";
        replaceInFields(collection.data, {kTitle}, "n", "ne", Qt::CaseSensitive);
        QCOMPARE(item->getSearchText(kTitle, FIELD_STRING), "grune");
    }

    void dialogChecksItsInputAndTouchesOnlyTickedFields()
    {
        TestCollection collection;
        slinedata* car = collection.addItem("Red car");
        car->setText(kNotes, "red", FIELD_TEXT);
        collection.addItem("RED red");
        CReplaceFieldDialogWin dialog(&collection.data, nullptr);

        DialogDriver driver;
        driver.expect([](QWidget* window) {
            clickButton(window, "Done");
            auto* list = window->findChild<QListWidget*>();
            QCOMPARE(list->count(), 2);
            QTest::mouseClick(list->itemWidget(list->item(0)), Qt::LeftButton);
            clickButton(window, "Done");
            const auto edits = window->findChildren<QLineEdit*>();
            QTest::keyClicks(edits[0], "red");
            QTest::keyClicks(edits[1], "blue");
            clickButton(window, "Done");
        });
        for (const char* text : {"Choose at least one field.", "Use keywords.", "Replaced 3 values"})
            driver.expect(answerBox("Ok", text));

        dialog.exec();
        QVERIFY(dialog.mainWidget->replaced);
        QCOMPARE(car->getString(kTitle, FIELD_STRING), "blue car");
        QCOMPARE(car->getString(kNotes, FIELD_TEXT), "red");
    }

    void theCountReadsAsItStands_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("told");
        QTest::newRow("none") << "car"
                              << "Replaced 0 values";
        QTest::newRow("one") << "red car"
                             << "Replaced 1 value";
        QTest::newRow("two") << "red red"
                             << "Replaced 2 values";
    }
    void theCountReadsAsItStands()
    {
        QFETCH(QString, title);
        QFETCH(QString, told);
        TestCollection collection;
        collection.addItem(title);
        CReplaceFieldDialogWin dialog(&collection.data, nullptr);
        DialogDriver driver;
        driver.expect([](QWidget* window) {
            auto* list = window->findChild<QListWidget*>();
            QTest::mouseClick(list->itemWidget(list->item(0)), Qt::LeftButton);
            QTest::keyClicks(window->findChildren<QLineEdit*>().first(), "red");
            clickButton(window, "Done");
        });
        driver.expect([told](QWidget* box) {
            QCOMPARE(boxText(box), told);
            clickButton(box, "Ok");
        });
        dialog.exec();
        QVERIFY(driver.isDone());
    }
};

KZ_TEST_MAIN(ReplaceTest)
#include "ReplaceTest.moc"

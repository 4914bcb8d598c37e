#include "structure/CollectionIconList.h"
#include "structure/CurSettingsDlg.h"
#include "structure/DBStructureDlg.h"
#include "support/PackedDate.h"
#include "support/TestMain.h"
#include "support/database/TestCollection.h"
#include "support/dialogs/BoxAnswers.h"
#include "widgets/aweasome/AweasomeCheckBox.h"
#include "widgets/aweasome/AweasomeComboBox.h"

#include <QLineEdit>
#include <QTest>

using C = TestCollection;

namespace {

template <typename Window>
struct Shown : Window {
    explicit Shown(TestCollection& collection) : Window(&collection.data, &collection.settings, nullptr)
    {
        this->show();
    }
    auto* operator->() const { return this->mainWidget; }
};

void finish(QWidget* window)
{
    clickButton(window, "Next");
    clickButton(window, "Finish");
}

} // namespace

class SettingsDialogsTest : public QObject
{
    Q_OBJECT

private slots:
    void currencyAndDateSurviveReopening()
    {
        TestCollection coins;
        slinedata* item = coins.addFullItem("Penny");
        item->setNumber(C::Price, 12.3);
        item->setDate(C::Date, packDate(2021, 3, 5));
        for (const QString button : {"Cancel", "Ok"}) {
            Shown<CCurSettingsDlgWin> dialog(coins);
            QCOMPARE(dialog->dateBox->currentText(), "MM/DD/YYYY");
            QCOMPARE(dialog->symbolBox->currentText(), coins.doc.curSettings.currencySymbol);
            dialog->positionBox->setCurrentText("Left");
            dialog->formatBox->setCurrentText("Fixed (12.30)");
            dialog->symbolBox->setCurrentText("EUR");
            dialog->dateBox->setCurrentText("DD/MM/YYYY");
            clickButton(&dialog, button);
            QCOMPARE(dialog->resultFlag, int(button == "Ok"));
        }

        QVERIFY(coins.saveAndReopen());
        QCOMPARE(coins.data.getFieldValueText(coins.doc.recordAt(0), C::Price, true), "EUR12.30");
        QCOMPARE(coins.data.getFieldValueText(coins.doc.recordAt(0), C::Date), "05/03/2021");
    }

    void unknownCurrencySettingsBecomeTheDefaults()
    {
        TestCollection coins;
        sCurSettings& stored = coins.doc.curSettings;
        stored = {7, QString(20, 'x'), -2, "d.M.yy"};
        Shown<CCurSettingsDlgWin> dialog(coins);
        clickButton(&dialog, "Ok");

        QCOMPARE(stored.currencyPosition, 0);
        QCOMPARE(stored.numberFormat, 0);
        QCOMPARE(stored.currencySymbol, QString(16, 'x'));
        QCOMPARE(stored.dateFormat, "MM/dd/yyyy");
    }

    void showAllOffersTheIconsOfTheType_data()
    {
        QTest::addColumn<int>("docType");
        QTest::addColumn<int>("icons");
        QTest::newRow("stamps") << kStampsDocType << 7;
        QTest::newRow("books") << kBooksDocType << 16;
        QTest::newRow("another type is not limited to its own") << 22 << 182;
    }

    void showAllOffersTheIconsOfTheType()
    {
        QFETCH(int, docType);
        QFETCH(int, icons);
        TestCollection collection(docType);
        Shown<CDBStructureDlgWin> dialog(collection);
        clickButton(&dialog, "Show All");

        QCOMPARE(dialog->iconList->count(), icons + 1);
        QCOMPARE(dialog->iconList->currentRow(), 0);
        QCOMPARE(dialog->iconList->item(1)->text(), "Custom 2");
        QVERIFY(!dialog->showAllButton->isEnabled());
    }

    void nothingIsStoredUntilFinishAcceptsTheName()
    {
        TestCollection books(kBooksDocType);
        books.doc.docHeader[C::Icon].page = books.doc.docHeader[C::Images].page = 0;
        const int picture = books.addPicture(books.addItem("Emma"), Qt::red, {2000, 1000}).number;
        const QString caption = books.doc.docHeader[C::Title].caption;
        Shown<CDBStructureDlgWin> dialog(books);

        DialogDriver driver;
        driver.expect(typeFileName(books.writePictureFile("wide.png", Qt::blue, {300, 100})));
        clickButton(&dialog, "Custom Icon");
        clickButton(&dialog, "Change first name to last name");
        dialog->maxImageSizeBox->setCurrentText("640x640");
        dialog->fieldTable->item(0, CDBStructureDlg::NameColumn)->setText("Heading");
        dialog->nameEdit->setText("   ");
        driver.expect(answerBox("Ok", "Wrong collection name!"));
        finish(&dialog);

        QVERIFY(dialog->nameEdit->isVisible());
        QCOMPARE(dialog->result, CDBStructureDlg::Cancelled);
        QCOMPARE(books.doc.docHeader[C::Title].caption, caption);
        QVERIFY(!books.doc.dbSettings.contains(DbSetting::kReverseAuthorNames));
        QCOMPARE(books.storage.loadImage(picture).size(), QSize(2000, 1000));

        dialog->nameEdit->setText(" Novels ");
        finish(&dialog);
        QVERIFY(dialog->nameOrderChanged);
        QVERIFY(books.saveAndReopen());
        QCOMPARE(books.doc.docName, " Novels ");
        QCOMPARE(books.doc.icon.size(), QSize(96, 96));
        QCOMPARE(books.doc.icon.pixelColor(48, 90), QColor(Qt::blue));
        QCOMPARE(books.doc.docHeader[C::Title].caption, "Heading");
        QCOMPARE(books.doc.dbSettings.value(DbSetting::kReverseAuthorNames), "true");
        QCOMPARE(books.doc.maxImageSize, QSize(640, 640));
        QCOMPARE(books.storage.loadImage(picture).size(), QSize(640, 320));
    }

    void localizingIsOfferedOnceAndSkipsTheCaptions()
    {
        TestCollection coins;
        QVERIFY(!Shown<CDBStructureDlgWin>(coins)->localizeBox->isVisible());

        coins.settings.language = "Deutsch";
        Shown<CDBStructureDlgWin> dialog(coins);
        clickButton(&dialog, "Localize to Current Language ?");
        QVERIFY(dialog->finishButton->isVisible() && !dialog->nextButton->isVisible());

        coins.doc.dbSettings[DbSetting::kLocalized] = "true";
        QVERIFY(!Shown<CDBStructureDlgWin>(coins)->localizeBox->isVisible());
    }
};

KZ_TEST_MAIN(SettingsDialogsTest)
#include "SettingsDialogsTest.moc"

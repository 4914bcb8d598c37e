#include "newcollection/NewFileDlg.h"
#include "support/TestFiles.h"
#include "support/TestMain.h"
#include "support/database/TestCollection.h"
#include "support/dialogs/BoxAnswers.h"
#include "widgets/aweasome/AweasomeComboBox.h"
#include "widgets/aweasome/AweasomeItemViews.h"

#include <QLineEdit>

namespace {

// The number of icons, and the label of the current one.
QString iconState(const CNewFileDlg* wizard)
{
    return QString("%1 %2").arg(wizard->iconList->count()).arg(wizard->iconList->currentItem()->text());
}

} // namespace

class WizardTest : public QObject
{
    Q_OBJECT

private slots:
    void iconsFollowTheTypeAndTheChosenOneIsBuiltIn()
    {
        TestCollection coins;
        CNewFileDlgWin window(&coins.data, &coins.settings, nullptr, CNewFileDlg::Mode::BuiltInType);
        CNewFileDlg* wizard = window.mainWidget;
        window.show();
        QCOMPARE(iconState(wizard), "182 Empty Template 1");
        wizard->typeCombo->setCurrentText("Books");
        QCOMPARE(iconState(wizard), "16 Books 1");
        wizard->typeCombo->setCurrentText("Watch");

        DialogDriver driver;
        driver.expect(typeFileName(coins.writePictureFile("own.png", Qt::blue)));
        clickButton(wizard, "Custom Icon");
        QCOMPARE(iconState(wizard), "9 Custom 9");

        wizard->collectionNameEdit->setText("Watches");
        clickButton(wizard, "Create");
        QCOMPARE(wizard->resultPath, CAppSettings::getDocsFolder() + "mycollection.kz/mycollection.kz");
        QCOMPARE(coins.doc.docType, 1);
        QCOMPARE(coins.doc.icon.size(), QSize(96, 96));
        QCOMPARE(coins.doc.icon.pixelColor(48, 48), Qt::blue);
    }

    void templateGivesItsIconAndPreviewCount_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("shown");
        QTest::newRow("in range") << 2 << 2;
        QTest::newRow("out of range") << 7 << 1;
    }

    void templateGivesItsIconAndPreviewCount()
    {
        QFETCH(int, stored);
        TestCollection coins;
        coins.doc.imagesForPreview = quint8(stored);
        QVERIFY(coins.save());
        const QByteArray bytes = contentOf(coins.path());
        CNewFileDlgWin window(nullptr, &coins.settings, nullptr, CNewFileDlg::Mode::FromTemplate, &bytes);
        CNewFileDlg* wizard = window.mainWidget;
        window.show();
        QTEST(wizard->identity().imagesForPreview, "shown");
        QCOMPARE(iconState(wizard), "1 ");

        clickButton(wizard, "Show All");
        QCOMPARE(iconState(wizard), "166 ");
        QVERIFY(!wizard->showAllButton->isEnabled());
        QCOMPARE(wizard->identity().icon.pixelColor(48, 48), Qt::darkYellow);
    }

    void askingForAPlaceLeavesTheDatabaseAlone()
    {
        TestCollection coins;
        CNewFileDlgWin window(&coins.data, &coins.settings, nullptr, CNewFileDlg::Mode::PlaceOnly);
        CNewFileDlg* wizard = window.mainWidget;
        wizard->makeUniqueName(coins.folder.path(), "Coins");
        wizard->collectionNameEdit->setText("From the cloud");
        window.show();
        clickButton(wizard, "Create");
        QCOMPARE(wizard->resultPath, coins.folder.filePath("Coins1.kz/Coins1.kz"));
        QCOMPARE(coins.doc.docName, "Coins");
    }
};

KZ_TEST_MAIN(WizardTest)
#include "WizardTest.moc"

#include "shell/AgreementDlg.h"

#include "platform/SingleInstance.h"
#include "platform/UserFolders.h"
#include "settings/AppSettings.h"
#include "shell/Startup.h"
#include "support/TestMain.h"
#include "support/dialogs/BoxAnswers.h"
#include "support/settings/TestSettings.h"

#include <QPlainTextEdit>
#include <QScrollBar>

class AgreementTest : public QObject
{
    Q_OBJECT

private slots:
    // Anything written first, the settings above all, would pass for an agreement at the next start.
    void aNewUserIsAskedBeforeAnythingIsWritten()
    {
        configureApplication(*qApp);
        const QString settingsFile = QDir(getLocalDataPath()).filePath("kzset.cfg");
        const QString documents = CAppSettings::getDocsFolder();
        QVERIFY(!QFile::exists(settingsFile));

        DialogDriver driver;
        driver.expect([&](QWidget* dialog) {
            QVERIFY(qobject_cast<CEulaDlg*>(dialog));
            QVERIFY(!QFile::exists(settingsFile));
            QVERIFY(!QFile::exists(documents));
            clickButton(dialog, "Reject");
        });
        QCOMPARE(runMainWindow({}, std::make_unique<SecondStartListener>()), EXIT_SUCCESS);
        QVERIFY(driver.isDone());
        QVERIFY(!QFile::exists(settingsFile));
        QVERIFY(!QFile::exists(documents));
    }

    void showsThatThereIsMoreToRead()
    {
        TestSettings settings;
        CEulaDlg agreement(&settings, nullptr);
        agreement.show();
        const QScrollBar* bar = agreement.findChild<QPlainTextEdit*>()->verticalScrollBar();
        QTRY_VERIFY(bar->isVisible() && bar->width() >= 10);
    }

    void onlyAcceptAgrees()
    {
        TestSettings settings;
        const auto resultOf = [&settings](const DialogDriver::Step& step) {
            DialogDriver driver;
            driver.expect(step);
            CEulaDlg agreement(&settings, nullptr);
            agreement.exec();
            return agreement.result;
        };
        QCOMPARE(resultOf([](QWidget* dialog) { clickButton(dialog, "Accept"); }), 0);
        QCOMPARE(resultOf([](QWidget* dialog) { clickButton(dialog, "Reject"); }), -1);
        QCOMPARE(resultOf([](QWidget* dialog) { QTest::keyClick(dialog, Qt::Key_Escape); }), -1);
    }
};

KZ_TEST_MAIN(AgreementTest)
#include "AgreementTest.moc"

#include "shell/AgreementDlg.h"

#include "support/TestMain.h"
#include "support/dialogs/BoxAnswers.h"
#include "support/settings/TestSettings.h"

class AgreementTest : public QObject
{
    Q_OBJECT

private slots:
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

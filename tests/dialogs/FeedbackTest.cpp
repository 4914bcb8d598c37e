#include "dialogs/ProgressDialog.h"
#include "dialogs/StatusWidget.h"
#include "support/TestMain.h"
#include "support/dialogs/BoxAnswers.h"
#include "support/settings/TestSettings.h"

#include <QProgressBar>
#include <QSignalSpy>

#include <cmath>

class FeedbackTest : public QObject
{
    Q_OBJECT

    static void tick(CStatusWidget& status, int times)
    {
        for (int i = 0; i < times; ++i)
            status.OnPTmr();
    }

private slots:
    void progressShowsItsPercentage()
    {
        CProgressDialog dialog("Work", "Cancel", 0, 3);
        dialog.setValue(1);
        dialog.setValue(NAN);
        QCOMPARE(dialog.progressBar->text(), "33.3%");
        dialog.setPrecisionForCount(100);
        dialog.setValue(2.9);
        QCOMPARE(dialog.value(), 2);
        QCOMPARE(dialog.progressBar->text(), "97%");
        dialog.setPrecisionForCount(1001);
        QCOMPARE(dialog.precision, 2);
        dialog.setMaximum(0);
        dialog.setValue(0);
        QCOMPARE(dialog.progressBar->format(), "97%");
    }

    void onlyItsOwnerClosesTheProgressWindow()
    {
        const TestSettings settings;
        CProgressDialog dialog("Work", "", 0, 100);
        dialog.applyStandardLook(&settings, CProgressDialog::Cancel::Offered);
        QSignalSpy shown(&dialog, &CProgressDialog::showEventFinished);
        QSignalSpy canceled(&dialog, &CProgressDialog::canceled);
        dialog.showAndPaint();
        QCOMPARE(shown.size(), 1);

        ThrottledProgress progress(&dialog);
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QVERIFY(progress.report(1));
        clickButton(&dialog, "Cancel");
        QVERIFY(!progress.report(2));
        QCOMPARE(canceled.size(), 1);
        QVERIFY(dialog.isVisible());
        QVERIFY(dialog.close());
    }

    void fastLoopsRepaintRarely()
    {
        constexpr int kSteps = 100000;
        CProgressDialog dialog("Work", "Cancel", 0, kSteps);
        QSignalSpy changes(dialog.progressBar, &QProgressBar::valueChanged);
        ThrottledProgress progress(&dialog);
        for (int i = 0; i < kSteps; ++i)
            progress.report(i);
        QVERIFY(changes.size() >= 1 && changes.size() < kSteps / 100);
        QVERIFY(ThrottledProgress(nullptr).report(1));
    }

    void statusLinesAreReplacedWhileTheyRestAndThenExpire()
    {
        CStatusWidget status;
        status.updateMessage("Saving database...");
        tick(status, 16);
        status.updateMessage("Saving database...done");
        QCOMPARE(status.messages.size(), 1);
        tick(status, 17);
        status.updateMessage("Item added");
        tick(status, 16);
        QCOMPARE(status.messages.size(), 2);
        QCOMPARE(status.messages.last().text, "Saving database...done");
        tick(status, 1);
        QCOMPARE(status.messages.size(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(status.messages.isEmpty(), 30000);
    }
};

KZ_TEST_MAIN(FeedbackTest)
#include "FeedbackTest.moc"

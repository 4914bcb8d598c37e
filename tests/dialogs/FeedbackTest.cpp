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

    struct Ink {
        QVector<int> rows; // that hold any pixel that is not white
        int darkest = 255;
    };

    static Ink inkOf(QWidget& page)
    {
        const QImage image = page.grab().toImage();
        Ink ink;
        for (int y = 0; y < image.height(); ++y) {
            int darkest = 255;
            for (int x = 0; x < image.width(); ++x)
                darkest = qMin(darkest, image.pixelColor(x, y).lightness());
            if (darkest < 255)
                ink.rows.append(y);
            ink.darkest = qMin(ink.darkest, darkest);
        }
        return ink;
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

    // After a second at rest a line rises one pixel per 15 ms and loses 6 of its 255 of opacity per pixel.
    void statusLinesRiseAndFadeAfterASecond_data()
    {
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("ticks");
        QTest::addColumn<int>("rise");
        QTest::addColumn<int>("alpha");
        QTest::newRow("still at rest after 960 ms") << 1 << 16 << 0 << 255;
        QTest::newRow("one pixel higher at 1020 ms") << 1 << 17 << 1 << 249;
        QTest::newRow("nearly gone at 1620 ms") << 1 << 27 << 41 << 9;
        QTest::newRow("invisible from 1680 ms") << 1 << 28 << 45 << 0;
        QTest::newRow("older lines stack a row higher") << 3 << 0 << 0 << 255;
    }
    void statusLinesRiseAndFadeAfterASecond()
    {
        QFETCH(int, lines);
        QFETCH(int, ticks);
        QFETCH(int, rise);
        QFETCH(int, alpha);
        QWidget page;
        page.setStyleSheet("background: white");
        page.resize(220, 120);
        auto* status = new CStatusWidget(&page);
        status->resize(page.size());

        status->addMessage("Saving database...");
        const Ink atRest = inkOf(page);
        QVERIFY(!atRest.rows.isEmpty());
        for (int line = 1; line < lines; ++line)
            status->addMessage("Saving database...");
        tick(*status, ticks);
        const Ink shown = inkOf(page);

        if (alpha == 0) {
            QVERIFY(shown.rows.isEmpty());
            return;
        }
        constexpr int kRowHeight = 11;
        const int top = atRest.rows.first() - rise - (lines - 1) * kRowHeight;
        const int bottom = atRest.rows.last() - rise;
        // The faint edges of the letters may vanish into the white.
        const int lost = alpha < 128 ? 2 : 0;
        QVERIFY2(shown.rows.first() >= top && shown.rows.first() <= top + lost, qPrintable(QString::number(top)));
        QVERIFY2(shown.rows.last() <= bottom && shown.rows.last() >= bottom - lost,
                 qPrintable(QString::number(bottom)));
        QVERIFY2(qAbs(shown.darkest - (255 - alpha)) <= 3, qPrintable(QString::number(shown.darkest)));
    }
};

KZ_TEST_MAIN(FeedbackTest)
#include "FeedbackTest.moc"

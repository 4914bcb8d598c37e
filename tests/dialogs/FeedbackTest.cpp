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

    // The contrast ratio of two colours, from 1 to 21, as accessibility guidelines reckon it.
    static double contrast(const QColor& first, const QColor& second)
    {
        const auto luminance = [](const QColor& colour) {
            const auto channel = [](double value) {
                return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
            };
            return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
                   0.0722 * channel(colour.blueF());
        };
        const double a = luminance(first) + 0.05;
        const double b = luminance(second) + 0.05;
        return qMax(a, b) / qMin(a, b);
    }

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

    // Two notices of one moment, or a long one above a short one, fade each in its own place and are read one by one.
    void linesThatFadeTogetherAreNeverDrawnOverEachOther_data()
    {
        QTest::addColumn<QStringList>("texts"); // oldest first
        QTest::addColumn<int>("apartMs");
        QTest::newRow("added together") << QStringList{"New item added", "Auto saving...done"} << 0;
        QTest::newRow("a moment apart") << QStringList{"New item added", "Auto saving...done"} << 300;
        QTest::newRow("a long line, then a short one")
            << QStringList{"CSV file written: /home/someone/Documents/My Coins.csv", "Item added"} << 0;
        QTest::newRow("three") << QStringList{"Item deleted", "Item added", "Auto saving...done"} << 60;
    }
    void linesThatFadeTogetherAreNeverDrawnOverEachOther()
    {
        QFETCH(QStringList, texts);
        QFETCH(int, apartMs);
        QWidget page;
        page.resize(800, 300);
        auto* status = new CStatusWidget(&page);
        status->setSmallestSize({220, 44}); // as the main window makes it
        for (const QString& text : texts) {
            status->addMessage(text);
            tick(*status, apartMs / CStatusWidget::interval);
        }
        for (int ticks = 0; !status->messages.isEmpty(); tick(*status, 1), ++ticks) {
            const QVector<QRect> plates = status->plates();
            for (int row = 0; row + 1 < plates.size(); ++row) {
                QVERIFY2(plates[row].top() >= plates[row + 1].bottom() + 1,
                         qPrintable(QString("lines %1 and %2 meet at tick %3").arg(row).arg(row + 1).arg(ticks)));
            }
            for (const QRect& plate : plates)
                QVERIFY(status->rect().contains(plate));
        }
    }

    void aStepThatEndsReplacesTheLineThatSaidItStarted()
    {
        CStatusWidget status;
        status.addMessage("Saving database...");
        tick(status, 30); // a question was asked meanwhile
        status.addMessage("Item added");
        status.finishMessage("Saving database...", "Database not saved");
        QCOMPARE(status.messages.size(), 2);
        QCOMPARE(status.messages.last().text, "Database not saved");
        QCOMPARE(status.messages.last().ageMs, 0);
        status.finishMessage("Backing up database...", "No backup written");
        QCOMPARE(status.messages.first().text, "No backup written");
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
        status->setMinimumSize(page.size());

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
        constexpr int kRowHeight = CStatusWidget::lineHeight;
        const int top = atRest.rows.first() - rise - (lines - 1) * kRowHeight;
        const int bottom = atRest.rows.last() - rise;
        // The faint edges of the letters may vanish into the white.
        const int lost = alpha < 128 ? 2 : 0;
        QVERIFY2(shown.rows.first() >= top && shown.rows.first() <= top + lost, qPrintable(QString::number(top)));
        QVERIFY2(shown.rows.last() <= bottom && shown.rows.last() >= bottom - lost,
                 qPrintable(QString::number(bottom)));
        QVERIFY2(qAbs(shown.darkest - (255 - alpha)) <= 3, qPrintable(QString::number(shown.darkest)));
    }

    // A notice must read as well over a dark ribbon, an icon or a label as over white, stay until it can be read,
    // and never be cut by the edges of its widget or of the window.
    void statusLinesAreLegibleAndWhole_data()
    {
        QTest::addColumn<QColor>("beneath");
        QTest::addColumn<QString>("text");
        const QString path = "CSV file written: /home/someone/Documents/Bravik CuratorixSuite Docs/My Coins.csv";
        QTest::newRow("a short line over white") << QColor(Qt::white) << "Auto saving...done";
        QTest::newRow("a short line over a pale scheme") << QColor(125, 200, 250) << "Auto saving...done";
        QTest::newRow("a short line over a dark ribbon") << QColor(40, 40, 40) << "Auto saving...done";
        QTest::newRow("a path over a dark ribbon") << QColor(40, 40, 40) << path;
        QTest::newRow("a path over black labels") << QColor(Qt::black) << path;
    }
    void statusLinesAreLegibleAndWhole()
    {
        QFETCH(QColor, beneath);
        QFETCH(QString, text);
        QWidget window;
        window.setStyleSheet("background: " + beneath.name());
        window.resize(800, 300);
        auto* status = new CStatusWidget(&window);
        status->setSmallestSize({220, 44}); // as the main window makes it
        status->addMessage(text);

        const QRect area = status->geometry();
        QVERIFY2(window.rect().contains(area), "the notice lies within the window");
        QCOMPARE(area.topRight(), window.rect().topRight());
        const int restTicks = CStatusWidget::restMsOf(text) / CStatusWidget::interval;
        QVERIFY2(restTicks * CStatusWidget::interval >= text.size() * 40, "time to read at 25 characters a second");

        for (int ticks = 0; !status->messages.isEmpty(); tick(*status, 1), ++ticks) {
            const QImage image = window.grab(area).toImage();
            QRect shown; // what differs from the window beneath
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    if (image.pixelColor(x, y) != beneath)
                        shown |= QRect(x, y, 1, 1);
                }
            }
            if (shown.isEmpty()) // faded away
                continue;
            QVERIFY2(QRect(1, 1, image.width() - 2, image.height() - 2).contains(shown),
                     qPrintable(QString("cut at tick %1").arg(ticks)));
            if (ticks > restTicks)
                continue;
            // Against the colour that surrounds the letters, left of the first one.
            const QColor around = image.pixelColor(shown.left() + 2, shown.center().y());
            double strongest = 0;
            for (int y = shown.top(); y <= shown.bottom(); ++y) {
                for (int x = shown.left(); x <= shown.right(); ++x)
                    strongest = qMax(strongest, contrast(around, image.pixelColor(x, y)));
            }
            QVERIFY2(strongest >= 7, qPrintable(QString("a contrast of %1 at tick %2").arg(strongest).arg(ticks)));
        }
        QVERIFY(status->messages.isEmpty());
    }

    // A line that fits its room is drawn whole, however Qt's own shortening measures it; one that does not keeps its
    // words and gives up the middle of the path that it names, or its end when it names none.
    void statusLinesAreCutOnlyWhereTheyDoNotFit_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("spare");    // pixels of room beyond the line's own width
        QTest::addColumn<QString>("kept"); // what stays whole at the start
        QTest::newRow("fits exactly") << "Saving database...done" << 0 << "Saving database...done";
        QTest::newRow("a sentence that fits")
            << "Coins.kz opens once this window is closed" << 0 << "Coins.kz opens once this window is closed";
        QTest::newRow("a path too long") << "Backup of Sample Stamps written: /tmp/audit/Backup/Sample Stamps_6b34.kz0"
                                         << -120 << "Backup of Sample Stamps written: /tmp/";
        QTest::newRow("a sentence too long") << "Coins.kz opens once this window is closed" << -60 << "Coins.kz opens";
    }
    void statusLinesAreCutOnlyWhereTheyDoNotFit()
    {
        QFETCH(QString, text);
        QFETCH(int, spare);
        QFETCH(QString, kept);
        QFont font("Arial");
        font.setPixelSize(26); // as at Big
        const QFontMetrics metrics(font);
        const int room = metrics.horizontalAdvance(text) + spare;
        const QString shown = CStatusWidget::fittedText(text, metrics, room);
        QVERIFY2(shown.startsWith(kept), qPrintable(shown));
        QCOMPARE(shown == text, spare >= 0);
        QVERIFY2(metrics.horizontalAdvance(shown) <= room, qPrintable(shown));
        if (text.contains('/') && spare < 0)
            QVERIFY2(shown.endsWith(".kz0"), qPrintable(shown)); // the path keeps its ends
    }

    // The lines keep to the room that their owner names as it changes under them, as when the ribbon shows another
    // page, and do not stay over what now lies where they were.
    void statusLinesFollowTheirRoom()
    {
        QWidget window;
        window.resize(1000, 400);
        QRect room(600, 0, 400, 60);
        auto* status = new CStatusWidget(&window);
        status->setSmallestSize({220, 44});
        status->keepToFreeRoom([&room] { return room; });
        status->addMessage("HTML site written: /tmp/site");
        QCOMPARE(status->geometry().topRight(), room.topRight());
        room = QRect(0, 200, 1000, 200); // the free room is now elsewhere
        tick(*status, 1);
        QCOMPARE(status->geometry().topRight(), room.topRight());
    }

    // Lines that the ribbon has no room for take a corner of the preview where they cover no picture.
    void statusLinesTakeACornerFreeOfPictures_data()
    {
        QTest::addColumn<QVector<QRect>>("pictures");
        QTest::addColumn<QPoint>("corner"); // the top left of the place, or (-1, -1) for none
        const QRect pane(100, 200, 800, 400);
        QTest::newRow("no pictures: the lower right") << QVector<QRect>{} << QPoint(600, 550);
        QTest::newRow("a picture on the right: the lower left")
            << QVector<QRect>{QRect(650, 300, 240, 300)} << QPoint(100, 550);
        QTest::newRow("pictures in both lower corners: the upper right")
            << QVector<QRect>{QRect(650, 500, 240, 100), QRect(110, 520, 100, 80)} << QPoint(600, 200);
        QTest::newRow("a picture in every corner")
            << QVector<QRect>{QRect(100, 200, 800, 60), QRect(100, 540, 800, 60)} << QPoint(-1, -1);
        QTest::newRow("a line wider than the pane: shortened, over the title")
            << QVector<QRect>{QRect(650, 300, 240, 300)} << QPoint(100, 200);
    }
    void statusLinesTakeACornerFreeOfPictures()
    {
        QFETCH(QVector<QRect>, pictures);
        QFETCH(QPoint, corner);
        const QRect pane(100, 200, 800, 400);
        const bool wide = QString(QTest::currentDataTag()).contains("wider");
        const QRect place = CStatusWidget::cornerClearOf(pane, QSize(wide ? 1000 : 300, 50), pictures);
        if (wide)
            QCOMPARE(place.width(), pane.width());
        QCOMPARE(place.isEmpty() ? QPoint(-1, -1) : place.topLeft(), corner);
        for (const QRect& picture : pictures)
            QVERIFY(!picture.intersects(place));
    }
};

KZ_TEST_MAIN(FeedbackTest)
#include "FeedbackTest.moc"

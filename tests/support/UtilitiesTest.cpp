#include "support/CaselessMatcher.h"
#include "support/Diagnostics.h"
#include "support/PackedDate.h"
#include "support/Parallel.h"
#include "support/TestMain.h"
#include "support/Text.h"
#include "support/Waiting.h"

#include <QFontMetrics>
#include <QRandomGenerator>
#include <QTimer>

class UtilitiesTest : public QObject
{
    Q_OBJECT

private slots:
    void folds_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("folded");
        QTest::newRow("pure ASCII stays") << "Black Dog @ $5"
                                          << "Black Dog @ $5";
        QTest::newRow("accent and capital") << "Café Deluxe"
                                            << "Cafe deluxe";
        QTest::newRow("ASCII beside an accent") << "Ärger kaufen @$"
                                                << "arger Kaufen as";
        QTest::newRow("first row wins") << "£ιØŨ"
                                        << "eiou";
        QTest::newRow("to Cyrillic, not normalised") << "Җ\u09DD"
                                                     << "жб";
        QTest::newRow("unlisted stays") << "語😀"
                                        << "語😀";
    }
    void folds()
    {
        QFETCH(QString, text);
        foldToAscii(text);
        QTEST(text, "folded");
    }

    void unescapes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("decoded");
        QTest::newRow("in a word") << "caf\\u00e9s"
                                   << "cafés";
        QTest::newRow("surrogate pair") << "\\uD83D\\ude00"
                                        << "😀";
        QTest::newRow("not decoded twice") << "\\u005cu0041"
                                           << "\\u0041";
        QTest::newRow("cut short") << "ab\\u12"
                                   << "ab\\u12";
        QTest::newRow("no digits") << "C:\\users\\u0041\\u+123"
                                   << "C:\\usersA\\u+123";
    }
    void unescapes()
    {
        QFETCH(QString, text);
        QTEST(unescapeUnicode(text), "decoded");
    }

    // Letters with more than two cases, ones that fold to a letter of another script, and characters beyond the first
    // plane, whole and cut. Long texts are searched many starts at a time, and their last starts overlap.
    void findsTextsInAnyCaseAsQtDoes()
    {
        const QString units = QString::fromUtf16(u"aAkK\u212AsS\u017F\u00DF\u1E9E\u03C3\u03C2\u03A3iI\u0130\u0131"
                                                 u"\u00E9\u00C9\U00010400\U00010428 ") +
                              QChar(0xD801) + QChar(0xDC00);
        QRandomGenerator random(7);
        const auto randomText = [&](int maxLength) {
            QString text;
            for (int length = int(random.bounded(maxLength + 1)); length > 0; --length)
                text += units[int(random.bounded(units.size()))];
            return text;
        };
        for (const int maxTextLength : {12, 40}) {
            for (int run = 0; run < 20000; ++run) {
                const QString pattern = randomText(4);
                const QString text = randomText(maxTextLength);
                const bool expected = QStringMatcher(pattern, Qt::CaseInsensitive).indexIn(text) >= 0;
                QVERIFY2(CaselessMatcher(pattern).isIn(text) == expected, qPrintable(pattern + " in " + text));
            }
        }
    }

    // ASCII that folds only beside other letters (@, $, E), look-alikes of several scripts, capitals without a folded
    // form, characters beyond the first plane, and both kinds of pattern: left pure ASCII, or folded.
    void findsTextsInFoldedFormWithoutAFoldedCopy()
    {
        const QString units = QString::fromUtf16(u"aAeEsS@$kK\u212A\u017F\u00E9\u00C5\u00F8\u0141\u0416\u0436"
                                                 u"\u0496\u03B8\u03D1\u00DF\u8A9E\U00010400 ") +
                              QChar(0xD801);
        QRandomGenerator random(11);
        const auto randomText = [&](int maxLength) {
            QString text;
            for (int length = int(random.bounded(maxLength + 1)); length > 0; --length)
                text += units[int(random.bounded(units.size()))];
            return text;
        };
        for (int run = 0; run < 40000; ++run) {
            QString pattern = randomText(3);
            foldToAscii(pattern);
            const QString text = randomText(run % 2 ? 12 : 40);
            QString folded = text;
            foldToAscii(folded);
            const CaselessMatcher matcher(pattern);
            QVERIFY2(matcher.isInFoldedToAscii(text) == matcher.isIn(folded), qPrintable(pattern + " in " + text));
        }
    }

    void escapesHtmlForAttributesToo()
    {
        QCOMPARE(escapeHtml("<a b='c'>\"&amp;"), "&lt;a b=&#39;c&#39;&gt;&quot;&amp;amp;");
    }

    void elidedTextFitsItsWidth_data()
    {
        // The width is that of `widthOf`, less `less` pixels.
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("less");
        QTest::addColumn<QString>("widthOf");
        QTest::addColumn<QString>("expected");
        const QString gothic = QString::fromUtf8("\U0001D504\U0001D505\U0001D506\U0001D507");
        QTest::newRow("a text that fits is kept whole") << "Short" << 0 << "Short" << QString("Short");
        QTest::newRow("the longest start that fits") << "Stamps of Europe" << 0 << "Stamp..." << QString("Stamp...");
        QTest::newRow("a pixel less costs a letter") << "Stamps of Europe" << 1 << "Stamp..." << QString("Stam...");
        QTest::newRow("only the last letter too wide") << "Stamps!" << 0 << "Stam..." << QString("Stam...");
        QTest::newRow("not even the dots fit") << "Stamps" << 0 << ".." << QString();
        QTest::newRow("a character of two halves stays whole")
            << gothic << 0 << gothic.left(2) + "..." << gothic.left(2) + "...";
        QTest::newRow("empty") << "" << 0 << "" << QString();
    }

    void elidedTextFitsItsWidth()
    {
        QFETCH(QString, text);
        QFETCH(QString, widthOf);
        QFETCH(int, less);
        QFETCH(QString, expected);
        const QFont font("Arial", 12);
        const QFontMetrics metrics(font);
        const int width = metrics.horizontalAdvance(widthOf) - less;
        const QString elided = elideTextToWidth(text, width, font);
        QCOMPARE(elided, expected);
        QVERIFY(metrics.horizontalAdvance(elided) <= width);
    }

    void formatsDates_data()
    {
        QTest::addColumn<int>("date");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("text");
        QTest::newRow("lower case") << 0x07E50307 << "dd/MM/yyyy"
                                    << "07/03/2021";
        QTest::newRow("unknown parts") << 0x00000300 << "YYYY/MM/DD"
                                       << "-/03/-";
        QTest::newRow("negative year") << packDate(-44, 3, 15) << "YYYY/MM/DD"
                                       << "-0044/03/15";
        QTest::newRow("short part skipped") << 0x07E50307 << "D/MM/YYYY"
                                            << "/03/2021";
        QTest::newRow("unknown part empty") << 0x07E50307 << "DD/MM/YY"
                                            << "07/03/";
        QTest::newRow("dashes fall back") << packDate(QDate(2021, 3, 7)) << "MM-DD-YYYY"
                                          << "2021/03/07";
    }
    void formatsDates()
    {
        QFETCH(int, date);
        QFETCH(QString, pattern);
        QTEST(formatPackedDate(date, pattern), "text");
    }

    void cutsRangesIntoChunks_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("workers");
        QTest::addColumn<QByteArray>("chunks");
        QTest::newRow("empty") << 0 << workerThreadCount(0) << QByteArray("");
        QTest::newRow("short last chunk") << 0 << 4 << QByteArray("0001112223");
        QTest::newRow("idle worker") << 0 << 4 << QByteArray("00112");
        QTest::newRow("not from zero") << 7 << 2 << QByteArray("0011");
    }
    void cutsRangesIntoChunks()
    {
        QFETCH(int, first);
        QFETCH(int, workers);
        QFETCH(QByteArray, chunks);
        std::string seen(chunks.size(), '-');
        parallelFor(first, first + chunks.size(), workers,
                    [&](int index, int chunk) { seen.at(index - first) = char('0' + chunk); });
        QCOMPARE(QByteArray::fromStdString(seen), chunks);
    }

    void waitingKeepsEventsRunning()
    {
        Throttle hourly(3'600'000);
        Throttle brief(10);
        QVERIFY(hourly.isDue() && brief.isDue());
        bool ran = false;
        QTimer::singleShot(0, this, [&] { ran = true; });
        waitMs(20);
        QVERIFY(ran);
        QVERIFY(brief.isDue());
        QVERIFY(!hourly.isDue());
    }

    void nullGuardLogsAndLeaves()
    {
        const auto read = [](const int* datafile) {
            KZ_RETURN_IF_NULL(datafile, 321dd569, -1);
            return *datafile;
        };
        const int five = 5;
        QTest::ignoreMessage(QtDebugMsg, "ERR 321dd569 datafile == NULL");
        QCOMPARE(read(nullptr), -1);
        QCOMPARE(read(&five), 5);
    }
};

KZ_TEST_MAIN(UtilitiesTest)
#include "UtilitiesTest.moc"

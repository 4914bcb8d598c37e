#include "support/NumberText.h"
#include "support/TestMain.h"

#include <QTest>

#include <cmath>

class NumberTextTest : public QObject
{
    Q_OBJECT

private slots:
    // The value is what CSV import has always read; only the doubt is new.
    void readsNumbersAndKnowsWhenInDoubt_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("isCertain");
        const auto row = [](const char* text, double value, bool isCertain) {
            QTest::newRow(text) << QString(text) << value << isCertain;
        };
        row("-1.5e3", -1500, true);
        row("48,85", 48.85, true);
        row("0,125", 0.125, true);
        row("1234,567", 1234.567, true);
        row("1'234.5 CHF", 1234.5, true);
        row("1 234 567,8", 1234567.8, true);
        row("-$5", -5, true);
        row("1,234", 1.234, false);
        row("1.234.567", 1234.567, false);
        row("12 34", 1234, false);
        row("12 to 15", 1215, false);
        row("1,,5", 1.5, false);
        row("abc", 0, false);
    }

    void readsNumbersAndKnowsWhenInDoubt()
    {
        QFETCH(QString, text);
        const NumberReading reading = readNumber(text);
        QTEST(reading.value, "value");
        QTEST(reading.isCertain, "isCertain");
    }

    void showsEveryDigitWithoutAnExponent_data()
    {
        QTest::addColumn<double>("number");
        QTest::addColumn<QString>("shown");
        QTest::newRow("past single precision") << 16777217.0 << "16777217";
        QTest::newRow("cents of a large sum") << 123456.78 << "123456.78";
        QTest::newRow("fifteen digits") << -987654321.012345 << "-987654321.012345";
        QTest::newRow("no noise of binary fractions") << 0.1 + 0.2 << "0.3";
        QTest::newRow("small, without exponent") << 0.00001234 << "0.00001234";
        QTest::newRow("last without exponent") << 999999999999999.0 << "999999999999999";
        QTest::newRow("exponent from 10^15") << 1e15 << "1e+15";
        QTest::newRow("no trailing zeros") << 2.50 << "2.5";
        QTest::newRow("negative zero") << -0.0 << "0";
        QTest::newRow("not a number") << std::nan("") << "nan";
    }

    void showsEveryDigitWithoutAnExponent()
    {
        QFETCH(double, number);
        QTEST(shownNumber(number), "shown");
    }
};

KZ_TEST_MAIN(NumberTextTest)
#include "NumberTextTest.moc"

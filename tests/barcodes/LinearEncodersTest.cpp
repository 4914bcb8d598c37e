#include "barcodes/linear/Encoders.h"
#include "barcodes/linear/PatternTables.h"
#include "support/TestMain.h"

Q_DECLARE_METATYPE(BarcodeEncoder)

class LinearEncodersTest : public QObject
{
    Q_OBJECT

private slots:
    void symbolText_data();
    void symbolText();
    void refusesEmptyText();
    void refusesRatherThanCutsShort_data();
    void refusesRatherThanCutsShort();
};

void LinearEncodersTest::symbolText_data()
{
    QTest::addColumn<BarcodeEncoder>("encode");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("expected");
    const auto row = [](const char* name, BarcodeEncoder encode, const QByteArray& text, const QByteArray& expected) {
        QTest::newRow(name) << encode << text << expected;
    };

    row("EAN 13", encodeEan13, "400 638 133 393", "Y(0A63IB*NNNTNL(");
    row("EAN 13 recomputes a typed check digit", encodeEan13, "4006381333939", "Y(0A63IB*NNNTNL(");
    row("EAN 13 add-on after a check digit", encodeEan13, "4006381333931 12", "Y(0A63IB*NNNTNL( +#!$");
    row("EAN 13 add-on without a check digit", encodeEan13, "400638133393 12", "Y(0A63IB*NNNTNL( +#!$");
    row("EAN 13 placeholder for no digits", encodeEan13, "x", "U(000000*KKKKKK(");
    row("EAN 13 placeholder for 16 digits", encodeEan13, "4006381333931 123", "U(000000*KKKKKK(");
    row("UPC", encodeUpcA, "036 000 291 45", "U(a36000*MTLOPm(W");
    row("UPC add-on has no gap character", encodeUpcA, "036000291452 12", "U(a36000*MTLOPm(W+#!$");
    row("UPC placeholder for 15 digits", encodeUpcA, "036000291452 123", "U(a00000*KKKKKk(U");
    row("EAN 8 ignores further digits", encodeEan8, "963 850 7999", "(9638*PKRO(");
    row("EAN 8 placeholder", encodeEan8, "12", "(0005*KKKP(");
    row("MSI", encodeMsi, "123 456 7", "(12345674)");
    row("MSI doubles from the right", encodeMsi, "1234", "(12344)");
    row("MSI without digits", encodeMsi, "abc", "(0)");
    row("Postnet", encodePostnet, "555 55", "(555555)");
    row("Code 93 drops before it checks", encodeCode93, "TEST,9!3=", "(TEST93+6)");
    row("Code 93 space and lower case", encodeCode93, "code 93", "(CODE=93E0)");
    row("Code 128", encodeCode128B, "A", "\314AB\316");
    row("Code 128 space counts 0", encodeCode128B, " A", "\314\302Ac\316");
    // Latin-1 é goes as function character 4 (byte 200) and i, DEL is value 95 of set B: the check is
    // (104 + 100 + 73 x 2 + 95 x 3 + 33 x 4) mod 103 = 46.
    row("Code 128 extends Latin-1 and drops control characters before it checks", encodeCode128B, "\t\xE9\177A\n",
        "\314\310i\303AN\316");
    row("Codabar never takes start characters", encodeCodabar, "12:aB/3", "A12:/3B");
    row("Code 39", encodeCode39, "ab c-1", "*AB=C-1*");
    row("Code 39 drops stop and space codes", encodeCode39, "AB*1=2", "*AB12*");
    row("Code 39 keeps only what it carries", encodeCode39, "a!€", "*A*");
    row("2 of 5 pads to pairs", encodeInterleaved2of5, "123", modulesFromBits("101010010110110100100110010101101101"));
    row("2 of 5 without digits", encodeInterleaved2of5, "x", modulesFromBits("10101101"));
}

void LinearEncodersTest::symbolText()
{
    QFETCH(BarcodeEncoder, encode);
    QFETCH(QByteArray, text);

    QByteArray symbol;
    QCOMPARE(encode(text, symbol), EncodeStatus::Ok);
    QTEST(symbol, "expected");
}

void LinearEncodersTest::refusesEmptyText()
{
    QByteArray symbol = "untouched";
    for (const BarcodeEncoder encode : {encodeCodabar, encodeCode128B, encodeCode39, encodeCode93, encodeEan13,
                                        encodeEan8, encodeInterleaved2of5, encodeMsi, encodePostnet, encodeUpcA})
        QCOMPARE(encode({}, symbol), EncodeStatus::Refused);
    QCOMPARE(encodeCode128B("\t\n", symbol), EncodeStatus::Refused);
    QCOMPARE(symbol, "untouched");
}

void LinearEncodersTest::refusesRatherThanCutsShort_data()
{
    QTest::addColumn<BarcodeEncoder>("encode");
    QTest::addColumn<int>("longest");

    QTest::newRow("Codabar") << &encodeCodabar << 509;
    QTest::newRow("Code 128") << &encodeCode128B << 508;
    QTest::newRow("Code 39") << &encodeCode39 << 509;
    QTest::newRow("Code 93") << &encodeCode93 << 507;
    QTest::newRow("2 of 5") << &encodeInterleaved2of5 << 70;
    QTest::newRow("MSI") << &encodeMsi << 508;
    QTest::newRow("Postnet") << &encodePostnet << 508;
}

void LinearEncodersTest::refusesRatherThanCutsShort()
{
    QFETCH(BarcodeEncoder, encode);
    QFETCH(int, longest);

    QByteArray symbol;
    QCOMPARE(encode(QByteArray(longest, '7'), symbol), EncodeStatus::Ok);
    QCOMPARE(encode(QByteArray(longest + 1, '7'), symbol), EncodeStatus::Refused);
    QCOMPARE(encode(QByteArray(100'000, '9'), symbol), EncodeStatus::Refused);
}

KZ_TEST_MAIN(LinearEncodersTest)
#include "LinearEncodersTest.moc"

#include "barcodes/BarcodeImage.h"
#include "support/TestMain.h"
#include "support/barcodes/Scanner.h"

Q_DECLARE_METATYPE(BarcodeType)

namespace {

QImage blackImage(const QString& text, BarcodeType type)
{
    return barcodeImage(text, type, Qt::black);
}

// Every `step`th pixel of row y from x on, as '1' for black and '0' for anything else.
QByteArray pixelRow(const QImage& image, int y, int x, int step)
{
    QByteArray row;
    for (; x < image.width(); x += step)
        row += image.pixelColor(x, y) == Qt::black ? '1' : '0';
    return row;
}

// Whether anything is printed under the bars from x on.
bool hasLabel(const QImage& image, int x, int width)
{
    const QImage area = image.copy(x, 132, width, 18);
    QImage blank = area;
    blank.fill(Qt::white);
    return area != blank;
}

QString printableAscii()
{
    QString text;
    for (char character = ' '; character <= '~'; ++character)
        text += character;
    return text;
}

} // namespace

class BarcodeImageTest : public QObject
{
    Q_OBJECT

private slots:
    void scansBack_data();
    void scansBack();
    void everyCheckCharacterScans();
    void everyEanParityScans();
    void msiBars();
    void postnetBars();
    void size_data();
    void size();
    void longSymbolKeepsItsStopCharacter();
    void guardsAreLongerAndBarsTakeTheColour();
    void onlyDataCharactersArePrinted();
};

void BarcodeImageTest::scansBack_data()
{
    QTest::addColumn<BarcodeType>("type");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    const auto same = [](const char* name, BarcodeType type, const QString& text) {
        QTest::newRow(name) << type << text << text;
    };
    const QString capitals = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%";

    same("all of Code 128", BarcodeType::Code128, printableAscii());
    same("Code 128 wider than 5000 pixels", BarcodeType::Code128, QString("Penny Black").repeated(22));
    same("all of Code 39", BarcodeType::Code39, capitals);
    same("all of Code 93", BarcodeType::Code93, capitals);
    same("2 of 5, each digit as bars and spaces", BarcodeType::Interleaved2of5, "01234567899876543210");
    QTest::newRow("all of Codabar") << BarcodeType::Codabar << "0123456789-$:/.+"
                                    << "A0123456789-$:/.+B";
    QTest::newRow("Code 39 skips what it lacks") << BarcodeType::Code39 << "ab*1#2é"
                                                 << "AB12";
    QTest::newRow("EAN 13") << BarcodeType::Ean13 << "400638133393"
                            << "4006381333931";
    QTest::newRow("EAN 8") << BarcodeType::Ean8 << "9638507"
                           << "96385074";
    QTest::newRow("UPC") << BarcodeType::Upc << "03600029145"
                         << "0036000291452";

    same("QR with accents", BarcodeType::QrCode, "Café Müller €5");
    same("QR that looks like Shift JIS", BarcodeType::QrCode, "切手のコレクション 1840 №1234567890");
    same("QR web address", BarcodeType::QrCode, "https://example.org/stamps?id=1840&sort=YEAR");
    same("QR long note", BarcodeType::QrCode, QString("Mint, 12 3/4 PERF 1234567890; ").repeated(34));
    same("QR of 4000 alternating classes", BarcodeType::QrCode, QString("A1").repeated(2000));
}

void BarcodeImageTest::scansBack()
{
    QFETCH(BarcodeType, type);
    QFETCH(QString, text);

    QTEST(scanBarcodes(blackImage(text, type)), "expected");
}

// The values that only a check character can have. Each text was chosen to give one of them.
void BarcodeImageTest::everyCheckCharacterScans()
{
    for (const char* text : {"~", "}!", "~!", "}\"", "~\"", "}#", "~#", "}$", "~$"}) // 95 to 102, and 0
        QCOMPARE(scanBarcodes(blackImage(text, BarcodeType::Code128)), text);
    for (const char* text : {"J0", "L1", "L2", "L3", "L4"}) // 38, and 43 to 46
        QCOMPARE(scanBarcodes(blackImage(text, BarcodeType::Code93)), text);
}

void BarcodeImageTest::everyEanParityScans()
{
    const QStringList addOns = {"-Sean2.enable", "-Sean5.enable"};
    for (int digit = 0; digit < 10; ++digit) {
        // Twelve like digits weigh 24 times the digit, and five in an add-on 27 times: each parity comes up once.
        const QString number = QString::number(digit).repeated(12) + QString::number(6 * digit % 10);
        const QString longAddOn = number.left(5);
        QCOMPARE(scanBarcodes(blackImage(number + longAddOn, BarcodeType::Ean13), addOns), longAddOn + '\n' + number);

        // The leading zero of UPC weighs nothing, so the sum is 23 times the digit.
        const QString upc = number.left(11) + QString::number(7 * digit % 10);
        const QString shortAddOn = QString::number(10 + digit);
        QCOMPARE(scanBarcodes(blackImage(upc + shortAddOn, BarcodeType::Upc), addOns), '0' + upc + '\n' + shortAddOn);
    }
}

void BarcodeImageTest::msiBars()
{
    // Start, 6, 9, the check digit 5, stop, margin.
    const QByteArray expected = "110 100110110100 110100100110 100110100110 1001 000";
    QCOMPARE(pixelRow(blackImage("69", BarcodeType::Msi), 0, 0, 2), QByteArray(expected).replace(" ", ""));
}

void BarcodeImageTest::postnetBars()
{
    // The five bars weigh 7, 4, 2, 1 and 0, and 11 stands for 0. The check digit is 5.
    QByteArray tall = "1 11000 00011 00101 00110 01001 01010 01100 10001 10010 10100 01010 1";
    tall.replace(" ", "");

    const QImage image = blackImage("0123456789", BarcodeType::Postnet);
    QCOMPARE(pixelRow(image, 9, 2, 6), tall);
    QCOMPARE(pixelRow(image, 10, 0, 1), QByteArray("001100").repeated(tall.size()));
}

void BarcodeImageTest::size_data()
{
    QTest::addColumn<BarcodeType>("type");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QSize>("expected");

    QTest::newRow("EAN 13") << BarcodeType::Ean13 << "400638133393" << QSize(221, 150);
    QTest::newRow("EAN 8") << BarcodeType::Ean8 << "9638507" << QSize(139, 150);
    QTest::newRow("UPC") << BarcodeType::Upc << "03600029145" << QSize(247, 150);
    QTest::newRow("Code 128") << BarcodeType::Code128 << "A" << QSize(97, 150);
    QTest::newRow("Code 39 leaves no gap for an unknown byte") << BarcodeType::Code39 << "A!" << QSize(89, 150);
    QTest::newRow("Codabar") << BarcodeType::Codabar << "1+" << QSize(145, 150);
    QTest::newRow("Postnet") << BarcodeType::Postnet << "55555" << QSize(192, 20);
    QTest::newRow("2 of 5") << BarcodeType::Interleaved2of5 << "12-3" << QSize(74, 80);
    QTest::newRow("QR") << BarcodeType::QrCode << "a" << QSize(210, 210);
    QTest::newRow("empty QR") << BarcodeType::QrCode << "" << QSize(0, 0);
    QTest::newRow("empty EAN") << BarcodeType::Ean13 << "" << QSize(0, 0);
    QTest::newRow("unknown type") << BarcodeType(11) << "1" << QSize(0, 0);
}

void BarcodeImageTest::size()
{
    QFETCH(BarcodeType, type);
    QFETCH(QString, text);

    QTEST(blackImage(text, type).size(), "expected");
}

void BarcodeImageTest::longSymbolKeepsItsStopCharacter()
{
    const QByteArray modules = pixelRow(blackImage(QString(509, 'A'), BarcodeType::Code39), 0, 0, 2);
    QCOMPARE(modules.mid(510 * 14, 12), "100101101101");
}

void BarcodeImageTest::guardsAreLongerAndBarsTakeTheColour()
{
    const QColor navy(0, 0, 128);
    const QImage ean = barcodeImage("9638507", BarcodeType::Ean8, navy);
    QCOMPARE(ean.pixelColor(0, 140), navy);
    QCOMPARE(ean.pixelColor(0, 141), QColor(Qt::white));
    QCOMPARE(ean.pixelColor(12, 130), navy);
    QCOMPARE(ean.pixelColor(12, 131), QColor(Qt::white));

    QCOMPARE(qrCodeImage("a", navy).pixelColor(9, 9), navy);
}

void BarcodeImageTest::onlyDataCharactersArePrinted()
{
    const QImage code128 = blackImage("H", BarcodeType::Code128);
    QVERIFY(!hasLabel(code128, 0, 22));
    QVERIFY(hasLabel(code128, 22, 22));
    QVERIFY(!hasLabel(code128, 50, code128.width() - 50));

    QVERIFY(hasLabel(blackImage("_", BarcodeType::Code128), 22, 22)); // the lowest glyph is not cut off

    const QImage code93 = blackImage("H", BarcodeType::Code93);
    QVERIFY(hasLabel(code93, 18, 18));
    QVERIFY(!hasLabel(code93, 42, code93.width() - 42));

    QVERIFY(hasLabel(blackImage("400638133393", BarcodeType::Ean13), 0, 26));
}

KZ_TEST_MAIN(BarcodeImageTest)
#include "BarcodeImageTest.moc"

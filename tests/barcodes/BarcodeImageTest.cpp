#include "barcodes/BarcodeImage.h"
#include "barcodes/Symbologies.h"
#include "barcodes/linear/Encoders.h"
#include "barcodes/linear/Renderers.h"
#include "support/TestMain.h"
#include "support/barcodes/Scanner.h"

Q_DECLARE_METATYPE(BarcodeType)
Q_DECLARE_METATYPE(CarryFault)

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
    void carriage_data();
    void carriage();
    void scansBack_data();
    void scansBack();
    void everyCheckCharacterScans();
    void everyEanParityScans();
    void msiBars();
    void postnetBars();
    void size_data();
    void size();
    void renderersSkipWhatTheirTablesLack();
    void longSymbolKeepsItsStopCharacter();
    void guardsAreLongerAndBarsTakeTheColour();
    void onlyDataCharactersArePrinted();
};

// Whether a value is carried, so that a scanner at its usual settings reads back that value: what a symbology refuses
// is told with what it takes, and has no symbol to print. `told` is the check digit or what the symbology takes.
void BarcodeImageTest::carriage_data()
{
    QTest::addColumn<BarcodeType>("type");
    QTest::addColumn<QString>("text");
    QTest::addColumn<CarryFault>("fault");
    QTest::addColumn<QString>("told");
    const auto carried = [](const char* name, BarcodeType type, const QString& text) {
        QTest::newRow(name) << type << text << CarryFault::None << QString();
    };
    const auto refused = [](const char* name, BarcodeType type, const QString& text, const QString& takes) {
        QTest::newRow(name) << type << text << CarryFault::Characters << takes;
    };
    const auto wrongCheck = [](const char* name, BarcodeType type, const QString& text, const char* right) {
        QTest::newRow(name) << type << text << CarryFault::CheckDigit << right;
    };
    const QString ean13 = "12 or 13 digits, or 13 and an add-on of 2 or 5";
    const QString upc = "11 or 12 digits, or 12 and an add-on of 2 or 5";

    // The sample that the designer draws for a box that no record fills is one that its own symbology carries.
    constexpr int kTypes = 11;
    for (int type = 0; type < kTypes; ++type) {
        const SymbologyRule* rule = symbologyRule(BarcodeType(type));
        QVERIFY(rule);
        const QByteArray name = QByteArray("the sample of ") + rule->name;
        QTest::newRow(name.constData()) << BarcodeType(type) << QString::fromLatin1(rule->sample) << CarryFault::None
                                        << QString();
    }
    carried("EAN 13 of 12 digits", BarcodeType::Ean13, "400638133393");
    carried("EAN 13 of grouped digits", BarcodeType::Ean13, "400-6381 33393 1");
    wrongCheck("EAN 13 of a wrong check digit", BarcodeType::Ean13, "4006381333932", "1");
    carried("EAN 13 and 2 of an add-on", BarcodeType::Ean13, "4006381333931 12");
    carried("EAN 13 and 5 of an add-on", BarcodeType::Ean13, "4006381333931 54495");
    wrongCheck("EAN 13 add-on after a wrong check digit", BarcodeType::Ean13, "4006381333932 54495", "1");
    refused("EAN 13 of 14 digits", BarcodeType::Ean13, "40063813339312", ean13);
    refused("EAN 13 of 17 digits", BarcodeType::Ean13, "400638133393 12345", ean13);
    refused("EAN 13 of a letter", BarcodeType::Ean13, "400638133393A", ean13);
    carried("UPC of 11 digits", BarcodeType::Upc, "03600029145");
    carried("UPC and 2 of an add-on", BarcodeType::Upc, "036000291452 12");
    carried("UPC and 5 of an add-on", BarcodeType::Upc, "036000291452-12345");
    wrongCheck("UPC of a wrong check digit", BarcodeType::Upc, "036000291453", "2");
    refused("UPC of an EAN 13", BarcodeType::Upc, "4006381333931", upc);
    refused("UPC of 13 digits with a wrong check digit", BarcodeType::Upc, "4006381333932", upc);
    refused("UPC of 16 digits", BarcodeType::Upc, "03600029145 12345", upc);
    carried("EAN 8 of 8 digits", BarcodeType::Ean8, "96385074");
    wrongCheck("EAN 8 of a wrong check digit", BarcodeType::Ean8, "96385075", "4");
    refused("EAN 8 of 6 digits", BarcodeType::Ean8, "963850", "7 or 8 digits");

    const QString interleaved = "an even number of digits, at least 6";
    refused("2 of 5 of 2 digits", BarcodeType::Interleaved2of5, "12", interleaved);
    refused("2 of 5 of 4 digits", BarcodeType::Interleaved2of5, "1234", interleaved);
    refused("2 of 5 of 7 digits", BarcodeType::Interleaved2of5, "1234567", interleaved);
    carried("2 of 5 of 6 grouped digits", BarcodeType::Interleaved2of5, "12 34-56");
    const QString codabar = "digits and - $ : / . +, at least 2 of them";
    refused("Codabar of one character", BarcodeType::Codabar, "7", codabar);
    carried("Codabar of two", BarcodeType::Codabar, "12");
    carried("Codabar of its signs", BarcodeType::Codabar, "-$:/.+");
    refused("Codabar of its start letters", BarcodeType::Codabar, "A12B", codabar);
    const QString postnet = "5, 9 or 11 digits";
    refused("Postnet of 4 digits", BarcodeType::Postnet, "1234", postnet);
    carried("Postnet of a postcode", BarcodeType::Postnet, "12345");
    carried("Postnet of a postcode and its four more", BarcodeType::Postnet, "12345-6789");
    refused("Postnet of 10 digits", BarcodeType::Postnet, "1234567890", postnet);
    carried("Postnet of a delivery point", BarcodeType::Postnet, "12345678901");
    carried("MSI of grouped digits", BarcodeType::Msi, "1234 567");
    refused("MSI of a letter", BarcodeType::Msi, "12a", "digits");

    const QString latin1 = "Western European letters, digits and signs";
    carried("Code 128 of Latin-1", BarcodeType::Code128, QString::fromUtf8("Gr\u00fcner Veltliner \u00a72"));
    refused("Code 128 of a tab", BarcodeType::Code128, "Penny\tBlack", latin1);
    refused("Code 128 of a control character of Latin-1", BarcodeType::Code128, QString(QChar(0x85)), latin1);
    refused("Code 128 of a Greek letter", BarcodeType::Code128, QString::fromUtf8("\u03b1"), latin1);
    const QString capitals = "digits, capital letters, space and - . $ / + %";
    carried("Code 39 of all it takes", BarcodeType::Code39, "0-9 A.Z $/+%");
    refused("Code 39 of its stop character", BarcodeType::Code39, "A*B", capitals);
    refused("Code 39 of small letters", BarcodeType::Code39, "ab", capitals);
    refused("Code 93 of a comma", BarcodeType::Code93, "TEST,93", capitals);
    QTest::newRow("Code 39 too long for a symbol")
        << BarcodeType::Code39 << QString(510, 'A') << CarryFault::TooLong << QString();
    carried("QR Code of the most bytes", BarcodeType::QrCode, QString(2953, 'a'));
    QTest::newRow("QR Code too long for any version")
        << BarcodeType::QrCode << QString(2954, 'a') << CarryFault::TooLong << QString();
}

void BarcodeImageTest::carriage()
{
    QFETCH(BarcodeType, type);
    QFETCH(QString, text);
    QFETCH(CarryFault, fault);
    QFETCH(QString, told);

    const BarcodeSymbol symbol(text, type);
    QCOMPARE(symbol.carriage().fault, fault);
    QCOMPARE(symbol.isNull(), fault != CarryFault::None);
    if (fault == CarryFault::CheckDigit)
        QCOMPARE(QString(symbol.carriage().checkDigit), told);
    if (fault == CarryFault::Characters)
        QCOMPARE(QString::fromUtf8(symbol.carriage().takes), told);
}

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
    QTest::newRow("Code 39 of what it lacks is not drawn") << BarcodeType::Code39 << "AB*1#2é" << QString();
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
    // The five bars weigh 7, 4, 2, 1 and 0, and 11 stands for 0. The eleven digits of a delivery point; the check digit
    // is 5.
    QByteArray tall = "1 11000 00011 00101 00110 01001 01010 01100 10001 10010 10100 11000 01010 1";
    tall.replace(" ", "");

    const QImage image = blackImage("01234567890", BarcodeType::Postnet);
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
    QTest::newRow("Code 39") << BarcodeType::Code39 << "A" << QSize(89, 150);
    QTest::newRow("Codabar") << BarcodeType::Codabar << "1+" << QSize(145, 150);
    QTest::newRow("Postnet") << BarcodeType::Postnet << "55555" << QSize(192, 20);
    QTest::newRow("2 of 5 of grouped digits") << BarcodeType::Interleaved2of5 << "12-34-56" << QSize(102, 80);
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

// Below the carry rule: a value that it refuses never comes here.
void BarcodeImageTest::renderersSkipWhatTheirTablesLack()
{
    QCOMPARE(renderCode39Barcode("*A!*", Qt::black).size(), QSize(89, 150)); // no gap for the unknown byte
    QByteArray modules;
    QVERIFY(encodeInterleaved2of5("12-3", modules) == EncodeStatus::Ok);
    QCOMPARE(renderInterleaved2of5Barcode(modules, "12-3", Qt::black).size(), QSize(74, 80)); // padded to 0123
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

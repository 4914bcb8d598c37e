#include "barcodes/qr/QrEncoder.h"
#include "barcodes/qr/Codewords.h"
#include "support/TestMain.h"
#include "support/barcodes/Scanner.h"

using qr::Level;

namespace {

constexpr int kSmallest = CQrEncoder::kSmallestVersion;
constexpr int kBestMask = CQrEncoder::kBestMask;

QByteArray decimal(const QByteArray& codewords)
{
    QByteArrayList numbers;
    for (const char codeword : codewords)
        numbers << QByteArray::number(uchar(codeword));
    return numbers.join(' ');
}

QByteArray version1Codewords(const QByteArray& text)
{
    return decimal(qr::finalCodewords(qr::packSegments(text, 0), qr::blockLayout(1, Level::M)));
}

// Lower-case letters in no regular order, so that blocks in a wrong order show.
QByteArray letters(int count)
{
    QByteArray text;
    for (int i = 0; i < count; ++i)
        text += char('a' + i * i % 1009 % 26);
    return text;
}

QString scan(const CQrEncoder& encoder)
{
    return scanBarcodes(encoder.toImage(Qt::black, 3), {"-Sdisable", "-Sqrcode.enable"});
}

} // namespace

class QrEncoderTest : public QObject
{
    Q_OBJECT

private slots:
    void codewords();
    void lowestPenaltyChoosesTheMask();
    void segments_data();
    void segments();
    void onlyValidUtf8IsAnnounced();
    void kanjiScansBack();
    void capacity_data();
    void capacity();
    void requestedVersion();
    void everyVersionAndLevelScansBack_data();
    void everyVersionAndLevelScansBack();
};

void QrEncoderTest::codewords()
{
    QCOMPARE(version1Codewords("01234567"),
             "16 32 12 86 97 128 236 17 236 17 236 17 236 17 236 17 165 36 212 193 237 54 199 135 44 85");
    QCOMPARE(version1Codewords("HELLO WORLD"),
             "32 91 11 120 209 114 220 77 67 64 236 17 236 17 236 17 196 35 39 119 235 215 231 226 93 23");
}

void QrEncoderTest::lowestPenaltyChoosesTheMask()
{
    CQrEncoder encoder;
    QVector<int> scores;
    for (int mask = 0; mask < qr::kMaskCount; ++mask) {
        QVERIFY(encoder.encode(Level::M, kSmallest, false, mask, "01234567"));
        scores << encoder.symbol().scoreMask();
    }
    QCOMPARE(scores, (QVector<int>{1057, 1053, 1037, 1052, 1090, 1197, 1099, 1046}));

    QVERIFY(encoder.encode(Level::M, kSmallest, false, kBestMask, "HELLO WORLD"));
    QCOMPARE(encoder.maskPattern(), 0);
    QVERIFY(encoder.encode(Level::M, kSmallest, false, kBestMask, "01234567"));
    QCOMPARE(encoder.maskPattern(), 2);

    // A scanner gets by with one copy of the format word, so the second is read here.
    QByteArray format;
    for (int y = 20; y > 13; --y)
        format += encoder.symbol().isDark(8, y) ? '1' : '0';
    for (int x = 13; x <= 20; ++x)
        format += encoder.symbol().isDark(x, 8) ? '1' : '0';
    QCOMPARE(format, "101111001111100");
}

void QrEncoderTest::segments_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("expected");

    QTest::newRow("digit joins capital") << QByteArray("A1") << "A2";
    QTest::newRow("equal cost stays apart") << QByteArray("abc123") << "B3 N3";
    QTest::newRow("lone digit is absorbed") << QByteArray("a1b") << "B3";
    QTest::newRow("capital goes to the bytes in front") << QByteArray("abcD123456") << "B4 N6";
    QTest::newRow("capital goes to the bytes behind") << QByteArray("123456Dabc") << "N6 B4";
    QTest::newRow("kanji pair") << QByteArray("\xE9\x6C") << "K2";
    QTest::newRow("lone kanji is absorbed") << QByteArray("abc\x93\xFA") << "B5";
    QTest::newRow("just past the kanji range") << QByteArray("\xEB\xC0") << "B2";
}

void QrEncoderTest::segments()
{
    QFETCH(QByteArray, text);

    QStringList found;
    for (const qr::Segment& segment : qr::splitIntoSegments(text, 0, true))
        found << "NABK"[int(segment.mode)] + QString::number(segment.length);
    QTEST(found.join(' '), "expected");
}

void QrEncoderTest::onlyValidUtf8IsAnnounced()
{
    QCOMPARE(qr::packSegments("é", 0).bytes().toHex(), "71a402c3a9");
    QCOMPARE(qr::packSegments("e", 0).bytes().toHex(), "401650");
    QCOMPARE(qr::packSegments("\xC3", 0).bytes().toHex(), "401c30");
}

void QrEncoderTest::kanjiScansBack()
{
    CQrEncoder encoder;
    QVERIFY(encoder.encode(Level::L, kSmallest, false, kBestMask, "\x93\x5F\xE4\xAA")); // one of each range
    QCOMPARE(scan(encoder), "点茗");
}

void QrEncoderTest::capacity_data()
{
    QTest::addColumn<QByteArray>("character");
    QTest::addColumn<int>("longest");

    QTest::newRow("digits") << QByteArray("7") << 7089;
    QTest::newRow("capitals") << QByteArray("A") << 4296;
    QTest::newRow("bytes") << QByteArray("a") << 2953;
    QTest::newRow("kanji") << QByteArray("\x93\x5F") << 1817;
    QTest::newRow("UTF-8 pays for its header") << QByteArray("é") << 1476;
}

void QrEncoderTest::capacity()
{
    QFETCH(QByteArray, character);
    QFETCH(int, longest);

    CQrEncoder encoder;
    QVERIFY(encoder.encode(Level::L, kSmallest, true, 0, character.repeated(longest)));
    QCOMPARE(encoder.version(), 40);
    QVERIFY(!encoder.encode(Level::L, kSmallest, true, 0, character.repeated(longest + 1)));
}

void QrEncoderTest::requestedVersion()
{
    CQrEncoder encoder;
    QVERIFY(!encoder.encode(Level::L, 1, false, kBestMask, letters(18)));
    QVERIFY(encoder.encode(Level::L, 1, true, kBestMask, letters(18)));
    QCOMPARE(encoder.version(), 2);

    QVERIFY(encoder.encode(Level::L, 12, false, kBestMask, "a"));
    QCOMPARE(encoder.symbol().size(), 65);
    QCOMPARE(scan(encoder), "a");
}

void QrEncoderTest::everyVersionAndLevelScansBack_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("level");
    for (int version = 1; version <= qr::kMaxVersion; ++version) {
        for (int level = 0; level < 4; ++level)
            QTest::addRow("%d-%c", version, "LMQH"[level]) << version << level;
    }
}

// Each symbol is filled to the brim, and the masks take turns.
void QrEncoderTest::everyVersionAndLevelScansBack()
{
    QFETCH(int, version);
    QFETCH(int, level);
    const int headerBytes = version < 10 ? 2 : 3;
    const QByteArray text = letters(qr::blockLayout(version, Level(level)).dataCodewords - headerBytes);

    CQrEncoder encoder;
    QVERIFY(encoder.encode(Level(level), kSmallest, false, (version + level) % qr::kMaskCount, text));
    QCOMPARE(encoder.version(), version);
    QCOMPARE(scan(encoder), QString(text));
}

KZ_TEST_MAIN(QrEncoderTest)
#include "QrEncoderTest.moc"

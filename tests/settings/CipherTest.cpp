#include "settings/AppSettings.h"
#include "support/TestMain.h"

class CipherTest : public QObject
{
    Q_OBJECT

private slots:
    void matchesThePublishedRc4Vector()
    {
        QByteArray bytes = "Plaintext";
        CAppSettings::rc4Transform(bytes, "Key");
        QCOMPARE(bytes.toHex(), "bbf316e8d940af0ad3");
    }

    // Texts like these stand in users' databases.
    void readsStoredTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("result");
        const QString stored = "pHdIhFiCoDgMnMkJkNoAhLmGjEaO";
        QTest::newRow("short key is padded") << stored << "sésame" << true << "sésame";
        QTest::newRow("long key counts to 16") << "mPlAiDiA"
                                               << "0123456789abcdef-tail" << true << "x";
        QTest::newRow("key beyond Latin-1") << "lNmEmHdMbIbH"
                                            << "aЖ" << true << "a?";
        QTest::newRow("odd letter is ignored") << stored + 'a' << "sésame" << true << "sésame";
        QTest::newRow("wrong key empties") << stored << "sesame" << false << "";
        QTest::newRow("empty key") << stored << "" << false << "";
        QTest::newRow("too short stays") << "mPlAiDi"
                                         << "x" << false << "mPlAiDi";
    }

    void readsStoredTexts()
    {
        QFETCH(QString, text);
        QFETCH(QString, key);
        QTEST(CAppSettings::decryptText(text, key), "accepted");
        QTEST(text, "result");
    }

    void decryptsWhatItEncrypted_data()
    {
        QTest::addColumn<QString>("plain");
        QTest::addColumn<int>("letters");
        QTest::newRow("empty") << "" << 68;
        QTest::newRow("one character") << "ÿ" << 8;
        QTest::newRow("very long") << QString(100000, 'z') << 400004;
    }

    void decryptsWhatItEncrypted()
    {
        QFETCH(QString, plain);
        QString text = plain;
        CAppSettings::encryptText(text, "key");
        QTEST(text.size(), "letters");
        QVERIFY(CAppSettings::decryptText(text, "key"));
        QCOMPARE(text, plain);
    }

    void theTextMayBeItsOwnKey()
    {
        QString text = "secret";
        CAppSettings::encryptText(text, text);
        QVERIFY(CAppSettings::decryptText(text, "secret"));
        QCOMPARE(text, "secret");
    }
};

KZ_TEST_MAIN(CipherTest)
#include "CipherTest.moc"

#include "platform/SingleInstance.h"
#include "support/TestMain.h"

class SingleInstanceTest : public QObject
{
    Q_OBJECT

private slots:
    void datagramHasTheAgreedBytes()
    {
        const QByteArray bytes = QByteArray::fromHex("00000002 00000002 0070 00000004 00e9 006b");
        QCOMPARE(encodeArguments({"p", "ék"}), bytes);
        QCOMPARE(decodeArguments(bytes), QStringList({"p", "ék"}));
    }

    void damagedDatagramIsIgnored_data()
    {
        QTest::addColumn<QByteArray>("hex");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("huge count") << QByteArray("7fffffff 00000002 0070");
        QTest::newRow("huge text") << QByteArray("00000001 7ffffffe 0070");
        QTest::newRow("second text missing") << QByteArray("00000002 00000002 0070");
    }

    void damagedDatagramIsIgnored()
    {
        QFETCH(QByteArray, hex);
        QVERIFY(decodeArguments(QByteArray::fromHex(hex)).isEmpty());
    }

    void onlyTheFirstArgumentCanBeAStartFile()
    {
        QCOMPARE(startFileOf({"p", "a.kz", "b.kz"}), "a.kz");
        QCOMPARE(startFileOf({"p", "a.skz"}), "a.skz");
        for (const QStringList& arguments : {QStringList{"p.kz"}, {"p", "a.KZ"}, {"p", "a.bkz"}, {"p", "-x", "a.kz"}})
            QCOMPARE(startFileOf(arguments), QString());
    }

    void lockLastsAsLongAsItsHolder()
    {
        {
            const InstanceLock first;
            QVERIFY(!first.isHeldByAnother());
            QVERIFY(InstanceLock().isHeldByAnother());
            QVERIFY(InstanceLock().isHeldByAnother()); // the refused one has not removed it
        }
        QVERIFY(!InstanceLock().isHeldByAnother());
    }
};

KZ_TEST_MAIN(SingleInstanceTest)
#include "SingleInstanceTest.moc"

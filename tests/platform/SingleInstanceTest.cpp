#include "platform/SingleInstance.h"
#include "platform/UserFolders.h"
#include "support/TestMain.h"
#include "support/platform/SecondStarts.h"

#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QScopeGuard>
#include <QSignalSpy>

#include <sched.h>
#include <sys/mount.h>
Q_DECLARE_METATYPE(ChannelFault)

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

    // An instance whose lock is older than a listener takes to start, and that has no socket, could not listen: a
    // start says so at once rather than wait for it.
    void secondStartReachesTheListener()
    {
        const InstanceLock running;
        ageInstanceLock();
        qint64 tookMs = 0;
        QCOMPARE(startAgain({"p", "a.kz"}, &tookMs), RunningInstance::CannotBeReached); // nobody listens yet
        QVERIFY2(tookMs < 1000, qPrintable(QString::number(tookMs)));

        SecondStartListener listener;
        QVERIFY(listener.isListening());
        QVERIFY(!listener.block());
        QSignalSpy arrived(&listener, &SecondStartListener::argumentsArrived);
        QCOMPARE(startAgain({"p", "/x/ék.kz"}), RunningInstance::TookArguments);
        QTRY_COMPARE(arrived.count(), 1);
        QCOMPARE(arrived.first().first().toStringList(), QStringList({"p", "/x/ék.kz"}));
    }

    // Found by the rule of the lock: a start from an environment without the session's runtime folder finds it too.
    void channelIsTheUsersOwn()
    {
        const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
        const QStringList names = instanceChannelNames();
        qunsetenv("XDG_RUNTIME_DIR");
        const QStringList namesWithoutRuntimeFolder = instanceChannelNames();
        qputenv("XDG_RUNTIME_DIR", runtime);
        QCOMPARE(namesWithoutRuntimeFolder, names);

        const SecondStartListener listener;
        QVERIFY(listener.isListening());
        QCOMPARE(listener.channelName(), names.first());
        QVERIFY2(names.first().startsWith(getUserDataFolder()), qPrintable(names.first()));
        const QFileInfo socket(listener.channelName());
        QVERIFY(socket.exists());
        QCOMPARE(socket.permissions() & (QFile::ReadOther | QFile::WriteOther | QFile::ReadGroup | QFile::WriteGroup),
                 QFile::Permissions());

        // Another data folder, as another user has, listens elsewhere.
        const QByteArray data = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", data + "/other");
        const QStringList otherNames = instanceChannelNames();
        qputenv("XDG_DATA_HOME", data);
        QCOMPARE(otherNames.size(), names.size());
        for (int i = 0; i < names.size(); ++i)
            QVERIFY(otherNames[i] != names[i]);
    }

    // A data folder on a file system that takes no sockets, or too deep for a socket's name: the listener falls back
    // to the short place, which a start tries next.
    void aListenerThatCannotUseTheDataFolderListensInTheShortPlace_data()
    {
        QTest::addColumn<bool>("deep");
        QTest::newRow("the socket's place is taken") << false;
        QTest::newRow("a data folder too deep") << true;
    }
    void aListenerThatCannotUseTheDataFolderListensInTheShortPlace()
    {
        QFETCH(bool, deep);
        const QByteArray data = qgetenv("XDG_DATA_HOME");
        const QString taken = instanceChannelNames().first();
        const auto restore = qScopeGuard([&data, &taken] {
            qputenv("XDG_DATA_HOME", data);
            QDir().rmdir(taken);
        });
        if (deep)
            qputenv("XDG_DATA_HOME", data + '/' + QByteArray(100, 'd'));
        else
            QVERIFY(QDir().mkpath(taken));
        const QString shortPlace = instanceChannelNames().last();
        QVERIFY2(shortPlace.startsWith("/tmp/"), qPrintable(shortPlace));
        QCOMPARE(instanceChannelNames().size(), deep ? 1 : 2);

        SecondStartListener listener;
        QVERIFY(listener.isListening());
        QCOMPARE(listener.channelName(), shortPlace);
        const QFileInfo folder(QFileInfo(shortPlace).path());
        QVERIFY(!folder.isSymLink());
        QCOMPARE(folder.permissions() & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser),
                 QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QSignalSpy arrived(&listener, &SecondStartListener::argumentsArrived);
        const InstanceLock running;
        QCOMPARE(startAgain({"p", "a.kz"}), RunningInstance::TookArguments);
        QTRY_COMPARE(arrived.count(), 1);
    }

    // Anybody may take a name under /tmp first: the short place is used only while it is the user's own folder, that
    // nobody else may enter. Seen through a file system mounted there for this thread alone.
    void aShortPlaceThatIsNotTheUsersOwnIsNotUsed_data()
    {
        QTest::addColumn<QByteArray>("options");
        QTest::addColumn<bool>("deep");
        QTest::addColumn<ChannelFault>("fault");
        QTest::newRow("open to others") << QByteArray("mode=0755") << false << ChannelFault::OpenToOthers;
        QTest::newRow("another user's") << QByteArray("mode=0700,uid=4321") << false << ChannelFault::AnotherUsers;
        QTest::newRow("another user's, the only place")
            << QByteArray("mode=0700,uid=4321") << true << ChannelFault::AnotherUsers;
    }
    void aShortPlaceThatIsNotTheUsersOwnIsNotUsed()
    {
        QFETCH(QByteArray, options);
        QFETCH(bool, deep);
        QFETCH(ChannelFault, fault);
        const QByteArray data = qgetenv("XDG_DATA_HOME");
        const QString taken = instanceChannelNames().first();
        const QString shortFolder = QFileInfo(instanceChannelNames().last()).path();
        QDir().mkpath(shortFolder);
        if (::unshare(CLONE_NEWNS) != 0 || ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("none", QFile::encodeName(shortFolder).constData(), "tmpfs", 0, options.constData()) != 0)
            QSKIP("No file system can be mounted here: the test needs to be root");
        const auto restore = qScopeGuard([&] {
            ::umount(QFile::encodeName(shortFolder).constData());
            qputenv("XDG_DATA_HOME", data);
            QDir().rmdir(taken);
        });
        if (deep)
            qputenv("XDG_DATA_HOME", data + '/' + QByteArray(100, 'd'));
        else
            QVERIFY(QDir().mkpath(taken));

        if (!deep)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Second starts cannot be heard at "));
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("^Second starts cannot be heard at .* not this user's own"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Second starts cannot reach this instance"));
        const InstanceLock running;
        const SecondStartListener listener;
        QVERIFY(!listener.isListening());
        QVERIFY(QDir(shortFolder).isEmpty());
        QVERIFY(listener.block());
        QCOMPARE(listener.block()->path, shortFolder);
        QCOMPARE(listener.block()->fault, fault);

        // A start sees it too, where the short place is the only one, and says so at once, though the lock is young.
        QCOMPARE(blockedChannel().has_value(), deep);
        if (deep) {
            QCOMPARE(blockedChannel()->path, shortFolder);
            QCOMPARE(blockedChannel()->fault, fault);
            qint64 tookMs = 0;
            QCOMPARE(startAgain({"p", "a.kz"}, &tookMs), RunningInstance::CannotBeReached);
            QVERIFY2(tookMs < 1000, qPrintable(QString::number(tookMs)));
        }
    }

    void damagedOrOversizedMessageIsIgnored()
    {
        SecondStartListener listener;
        QSignalSpy arrived(&listener, &SecondStartListener::argumentsArrived);
        for (const QByteArray& bytes : {QByteArray::fromHex("7fffffff 00000002 0070"), QByteArray(100000, '\0')}) {
            QLocalSocket socket;
            socket.connectToServer(listener.channelName());
            QVERIFY(socket.waitForConnected());
            socket.write(bytes);
            socket.waitForBytesWritten();
            socket.disconnectFromServer();
        }
        const InstanceLock running;
        QCOMPARE(startAgain({"p", "a.kz"}), RunningInstance::TookArguments);
        QTRY_COMPARE(arrived.count(), 1);
        QCOMPARE(arrived.first().first().toStringList(), QStringList({"p", "a.kz"}));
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

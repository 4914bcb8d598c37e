#include "platform/Logging.h"
#include "platform/SingleInstance.h"
#include "platform/UserFolders.h"
#include "support/TestFiles.h"
#include "support/TestMain.h"
#include "support/database/TestCollection.h"

#include <QDeadlineTimer>
#include <QDirIterator>
#include <QProcess>
#include <QSignalSpy>

namespace {

constexpr int kWindowTimeoutMs = 60'000;
// How long a start tries to reach an instance that has only just started.
constexpr int kListenerPatienceMs = 5000;
// Where the agreement has its Accept button.
constexpr QRect kAcceptButton(110, 370, 80, 20);

// The first window that the process shows, worked with through the display like a person; empty when it ends first.
QString windowOf(QProcess& process)
{
    for (const QDeadlineTimer deadline(kWindowTimeoutMs); !deadline.hasExpired();) {
        if (process.state() == QProcess::NotRunning)
            return {};
        QProcess search;
        search.start("xdotool", {"search", "--onlyvisible", "--pid", QString::number(process.processId())});
        search.waitForFinished();
        if (const QString found = QString::fromLatin1(search.readAllStandardOutput()).section('\n', 0, 0);
            !found.isEmpty())
            return found;
        QTest::qWait(100);
    }
    return {};
}

// The visible window of the process whose title has `name` in it; empty when there is none by the deadline.
QString windowNamed(const QProcess& process, const QString& name)
{
    for (const QDeadlineTimer deadline(kWindowTimeoutMs); !deadline.hasExpired(); QTest::qWait(100)) {
        QProcess search;
        search.start("xdotool", {"search", "--onlyvisible", "--pid", QString::number(process.processId()), "--name",
                                 QRegularExpression::escape(name)});
        search.waitForFinished();
        if (const QString found = QString::fromLatin1(search.readAllStandardOutput()).section('\n', 0, 0);
            !found.isEmpty())
            return found;
    }
    return {};
}

void clickAt(const QString& window, const QPoint& place)
{
    QProcess::execute("xdotool", {"windowactivate", "--sync", window, "mousemove", "--window", window,
                                  QString::number(place.x()), QString::number(place.y()), "click", "1"});
}

// A lock of the instance that the machine of this name runs.
bool holdsInstanceLock(const QString& host)
{
    for (QDirIterator entries(getUserDataFolder(), {"*.lock"}, QDir::Files); entries.hasNext();)
        if (contentOf(entries.next()).contains(host.toUtf8()))
            return true;
    return false;
}

} // namespace

// The program itself, started beside the test while the test holds the instance lock.
class SecondStartTest : public QObject
{
    Q_OBJECT

private slots:
    void aSecondStartKeepsTheLogsOfTheRunningInstance()
    {
        putFile(previousLogFilePath(), "the run before\n");
        putFile(logFilePath(), "the running instance\n");
        const InstanceLock running;
        QVERIFY(!running.isHeldByAnother());
        const SecondStartListener listening;

        QProcess second;
        second.start(QStringLiteral(KZ_PROGRAM), QStringList());
        QVERIFY(second.waitForFinished());
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);

        // Its own lines follow those of the running instance.
        QVERIFY2(contentOf(logFilePath()).startsWith("the running instance\n"), contentOf(logFilePath()));
        QVERIFY(contentOf(logFilePath()).contains("BRAVIK_KZ_STARTED_4"));
        QCOMPARE(contentOf(previousLogFilePath()), "the run before\n");
    }

    // A start whose environment names no runtime folder, or another one, finds the instance all the same, and an
    // instance that listens a moment late is waited for.
    void aStartFindsTheRunningInstance_data()
    {
        QTest::addColumn<bool>("runtimeFolder");
        QTest::addColumn<int>("listensAfterMs");
        QTest::newRow("a start without the session's runtime folder") << false << 0;
        QTest::newRow("an instance that listens a second late") << true << 1000;
    }
    void aStartFindsTheRunningInstance()
    {
        QFETCH(bool, runtimeFolder);
        QFETCH(int, listensAfterMs);
        const InstanceLock running;
        QVERIFY(!running.isHeldByAnother());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        if (!runtimeFolder)
            environment.remove("XDG_RUNTIME_DIR");
        QProcess second;
        second.setProcessEnvironment(environment);
        second.start(QStringLiteral(KZ_PROGRAM), {"/x/Coins.kz"});
        QVERIFY(second.waitForStarted());
        QTest::qWait(listensAfterMs);
        const SecondStartListener listening;
        QSignalSpy arrived(&listening, &SecondStartListener::argumentsArrived);

        QTRY_COMPARE_WITH_TIMEOUT(arrived.count(), 1, 2 * kListenerPatienceMs);
        QCOMPARE(arrived.first().first().toStringList().value(1), "/x/Coins.kz");
        QTRY_COMPARE(second.state(), QProcess::NotRunning);
        QCOMPARE(second.exitCode(), 0);
    }

    // The first start of a new user shows the agreement: a second start meanwhile is kept, and its file is opened
    // once the agreement is accepted.
    void aStartDuringTheAgreementIsKept()
    {
        TestCollection stamps;
        stamps.doc.docName = "Early Stamps";
        QVERIFY(stamps.save());
        QProcess first;
        first.start(QStringLiteral(KZ_PROGRAM), QStringList());
        const QString agreement = windowOf(first);
        QVERIFY2(!agreement.isEmpty(), "no agreement was shown");

        QProcess second;
        second.start(QStringLiteral(KZ_PROGRAM), {stamps.path()});
        QVERIFY(second.waitForFinished(2 * kListenerPatienceMs));
        QCOMPARE(second.exitCode(), 0);

        clickAt(agreement, kAcceptButton.center());
        QVERIFY2(!windowNamed(first, "CuratorixSuite - Early Stamps").isEmpty(), "the second start's file was lost");
        first.kill();
        QVERIFY(first.waitForFinished());
    }

    // The instance that held the lock ends while a start waits for it: the start runs in its place.
    void aStartThatOutlivesTheInstanceRunsInItsPlace()
    {
        auto running = std::make_unique<InstanceLock>();
        QProcess second;
        second.start(QStringLiteral(KZ_PROGRAM), QStringList());
        QVERIFY(second.waitForStarted());
        QTest::qWait(kListenerPatienceMs / 5);
        running.reset();
        QVERIFY2(!windowOf(second).isEmpty(), "it ended");
        QCOMPARE(InstanceLock().holderPid(), second.processId());
        QVERIFY(!contentOf(logFilePath()).contains("does not answer"));
        second.kill();
        QVERIFY(second.waitForFinished());
    }

    // The running instance holds its lock but takes nothing, as one that hangs: the start says so, and fails.
    void aStartThatIsNotAnsweredSaysSo()
    {
        const InstanceLock running;
        QProcess second;
        second.start(QStringLiteral(KZ_PROGRAM), {"/x/Coins.kz"});
        const QString box = windowOf(second);
        QVERIFY2(!box.isEmpty(), "it ended without a word");
        QProcess::execute("xdotool", {"windowactivate", "--sync", box, "key", "space"});
        QVERIFY(second.waitForFinished());
        QVERIFY(second.exitCode() != 0);
        QVERIFY(contentOf(logFilePath())
                    .contains("runs already on this computer (process " +
                              QByteArray::number(QCoreApplication::applicationPid()) + "), but it does not answer"));
    }

    // A home folder that two machines share: the instance of one neither stops the other's nor is handed its files.
    void anInstanceOnAnotherMachineDoesNotCount()
    {
        const InstanceLock running;
        const SecondStartListener listening;
        QSignalSpy arrived(&listening, &SecondStartListener::argumentsArrived);
        QProcess far;
        far.start("unshare", {"--uts", "sh", "-c", R"(hostname far-machine && exec "$0")", QStringLiteral(KZ_PROGRAM)});
        QVERIFY(far.waitForStarted());
        const QString window = windowOf(far);
        if (window.isEmpty() && far.exitCode() != 0 && far.readAllStandardError().contains("unshare"))
            QSKIP("No machine of another name can be made here: the test needs to be root");
        QVERIFY2(!window.isEmpty(), "it took this machine's instance for its own");
        QVERIFY(holdsInstanceLock("far-machine"));

        // Nor does it take this machine's second starts.
        QVERIFY(sendToRunningInstance({"p", "/x/Coins.kz"}));
        QTRY_COMPARE(arrived.count(), 1);
        far.kill();
        QVERIFY(far.waitForFinished());
    }
};

KZ_TEST_MAIN(SecondStartTest)
#include "SecondStartTest.moc"

#include "platform/Logging.h"
#include "platform/SingleInstance.h"
#include "platform/UserFolders.h"
#include "support/TestFiles.h"
#include "support/TestMain.h"

#include <QDeadlineTimer>
#include <QDirIterator>
#include <QProcess>

namespace {

constexpr int kWindowTimeoutMs = 60'000;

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
        QProcess far;
        far.start("unshare", {"--uts", "sh", "-c", R"(hostname far-machine && exec "$0")", QStringLiteral(KZ_PROGRAM)});
        QVERIFY(far.waitForStarted());
        const QString window = windowOf(far);
        if (window.isEmpty() && far.exitCode() != 0 && far.readAllStandardError().contains("unshare"))
            QSKIP("No machine of another name can be made here: the test needs to be root");
        QVERIFY2(!window.isEmpty(), "it took this machine's instance for its own");
        QVERIFY(holdsInstanceLock("far-machine"));
        far.kill();
        QVERIFY(far.waitForFinished());
    }
};

KZ_TEST_MAIN(SecondStartTest)
#include "SecondStartTest.moc"

#include "platform/Logging.h"
#include "platform/SingleInstance.h"
#include "platform/UserFolders.h"
#include "support/TestFiles.h"
#include "support/TestMain.h"

#include <QProcess>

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
};

KZ_TEST_MAIN(SecondStartTest)
#include "SecondStartTest.moc"

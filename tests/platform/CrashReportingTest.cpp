#include "platform/CrashHandler.h"
#include "platform/Logging.h"
#include "platform/ReportUpload.h"
#include "platform/UserFolders.h"
#include "support/Files.h"
#include "support/TestFiles.h"
#include "support/TestMain.h"
#include "support/Version.h"
#include "support/platform/TestHttpServer.h"

#include <QNetworkReply>

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

class CrashReportingTest : public QObject
{
    Q_OBJECT

    static void log(const QString& message, QtMsgType type = QtDebugMsg) { logMessageHandler(type, {}, message); }
    static QStringList dumps() { return QDir(getUserDataFolder()).entryList({"*.dmp"}); }
    static void install(const QString& url)
    {
        installCrashHandler(getUserDataFolder(), getAppVersion(), url, logFilePath());
    }

    // The signal that ends a child process which runs `crash`.
    static int signalOf(const std::function<void()>& crash)
    {
        const pid_t child = fork();
        if (child == 0) {
            const rlimit noCore{0, 0};
            setrlimit(RLIMIT_CORE, &noCore);
            crash();
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        return WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    }

private slots:
    void init()
    {
        saveLogsToFile();
        QVERIFY(removeFolderRecursively(getUserDataFolder()));
    }
    void cleanup() { removeCrashHandler(); }

    void logReachesTheFileOnRequestOnly()
    {
        log("é %1, not Save LOGS to file");
        QVERIFY(!QFile::exists(logFilePath()));
        log("Save LOGS to file", QtWarningMsg);
        const QString text = QString::fromUtf8(contentOf(logFilePath()));
        QCOMPARE(QString(text).replace(QRegularExpression(R"(\[\d\d/\d\d/\d{4} \d\d:\d\d:\d\d\])"), "[]"),
                 "[] {Debug} \t\t é %1, not Save LOGS to file\n[] {Warning} \t Save LOGS to file\n\n");

        rotateLogFile();
        rotateLogFile(); // without a log the copy stays
        QVERIFY(!QFile::exists(logFilePath()));
        QCOMPARE(contentOf(getUserDataFolder() + "KZLogFile.logcopy"), text.toUtf8());
    }

    void logKeepsItsLastThousandLines()
    {
        putFile(logFilePath(), "dropped\nkept\n" + QByteArray(997, '\n'));
        saveLogsToFile();
        QVERIFY(contentOf(logFilePath()).startsWith("kept\n"));
        QCOMPARE(contentOf(logFilePath()).count('\n'), 1000);
    }

    void fatalMessageIsSavedBeforeTheAbort()
    {
        QCOMPARE(signalOf([] {
                     std::signal(SIGABRT, SIG_DFL);
                     log("the end", QtFatalMsg);
                 }),
                 SIGABRT);
        QVERIFY(contentOf(logFilePath()).contains("{Fatal} \t\t the end"));
    }

    void crashLeavesDumpAndLog()
    {
        install({});
        QTRY_VERIFY(contentOf(logFilePath()).contains("Save LOGS to file"));
        log("last words"); // also waits until the uploader has let go of the log
        QCOMPARE(signalOf([] { std::raise(SIGSEGV); }), SIGSEGV);

        QVERIFY(contentOf(logFilePath()).contains("last words"));
        QCOMPARE(dumps().size(), 1);
        const QByteArray dump = contentOf(getUserDataFolder() + dumps().first());
        QVERIFY2(dump.contains("SIGSEGV") && dump.contains("CrashReportingTest"), dump);
    }

    void keepsOnlyTheNewestDumpThatCanBeSent()
    {
        const QDateTime now = QDateTime::currentDateTime();
        putFile(getUserDataFolder() + "a.dmp", "x", now.addDays(-2));
        putFile(getUserDataFolder() + "b.dmp", "x", now.addDays(-1));
        putFile(getUserDataFolder() + "huge.dmp", "x");
        QVERIFY(QFile::resize(getUserDataFolder() + "huge.dmp", 100 * 1024 * 1024 + 1));
        install({});
        removeCrashHandler();
        QCOMPARE(dumps(), QStringList{"b.dmp"});
    }

    void dumpIsDeletedOnlyOnceAccepted_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("left");
        QTest::newRow("accepted") << 200 << 0;
        QTest::newRow("refused") << 500 << 1;
    }
    void dumpIsDeletedOnlyOnceAccepted()
    {
        QFETCH(int, status);
        TestHttpServer server;
        server.respond = [status](auto&) { return TestHttpServer::Response{status, {}}; };
        putFile(getUserDataFolder() + "a1b2.dmp", "the stack");
        install(server.url("/reports/breakpad.php"));
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(logFilePath()), 30000);

        QCOMPARE(server.requests.size(), 1);
        const QByteArray form = server.requests.first().body;
        QVERIFY2(form.contains("name=\"ver\"\r\n\r\n459265") && form.contains("\"a1b2__70201__ ") &&
                     form.contains("the stack"),
                 form);
        QTEST(dumps().size(), "left");
    }

    void silentServerDoesNotHoldUpTheExit()
    {
        TestHttpServer server;
        server.respond = [](auto&) { return std::nullopt; };
        putFile(getUserDataFolder() + "a.dmp", "x");
        install(server.url());
        QTRY_COMPARE_WITH_TIMEOUT(server.requests.size(), 1, 30000);
        const QDeadlineTimer wellBeforeTheTimeout(20000);
        removeCrashHandler();
        QVERIFY(!wellBeforeTheTimeout.hasExpired());
        QCOMPARE(dumps().size(), 1);
    }

    void fileIsSentFromAnyThreadAndThenDeleted()
    {
        const QString path = getUserDataFolder() + "KZLogFile_.log";
        putFile(path, "log lines");
        QVERIFY(!sendFileToServer(path, {}, getAppVersion()));

        TestHttpServer server;
        std::thread([&, url = server.url()] { sendFileToServer(path, url, getAppVersion()); }).join();
        QTRY_VERIFY_WITH_TIMEOUT(folderEntries(getUserDataFolder()).isEmpty(), 30000);
        QCOMPARE(server.requests.size(), 1);
        const QString form = server.requests.first().body;
        QVERIFY(form.contains("name=\"type\"\r\n\r\nwin") && form.contains("log lines"));
        QVERIFY(form.contains(QRegularExpression(R"(/70201__KZLogFile__\d\d_\d\d_\d{4} \d\d-\d\d-\d\d\.log)")));
    }
};

KZ_TEST_MAIN(CrashReportingTest)
#include "CrashReportingTest.moc"

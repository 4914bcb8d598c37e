#include "platform/Logging.h"
#include "platform/SingleInstance.h"
#include "platform/UserFolders.h"
#include "settings/AppSettings.h"
#include "support/TestFiles.h"
#include "support/TestMain.h"
#include "support/database/TestCollection.h"
#include "support/platform/SecondStarts.h"

#include <QDeadlineTimer>
#include <QDirIterator>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>

#include <optional>

#include <sched.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

constexpr int kWindowTimeoutMs = 60'000;
// How long a start tries to reach an instance that has only just started.
constexpr int kListenerPatienceMs = 5000;
// Where the agreement has its Accept button.
constexpr QRect kAcceptButton(110, 370, 80, 20);
// Where the preferences, which a new user sees first, have their Ok button.
constexpr QPoint kPreferencesOk(114, 519);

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
        search.start("xdotool", {"search", "--all", "--onlyvisible", "--pid", QString::number(process.processId()),
                                 "--name", '^' + QRegularExpression::escape(name) + '$'});
        search.waitForFinished();
        if (const QString found = QString::fromLatin1(search.readAllStandardOutput()).section('\n', 0, 0);
            !found.isEmpty())
            return found;
    }
    return {};
}

// A visible window of the process other than `besides`; empty when none comes by the deadline.
QString windowBesides(const QProcess& process, const QString& besides)
{
    for (const QDeadlineTimer deadline(kWindowTimeoutMs); !deadline.hasExpired(); QTest::qWait(100)) {
        QProcess search;
        search.start("xdotool", {"search", "--all", "--onlyvisible", "--pid", QString::number(process.processId())});
        search.waitForFinished();
        for (const QString& found : QString::fromLatin1(search.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts))
            if (found != besides)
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

// A socket that a process made and no longer listens on, as one that hangs or has closed it leaves.
bool bindWithoutListening(const QString& path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    if (name.size() >= int(sizeof(address.sun_path)))
        return false;
    std::copy(name.begin(), name.end(), address.sun_path);
    const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    QDir().mkpath(QFileInfo(path).path());
    const bool bound = ::bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
    ::close(socket);
    return bound;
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

    // The first start of a new user shows the agreement: the starts meanwhile are kept, in their order. Once the
    // agreement is accepted the last one's file is open, and the earlier one's is on the list of known collections.
    void startsDuringTheAgreementAreKept()
    {
        TestCollection stamps;
        stamps.doc.docName = "Early Stamps";
        QVERIFY(stamps.save());
        TestCollection coins;
        coins.doc.docName = "Later Coins";
        QVERIFY(coins.save());
        QProcess first;
        first.start(QStringLiteral(KZ_PROGRAM), QStringList());
        const QString agreement = windowOf(first);
        QVERIFY2(!agreement.isEmpty(), "no agreement was shown");

        for (const QString& file : {stamps.path(), coins.path()}) {
            QProcess second;
            second.start(QStringLiteral(KZ_PROGRAM), {file});
            QVERIFY(second.waitForFinished(2 * kListenerPatienceMs));
            QCOMPARE(second.exitCode(), 0);
        }

        clickAt(agreement, kAcceptButton.center());
        const QString preferences = windowNamed(first, "Preferences");
        QVERIFY2(!preferences.isEmpty(), "a new user's preferences were not shown");
        QProcess geometry;
        geometry.start("xdotool", {"getwindowgeometry", "--shell", preferences});
        QVERIFY(geometry.waitForFinished());
        const QString shell = QString::fromLatin1(geometry.readAllStandardOutput());
        const QPoint ok = QPoint(shell.section("X=", 1).section('\n', 0, 0).toInt(),
                                 shell.section("Y=", 1).section('\n', 0, 0).toInt()) +
                          kPreferencesOk;
        QProcess::execute("xdotool", {"mousemove", QString::number(ok.x()), QString::number(ok.y()), "click", "1"});
        QVERIFY2(!windowNamed(first, "CuratorixSuite - Later Coins").isEmpty(), "the last start's file was lost");
        const auto known = [] {
            CAppSettings settings;
            settings.loadSettings();
            return settings.knownDatabases;
        };
        QTRY_VERIFY2(known().contains(coins.path()), qPrintable(known().join(", ")));
        QVERIFY2(known().contains(stamps.path()), qPrintable(known().join(", ")));
        first.kill();
        QVERIFY(first.waitForFinished());
    }

    // A start while a window of the running program is open is kept, and says nothing false: its file opens once the
    // window is closed.
    void aStartWhileAWindowIsOpenOpensItsFileOnceItIsClosed()
    {
        CAppSettings settings;
        QVERIFY(settings.saveSettings()); // not a first run
        TestCollection coins;
        coins.doc.docName = "Open Coins";
        QVERIFY(coins.save());
        TestCollection stamps;
        stamps.doc.docName = "Later Stamps";
        QVERIFY(stamps.save());
        QProcess first;
        first.start(QStringLiteral(KZ_PROGRAM), {coins.path()});
        const QString main = windowNamed(first, "CuratorixSuite - Open Coins");
        QVERIFY2(!main.isEmpty(), "the start file did not open");
        const auto end = qScopeGuard([&first] {
            first.kill();
            first.waitForFinished();
        });

        QProcess::execute("xdotool", {"windowactivate", "--sync", main, "key", "ctrl+n"}); // a new item's window
        const QString entry = windowBesides(first, main);
        QVERIFY2(!entry.isEmpty(), "no window for a new item");
        QProcess second;
        second.start(QStringLiteral(KZ_PROGRAM), {stamps.path()});
        QVERIFY(second.waitForFinished(2 * kListenerPatienceMs));
        QCOMPARE(second.exitCode(), 0);
        QTest::qWait(500);
        QVERIFY(!windowNamed(first, "CuratorixSuite - Open Coins").isEmpty());

        QProcess::execute("xdotool", {"windowactivate", "--sync", entry, "key", "alt+F4"});
        QVERIFY2(!windowNamed(first, "CuratorixSuite - Later Stamps").isEmpty(), "the second start's file was lost");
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

    // The running instance holds its lock but takes nothing: the start says so, and fails. Only one whose socket has
    // stopped answering is worth ending; one that could listen nowhere may be well, with unsaved work.
    void aStartThatIsNotAnsweredSaysSo_data()
    {
        QTest::addColumn<bool>("listened");
        QTest::newRow("a socket that stopped answering") << true;
        QTest::newRow("no socket could be made") << false;
    }
    void aStartThatIsNotAnsweredSaysSo()
    {
        QFETCH(bool, listened);
        const InstanceLock running;
        const QStringList places = instanceChannelNames();
        const auto cleanUp = qScopeGuard([&places] {
            for (const QString& place : places)
                QFile::remove(place) || QDir().rmdir(place);
        });
        std::optional<SecondStartListener> refused;
        if (listened) {
            QFile::remove(places.first()); // left by the program that the test before killed
            QVERIFY(bindWithoutListening(places.first()));
        } else {
            for (const QString& place : places)
                QVERIFY(QDir().mkpath(place)); // a folder in the socket's place, where a file system takes no sockets
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Second starts cannot be heard at "));
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Second starts cannot be heard at "));
            QTest::ignoreMessage(QtWarningMsg,
                                 "Second starts cannot reach this instance: they will say so, and leave it running");
            QVERIFY(!refused.emplace().isListening());
        }

        const qsizetype logBefore = contentOf(logFilePath()).size();
        QProcess second;
        second.start(QStringLiteral(KZ_PROGRAM), {"/x/Coins.kz"});
        const QString box = windowOf(second);
        QVERIFY2(!box.isEmpty(), "it ended without a word");
        QProcess::execute("xdotool", {"windowactivate", "--sync", box, "key", "space"});
        QVERIFY(second.waitForFinished());
        QVERIFY(second.exitCode() != 0);
        const QByteArray log = contentOf(logFilePath()).mid(logBefore);
        const QByteArray pid = QByteArray::number(QCoreApplication::applicationPid());
        QVERIFY2(log.contains("runs already on this computer (process " + pid +
                              (listened ? "), but it does not answer" : "), but it cannot be reached")),
                 log);
        QCOMPARE(log.contains("end that process"), listened);
    }

    // A home too deep for a socket's name beside the lock, and the short folder under /tmp taken first by another
    // user: the program says so as it starts, and a second start at once, with the cause, and advises no restart.
    // Seen through a file system mounted there for the programs of this test alone.
    void aSocketFolderOfAnotherUserIsTold()
    {
        const QByteArray data = qgetenv("XDG_DATA_HOME");
        const auto restoreData = qScopeGuard([&data] { qputenv("XDG_DATA_HOME", data); });
        qputenv("XDG_DATA_HOME", data + '/' + QByteArray(100, 'd'));
        QCOMPARE(instanceChannelNames().size(), 1);
        const QString shortFolder = QFileInfo(instanceChannelNames().first()).path();
        QDir().mkpath(shortFolder);
        if (::unshare(CLONE_NEWNS) != 0 || ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("none", QFile::encodeName(shortFolder).constData(), "tmpfs", 0, "mode=0700,uid=4321") != 0)
            QSKIP("No file system can be mounted here: the test needs to be root");
        const auto unmount = qScopeGuard([&] { ::umount(QFile::encodeName(shortFolder).constData()); });
        CAppSettings settings;
        QVERIFY(settings.saveSettings()); // not a first run

        QProcess first;
        first.start(QStringLiteral(KZ_PROGRAM), QStringList());
        const auto end = qScopeGuard([&first] {
            first.kill();
            first.waitForFinished();
        });
        const QString told = windowNamed(first, "Warning");
        QVERIFY2(!told.isEmpty(), "the program did not say that files from outside cannot reach it");
        QProcess::execute("xdotool", {"windowactivate", "--sync", told, "key", "space"});

        const qsizetype logBefore = contentOf(logFilePath()).size();
        QDeadlineTimer soon(kListenerPatienceMs - 1000); // its lock is young: an unknown cause would be waited for
        QProcess second;
        second.start(QStringLiteral(KZ_PROGRAM), {"/x/Coins.kz"});
        const QString box = windowNamed(second, "Error");
        QVERIFY2(!box.isEmpty(), "the second start said nothing");
        QVERIFY2(!soon.hasExpired(), "the second start waited for a program that cannot listen");
        QProcess::execute("xdotool", {"windowactivate", "--sync", box, "key", "space"});
        QVERIFY(second.waitForFinished());
        QVERIFY(second.exitCode() != 0);
        const QByteArray log = contentOf(logFilePath()).mid(logBefore);
        QVERIFY2(log.contains("but it cannot be reached from another start"), log);
        QVERIFY2(log.contains(QFile::encodeName(shortFolder) + " belongs to another user."), log);
        QVERIFY2(log.contains("Open the file from its window.") && !log.contains("close it and start"), log);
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
        QCOMPARE(startAgain({"p", "/x/Coins.kz"}), RunningInstance::TookArguments);
        QTRY_COMPARE(arrived.count(), 1);
        far.kill();
        QVERIFY(far.waitForFinished());
    }
};

KZ_TEST_MAIN(SecondStartTest)
#include "SecondStartTest.moc"

#include "dialogs/DesktopHandOff.h"
#include "support/Descriptors.h"
#include "support/OpenedUrls.h"
#include "support/TestMain.h"
#include "support/dialogs/BoxAnswers.h"
#include "support/settings/TestSettings.h"

#include <QElapsedTimer>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QUrl>

#include <memory>

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Long enough for an opener that has to start a program, short enough that a real refusal comes first.
constexpr int kHandOverMs = 3000;
constexpr int kQuickReturnMs = 500;

// Notes that the opener has ended, so that a test knows when no further word can come.
constexpr const char* kEnded = "touch \"$(dirname \"$0\")/ended\"\n";

} // namespace

class DesktopHandOffTest : public QObject
{
    Q_OBJECT

    enum Desktop { TakesIt, HasNoProgram, ProgramFails, FailsAfterASecond, FailsAfterHandingOver, KeepsRunning };

    static std::unique_ptr<DesktopOpener> make(Desktop desktop)
    {
        switch (desktop) {
        case TakesIt:
            return std::make_unique<OpenedUrls>();
        case HasNoProgram:
            return std::make_unique<RefusingDesktop>(RefusingDesktop::NoProgram);
        case ProgramFails:
            return std::make_unique<RefusingDesktop>(RefusingDesktop::ProgramFails);
        case FailsAfterASecond:
            return std::make_unique<DesktopOpener>(QByteArray("sleep 1\n") + kEnded + "exit 4\n");
        case FailsAfterHandingOver:
            return std::make_unique<DesktopOpener>(QByteArray("sleep 4\n") + kEnded + "exit 4\n");
        case KeepsRunning:
            return std::make_unique<DesktopOpener>("touch \"$(dirname \"$0\")/started\"\nsleep 8\n");
        }
        return {};
    }

    TestSettings m_settings;
    QTemporaryDir m_folder;

private slots:
    // What the desktop's opener says decides, not that it started; and the command does not wait for it.
    void theUserLearnsWhatTheDesktopCouldNotOpen_data()
    {
        QTest::addColumn<int>("desktop");
        QTest::addColumn<QString>("address"); // a name in the folder, or an address
        QTest::addColumn<QString>("message"); // the path is added; none when it was handed over

        QTest::newRow("a file of a type that no program takes") << int(HasNoProgram) << "report.kzx"
                                                                << "No program could open this file:";
        QTest::newRow("an address without a browser") << int(HasNoProgram) << "https://maker.test/quick-start"
                                                      << "No program could open this address:";
        QTest::newRow("a mail without a mail program") << int(HasNoProgram) << "mailto:help@maker.test"
                                                       << "No e-mail program could write to this address:";
        QTest::newRow("a program that fails on the file") << int(ProgramFails) << "report.kzx"
                                                          << "No program could open this file:";
        QTest::newRow("a program that fails on the folder") << int(ProgramFails) << ""
                                                            << "No program could open this folder:";
        QTest::newRow("an opener that fails after a second, as one that looked for a program")
            << int(FailsAfterASecond) << "report.kzx"
            << "No program could open this file:";
        QTest::newRow("a text without a scheme, which the opener would take for an option")
            << int(TakesIt) << "--version"
            << "No program could open this address:";
        QTest::newRow("a file that the desktop takes") << int(TakesIt) << "report.kzx"
                                                       << "";
        QTest::newRow("an opener that stays with its program") << int(KeepsRunning) << "report.kzx"
                                                               << "";
    }
    void theUserLearnsWhatTheDesktopCouldNotOpen()
    {
        QFETCH(int, desktop);
        QFETCH(QString, address);
        QFETCH(QString, message);
        const bool local = !address.contains(':') && !address.startsWith('-');
        const QString path = m_folder.filePath(address);
        if (local && !address.isEmpty())
            QVERIFY(QFile(path).open(QIODevice::WriteOnly));
        const QUrl url = local ? QUrl::fromLocalFile(address.isEmpty() ? m_folder.path() : path) : QUrl(address);
        const std::unique_ptr<DesktopOpener> opener = make(Desktop(desktop));

        DialogDriver driver;
        const QString shown =
            local ? (address.isEmpty() ? m_folder.path() : path) : (url.scheme() == "mailto" ? url.path() : address);
        if (!message.isEmpty())
            driver.expect(answerBox("Ok", message + '\n' + shown));
        QElapsedTimer clock;
        clock.start();
        openOnDesktop(url, &m_settings, nullptr);
        if (url.isValid() && !url.scheme().isEmpty())
            QVERIFY2(clock.elapsed() < kQuickReturnMs, "the command waits for the opener");
        QTRY_VERIFY_WITH_TIMEOUT(driver.isDone(), 2 * kHandOverMs);
        if (desktop == TakesIt) {
            const QStringList expected =
                message.isEmpty() ? QStringList{url.toString(QUrl::FullyEncoded)} : QStringList();
            QTRY_COMPARE(static_cast<OpenedUrls*>(opener.get())->urls(), expected);
        }
        if (desktop == KeepsRunning) // its folder must not go before it has started
            QTRY_VERIFY(QFile::exists(opener->pathOf("started")));
    }

    // One that fails once it has had its time has started a program, which may have failed on its own; it is
    // neither told nor ended. Nor is a window that has closed meanwhile told anything.
    void anOpenerThatHasHadItsTimeIsLetGo_data()
    {
        QTest::addColumn<int>("desktop");
        QTest::addColumn<bool>("closeTheWindow");
        QTest::newRow("it fails after handing over") << int(FailsAfterHandingOver) << false;
        QTest::newRow("it fails in time, but the window has closed") << int(FailsAfterASecond) << true;
    }
    void anOpenerThatHasHadItsTimeIsLetGo()
    {
        QFETCH(int, desktop);
        QFETCH(bool, closeTheWindow);
        const std::unique_ptr<DesktopOpener> opener = make(Desktop(desktop));
        auto window = std::make_unique<QWidget>();
        DialogDriver driver; // fails on any message
        if (!closeTheWindow) // the program that it started may have failed: only the log has it
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression("^The desktop's opener ended with 4 on .* once it had "
                                                    "handed it over$"));
        openOnDesktop(QUrl::fromLocalFile(m_folder.path()), &m_settings, window.get());
        if (closeTheWindow)
            window.reset();
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(opener->pathOf("ended")), 3 * kHandOverMs);
        QTest::qWait(200); // for the word that must not come
        QVERIFY(driver.isDone());
    }

    // A file that a command has just written is named as written, before the desktop's refusal to show it.
    void aWrittenFileThatNoProgramShowsIsNamedAsWritten()
    {
        const QString path = m_folder.filePath("Coins.pdf");
        QVERIFY(QFile(path).open(QIODevice::WriteOnly));
        const RefusingDesktop desktop(RefusingDesktop::NoProgram);
        DialogDriver driver;
        driver.expect(answerBox("Ok", "The PDF was written:\n" + path + "\nNo program could open this file."));
        openWrittenFile(path, "The PDF was written:", &m_settings, nullptr);
        QTRY_VERIFY_WITH_TIMEOUT(driver.isDone(), 2 * kHandOverMs);
    }

    // What is handed over keeps only its three standard descriptors of the program's: not a socket or a file that
    // the program holds open without closing it on exec, as the web engine's are.
    void theOpenerInheritsOnlyTheStandardDescriptors()
    {
        const HeldDescriptors held;
        QVERIFY(held.areHeld());
        // ls lists its own descriptor of the folder that it reads as well; the shell's own close as it runs ls in its
        // place. The list takes its name once it is whole.
        const DesktopOpener opener("cd \"$(dirname \"$0\")\" && (exec ls -l /proc/self/fd) >descriptors.part && "
                                   "mv descriptors.part descriptors\n");
        openOnDesktop(QUrl("https://maker.test/"), &m_settings, nullptr);
        QFile listed(opener.pathOf("descriptors"));
        QTRY_VERIFY(listed.exists());
        QVERIFY(listed.open(QIODevice::ReadOnly));
        const QStringList inherited = inheritedOf(listed.readAll());
        QVERIFY2(inherited.isEmpty(), qPrintable(inherited.join(", ")));
    }

    // As openers that stay in the background do: the program that the opener starts outlives it, and its first
    // warnings come once the opener has ended.
    void whatTheOpenerLeavesRunningLives()
    {
        const DesktopOpener opener("dir=$(dirname \"$0\")\n"
                                   "(sleep 1; echo 'a warning' >&2 && echo 'a line' && touch \"$dir/lived\") &\n"
                                   "exit 0\n");
        openOnDesktop(QUrl("https://maker.test/"), &m_settings, nullptr);
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(opener.pathOf("lived")), 2 * kHandOverMs);
    }

    // The addresses of a look-up are handed over in their order, each once the one before has been taken; the
    // first refusal is told once and ends it.
    void aListEndsAtItsFirstRefusal()
    {
        const DesktopOpener opener("dir=$(dirname \"$0\")\n"
                                   "printf '%s\\n' \"$1\" >>\"$dir/handed-over\"\n"
                                   "case \"$1\" in *refused*) exit 3;; esac\n");
        DialogDriver driver;
        driver.expect(answerBox("Ok", "No program could open this address:\nhttps://b.test/refused"));
        openOnDesktop(QList<QUrl>{QUrl("https://a.test/"), QUrl("https://b.test/refused"), QUrl("https://c.test/")},
                      &m_settings, nullptr);
        QTRY_VERIFY(driver.isDone());
        QFile log(opener.pathOf("handed-over"));
        QVERIFY(log.open(QIODevice::ReadOnly));
        QCOMPARE(log.readAll(), "https://a.test/\nhttps://b.test/refused\n");
    }
};

KZ_TEST_MAIN(DesktopHandOffTest)
#include "DesktopHandOffTest.moc"

#include "dialogs/DesktopHandOff.h"
#include "support/OpenedUrls.h"
#include "support/TestMain.h"
#include "support/dialogs/BoxAnswers.h"
#include "support/settings/TestSettings.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QUrl>

#include <memory>

class DesktopHandOffTest : public QObject
{
    Q_OBJECT

    enum Desktop { TakesIt, HasNoProgram, ProgramFails, KeepsRunning };

    static std::unique_ptr<DesktopOpener> make(Desktop desktop)
    {
        switch (desktop) {
        case TakesIt:
            return std::make_unique<OpenedUrls>();
        case HasNoProgram:
            return std::make_unique<RefusingDesktop>(RefusingDesktop::NoProgram);
        case ProgramFails:
            return std::make_unique<RefusingDesktop>(RefusingDesktop::ProgramFails);
        case KeepsRunning:
            return std::make_unique<DesktopOpener>("sleep 8\n");
        }
        return {};
    }

    TestSettings m_settings;
    QTemporaryDir m_folder;

private slots:
    // What the desktop's opener says decides, not that it started.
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
        QCOMPARE(openOnDesktop(url, &m_settings, nullptr), message.isEmpty());
        QVERIFY(driver.isDone());
        QVERIFY2(clock.elapsed() < 6000, "an opener that keeps running is not waited for");
        if (desktop == TakesIt) {
            const QStringList expected =
                message.isEmpty() ? QStringList{url.toString(QUrl::FullyEncoded)} : QStringList();
            QCOMPARE(static_cast<OpenedUrls*>(opener.get())->urls(), expected);
        }
    }
};

KZ_TEST_MAIN(DesktopHandOffTest)
#include "DesktopHandOffTest.moc"

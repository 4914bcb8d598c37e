#include "dialogs/MessageBoxes.h"
#include "dialogs/InfoDlg.h"
#include "platform/AtomicFile.h"
#include "support/OpenedUrls.h"
#include "support/TestMain.h"
#include "support/dialogs/BoxAnswers.h"
#include "support/settings/TestSettings.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QTextBlock>

#include <cerrno>

class MessageBoxesTest : public QObject
{
    Q_OBJECT

    TestSettings m_settings;

    // Clicks the buttons in turn. With none that closes it, the driver closes the window.
    static DialogDriver::Step clicks(const QStringList& buttons)
    {
        return [buttons](QWidget* box) {
            for (const QString& button : buttons)
                clickButton(box, button);
        };
    }

private slots:
    // A read-only medium is no matter of permission: no right that the user could be given would help.
    void aFailedWriteIsWordedByItsCause_data()
    {
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("text");
        const QString path = "/media/card/coins.csv";
        QTest::newRow("a full disk") << ENOSPC << "There is not enough free space on the disk for " + path + ".";
        QTest::newRow("a read-only file system")
            << EROFS << path + " lies on a read-only file system, where nothing can be written.";
        QTest::newRow("no permission") << EACCES << "There is no permission to write " + path + ".";
        QTest::newRow("any other cause in the system's words")
            << EIO << path + " could not be written.\n" + qt_error_string(EIO);
        QTest::newRow("a read, not a write") << -ELOOP << path + " could not be read.\n" + qt_error_string(ELOOP);
        QTest::newRow("a read without room to write")
            << -ENOSPC << path + " could not be read.\n" + qt_error_string(ENOSPC);
    }
    void aFailedWriteIsWordedByItsCause()
    {
        QFETCH(int, error); // negative for a read
        QFETCH(QString, text);
        const FileFailure failure{"/media/card/coins.csv", qt_error_string(std::abs(error)), std::abs(error),
                                  error < 0};
        QCOMPARE(fileFailureText(failure), text);
    }

    void longWordsWrapInsideTheBox_data()
    {
        QTest::addColumn<double>("scale");
        QTest::addColumn<QString>("text");
        const QString path = "Could not write /home/someone/Documents/Bravik CuratorixSuite Docs/Backup/"
                             "A_very_long_collection_name_without_any_spaces_2026-12-28.kz.zip";
        QTest::newRow("a path at Normal") << 1.0 << path;
        QTest::newRow("a path at Big") << 2.0 << path;
        QTest::newRow("a word with no separator") << 1.0 << "Name: " + QString(80, 'W');
        QTest::newRow("letters outside the basic plane") << 1.0 << QString::fromUtf8("\xF0\x9F\x93\x9A").repeated(40);
    }
    void longWordsWrapInsideTheBox()
    {
        QFETCH(double, scale);
        QFETCH(QString, text);
        m_settings.textScale = scale;
        DialogDriver driver;
        driver.expect([&text](QWidget* box) {
            const QLabel* label = box->findChild<CInfoDlg*>()->textLabel;
            QVERIFY(label->minimumSizeHint().width() <= label->contentsRect().width());
            QCOMPARE(boxText(box), text);
            clickButton(box, "Ok");
        });
        showInfoMessage("T", text, &m_settings, nullptr);
        m_settings.textScale = 1;
    }

    // A list of what was left out, and its cause below it: the cause stays in view, the whole list is reached by
    // scrolling with the keys, "Copy" copies all of it, and the box stays on a screen 768 pixels high.
    void aLongListIsReachedWholeAndCopied_data()
    {
        QTest::addColumn<double>("scale");
        QTest::addColumn<int>("count");
        QTest::newRow("3 pictures at Big") << 2.0 << 3;
        QTest::newRow("25 pictures at Normal") << 1.0 << 25;
        QTest::newRow("340 records at Normal") << 1.0 << 340;
        QTest::newRow("340 records at Big") << 2.0 << 340;
    }
    void aLongListIsReachedWholeAndCopied()
    {
        QFETCH(double, scale);
        QFETCH(int, count);
        QStringList paths;
        for (int i = 1; i <= count; ++i)
            paths.append(
                QString("/media/someone/USB stick/Exports/My Wine Cellar/img%1.jpg").arg(i, 8, 16, QChar('0')));
        const QString cause = "They could not be copied: No space left on device";
        const ListMessage message = fileList("The file was written, but without these pictures:", paths, cause);
        QCOMPARE(message.text(),
                 "The file was written, but without these pictures:\n" + paths.join('\n') + '\n' + cause);

        m_settings.textScale = scale;
        QGuiApplication::clipboard()->clear();
        DialogDriver driver;
        driver.expect([&](QWidget* box) {
            const CInfoDlg* panel = box->findChild<CInfoDlg*>();
            auto* list = box->findChild<QPlainTextEdit*>();
            const auto* footer = box->findChild<QLabel*>("footer");
            QVERIFY(list && footer);
            QCOMPARE(footer->text(), cause);
            QVERIFY(footer->heightForWidth(footer->width()) <= footer->height());
            QVERIFY(list->geometry().bottom() < footer->y() && footer->geometry().bottom() < panel->okButton->y());
            QVERIFY(box->screen()->availableGeometry().contains(box->frameGeometry()));

            QVERIFY(list->hasFocus());
            QTest::keyClick(list, Qt::Key_End, Qt::ControlModifier);
            QVERIFY(list->viewport()->rect().contains(list->cursorRect()));
            QCOMPARE(list->textCursor().block().text(), QDir::toNativeSeparators(paths.last()));

            clickButton(box, "Copy");
            QVERIFY(box->isVisible());
            QCOMPARE(QGuiApplication::clipboard()->text(), message.text());
            clickButton(box, "Ok");
        });
        QCOMPARE(showListMessage("Warning", message, &m_settings, nullptr), int(CInfoDlg::Accepted));
        m_settings.textScale = 1;
        QVERIFY(driver.isDone());
    }

    // Taller than any screen: it scrolls, and the box stays on the screen.
    void aTextTallerThanTheScreenScrolls()
    {
        m_settings.textScale = 2;
        DialogDriver driver;
        driver.expect([&](QWidget* box) {
            const auto* area = box->findChild<QScrollArea*>();
            QVERIFY(area);
            QVERIFY(area->widget() == box->findChild<CInfoDlg*>()->textLabel);
            QVERIFY(area->verticalScrollBar()->maximum() > 0);
            QVERIFY(box->screen()->availableGeometry().contains(box->frameGeometry()));
            clickButton(box, "Ok");
        });
        QStringList lines;
        for (int i = 0; i < 80; ++i)
            lines.append(QString("Line %1 of a text that no list shortened").arg(i));
        showInfoMessage("Warning", lines.join('\n'), &m_settings, nullptr);
        m_settings.textScale = 1;
        QVERIFY(driver.isDone());
    }

    void theCheckBoxGrowsWithTheText()
    {
        m_settings.textScale = 2;
        DialogDriver driver;
        driver.expect([](QWidget* box) {
            auto* check = box->findChild<QCheckBox*>();
            QStyleOptionButton option;
            option.initFrom(check);
            QCOMPARE(check->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, check).width(), 28);
            clickButton(box, "Close");
        });
        (void)askCopyOrShortcut("T", "text", &m_settings, nullptr);
        m_settings.textScale = 1;
    }

    void buttonsGiveTheirCodes_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<int>("code");
        const auto row = [](const char* box, const QStringList& buttons, int code) {
            QTest::addRow("%s: %s", box, qPrintable(buttons.join(", "))) << box << buttons << code;
        };
        row("info", {"Ok"}, 0);
        row("question", {"Yes"}, 0);
        row("question", {"No"}, -1);
        row("question", {}, -2);
        row("buttons", {"Cancel"}, -1);
        row("picture", {"Ok"}, -1);
        row("print", {"Selected"}, 0);
        row("print", {"Visible"}, -1);
        row("print", {}, -2);
        row("copy", {"Shortcut"}, 0);
        row("copy", {"Do not ask me again", "Copy"}, 101);
        row("copy", {"Do not ask me again", "Close"}, -1);
        row("update", {"Update Now"}, 1);
        row("update", {"Manual Download"}, 0);
    }
    void buttonsGiveTheirCodes()
    {
        QFETCH(QString, box);
        QFETCH(QStringList, buttons);
        CAppSettings* settings = &m_settings;
        const QMap<QString, std::function<int()>> boxes{
            {"info", [=] { return showInfoMessage("T", "text", settings, nullptr); }},
            {"question", [=] { return askYesNoQuestion("T", "text", settings, nullptr); }},
            {"buttons", [=] { return askWithButtons("T", "text", "Go", settings, nullptr); }},
            {"picture", [=] { return showPictureMessage("T", "text", "Go", settings, "none.png", nullptr); }},
            {"print", [=] { return askPrintItemsScope(settings, nullptr); }},
            {"copy", [=] { return askCopyOrShortcut("T", "text", settings, nullptr); }},
            {"update", [=] { return showUpdateAvailable("T", "text", settings, nullptr); }}};
        DialogDriver driver;
        driver.expect(clicks(buttons));
        QTEST(boxes[box](), "code");
    }

    void keysNeverCloseABox()
    {
        DialogDriver driver;
        driver.expect([](QWidget* box) {
            for (QWidget* control : box->findChildren<QWidget*>()) {
                control->setFocus();
                for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape})
                    QTest::keyClick(control, key);
            }
            QVERIFY(box->isVisible());
        });
        QString name = "kept";
        QCOMPARE(askFilterName(&m_settings, name, nullptr), -1);
    }

    void dontAskAgainIsWrittenBackWhateverTheAnswer()
    {
        DialogDriver driver;
        driver.expect(clicks({"Do not ask me again", "No"}));
        bool dontAsk = false;
        QCOMPARE(askYesNoQuestion("T", "text", &m_settings, nullptr, &dontAsk), -1);
        QVERIFY(dontAsk);
    }

    void inputIsTakenOnlyWhenConfirmed()
    {
        DialogDriver driver;
        driver.expect(fillBox({"lost"}, "Cancel")).expect(fillBox({"Märchen"})).expect(fillBox({""}));
        QString name = "old";
        QCOMPARE(askNewName(&m_settings, name, nullptr), -1);
        QCOMPARE(name, "old");
        QCOMPARE(askNewName(&m_settings, name, nullptr), 0);
        QCOMPARE(name, "Märchen");
        QCOMPARE(askNewName(&m_settings, name, nullptr), 101);

        driver.expect(fillBox({"/backups/"}, "Yes"));
        QCOMPARE(askBackupFolder("T", &m_settings, nullptr), 0);
        QCOMPARE(m_settings.backupFolder, "/backups/");
    }

    void aChosenBackupFolderGetsItsSlashAndACancelledChoiceChangesNothing()
    {
        const QTemporaryDir chosen;
        m_settings.backupFolder = "/kept/";
        DialogDriver driver;
        driver
            .expect([&chosen](QWidget* box) {
                const QLineEdit* edit = box->findChild<QLineEdit*>();
                clickButton(box, "...");
                QCOMPARE(edit->text(), "/kept/");
                clickButton(box, "...");
                QCOMPARE(edit->text(), chosen.path() + '/');
                clickButton(box, "Yes");
            })
            .expect([](QWidget* chooser) { qobject_cast<QDialog*>(chooser)->reject(); })
            .expect(typeFileName(chosen.path()));
        QCOMPARE(askBackupFolder("T", &m_settings, nullptr), 0);
        QCOMPARE(m_settings.backupFolder, chosen.path() + '/');
    }

    void passwordsAreHiddenAndCanBeTypedAtOnce()
    {
        DialogDriver driver;
        driver.expect([](QWidget* box) {
            auto* edit = qobject_cast<QLineEdit*>(box->focusWidget());
            QVERIFY(edit && edit->echoMode() == QLineEdit::Password);
            QTest::keyClicks(edit, "first");
            clickButton(box, "Ok");
        });
        QString old, fresh, repeated;
        QCOMPARE(askPassword(&m_settings, old, nullptr), 0);
        QCOMPARE(old, "first");

        driver.expect(fillBox({"a", "b", "b"}));
        QCOMPARE(askChangePassword(&m_settings, old, fresh, repeated, nullptr, [](const QString&) { return true; }), 0);
        QCOMPARE(old + fresh + repeated, "abb");
    }

    // A password is typed blind: the box keeps what was typed for the next try, and Enter sends it off as "Ok" does.
    void aRefusedPasswordKeepsTheBoxOpenWithItsFields_data()
    {
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QString>("refusal"); // empty when the box closes
        QTest::addColumn<int>("refused");     // the edit that has the focus after the refusal
        QTest::newRow("repetition differs") << QStringList{"old", "two", "too"} << "didn't match confirmation!" << 2;
        QTest::newRow("both wrong") << QStringList{"bad", "two", "too"} << "didn't match confirmation!" << 2;
        QTest::newRow("wrong old password") << QStringList{"bad", "two", "two"} << "Wrong old password!" << 0;
        QTest::newRow("all right") << QStringList{"old", "two", "two"} << "" << -1;
    }
    void aRefusedPasswordKeepsTheBoxOpenWithItsFields()
    {
        QFETCH(QStringList, typed);
        QFETCH(QString, refusal);
        QFETCH(int, refused);
        DialogDriver driver;
        driver.expect([&](QWidget* box) {
            const QList<QLineEdit*> edits = box->findChildren<QLineEdit*>();
            QCOMPARE(edits.size(), 3);
            for (int edit = 0; edit < 3; ++edit)
                QTest::keyClicks(edits[edit], typed[edit]);
            if (!refusal.isEmpty())
                driver.expect(answerBox("Ok", refusal));
            QTest::keyClick(edits[2], Qt::Key_Return);
            if (refusal.isEmpty())
                return;
            QVERIFY(box->isVisible());
            for (int edit = 0; edit < 3; ++edit)
                QCOMPARE(edits[edit]->text(), typed[edit]);
            QTRY_VERIFY(edits[refused]->hasFocus());
            QCOMPARE(edits[refused]->selectedText(), typed[refused]);
            clickButton(box, "Cancel");
        });
        QString old, fresh, repeated;
        const int result = askChangePassword(&m_settings, old, fresh, repeated, nullptr,
                                             [](const QString& password) { return password == "old"; });
        QVERIFY(driver.isDone());
        QCOMPARE(result, refusal.isEmpty() ? 0 : -1);
        QCOMPARE(fresh, refusal.isEmpty() ? "two" : "");

        driver.expect([](QWidget* box) {
            QTest::keyClicks(box->focusWidget(), "secret");
            QTest::keyClick(box->focusWidget(), Qt::Key_Enter);
        });
        QCOMPARE(askPassword(&m_settings, old, nullptr), 0);
        QCOMPARE(old, "secret");
    }

    void boxesFollowTheTextScaleExceptSearch()
    {
        TestSettings large;
        large.textScale = 1.5;
        DialogDriver driver;
        driver.expect([](QWidget* box) { QCOMPARE(box->size(), QSize(600, 345)); }).expect([](QWidget* box) {
            QCOMPARE(box->size(), QSize(400, 230));
            QTest::keyClick(box->findChild<QComboBox*>(), Qt::Key_Down);
            fillBox({"penny"})(box);
        });
        showInfoMessage("T", "text", &large, nullptr);
        QString text;
        int category = 1;
        QCOMPARE(askSearchText(&large, text, {"a", "b", "c"}, &category, nullptr), 0);
        QCOMPARE(text, "penny");
        QCOMPARE(category, 2);
    }

    void whatsNewLeavesTheBoxOpen()
    {
        const TestServices services({{"maker/website", "https://example.org"}});
        const OpenedUrls opened;
        DialogDriver driver;
        driver.expect(clicks({"What's New?", "Update Now"}));
        QCOMPARE(showUpdateAvailable("T", "text", &m_settings, nullptr), 1);
        QTRY_COMPARE(opened.urls(), QStringList{"https://example.org/curatorixsuite-log.html"});
    }

    void boxIsCentredOverTheWindowOfANestedParent()
    {
        QWidget main;
        main.setGeometry(100, 80, 800, 600);
        auto* nested = new QWidget(new QWidget(new QWidget(&main)));
        QCOMPARE(CInfoDlgWin(&m_settings, nested).pos(), main.pos() + QPoint(200, 185));
    }
};

KZ_TEST_MAIN(MessageBoxesTest)
#include "MessageBoxesTest.moc"

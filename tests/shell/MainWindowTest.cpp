#include "controller/AutoSavePause.h"
#include "controller/OpenFileDlg.h"
#include "controller/SettingsDlg.h"
#include "dialogs/StatusWidget.h"
#include "platform/AtomicFile.h"
#include "platform/Logging.h"
#include "platform/SingleInstance.h"
#include "platform/UserFolders.h"
#include "shell/Startup.h"
#include "support/FileSizeLimit.h"
#include "support/TestFiles.h"
#include "support/TestMain.h"
#include "support/database/TestCollection.h"
#include "support/dialogs/BoxAnswers.h"
#include "support/platform/SecondStarts.h"
#include "support/platform/TestHttpServer.h"
#include "support/settings/TestSettings.h"
#include "support/shell/TestProgram.h"
#include "views/grid/DataGridView.h"
#include "views/grid/ListWidget.h"
#include "views/preview/ItemPreview.h"
#include "views/preview/PreviewView.h"
#include "widgets/ScrollArea.h"
#include "widgets/Tab.h"
#include "widgets/aweasome/AweasomeComboBox.h"
#include "widgets/aweasome/AweasomeDropDownList.h"

#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSplitter>

namespace {

struct SavedCollection : TestCollection {
    explicit SavedCollection(const QString& name = "Coins")
    {
        doc.docName = name;
        addFullItem(name + " 1");
        addFullItem(name + " 2");
        QVERIFY(save());
    }
};

// Sends what a second start would, and waits until the program has read it.
void startAgainWith(const TestProgram& program, const QString& file)
{
    const auto* listener = program->findChild<SecondStartListener*>();
    QSignalSpy arrived(listener, &SecondStartListener::argumentsArrived);
    QCOMPARE(startAgain({"program", file}), RunningInstance::TookArguments);
    QTRY_VERIFY(!arrived.isEmpty());
}

} // namespace

class MainWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void initialGeometry_data()
    {
        QTest::addColumn<bool>("remembered");
        QTest::addColumn<QRect>("stored");
        QTest::addColumn<QRect>("expected");
        QTest::newRow("not remembered") << false << QRect(5, 5, 950, 700) << QRect(448, 195, 1024, 650);
        QTest::newRow("remembered") << true << QRect(30, 40, 950, 700) << QRect(30, 40, 950, 700);
        QTest::newRow("wider than the screen") << true << QRect(30, 40, 3000, 700) << QRect(0, 40, 1920, 700);
        QTest::newRow("past the right and the top") << true << QRect(1500, -9, 950, 700) << QRect(0, 0, 950, 700);
        QTest::newRow("was maximised") << true << QRect(0, 0, -5, 1040) << QRect(510, 220, 900, 600);
    }

    void initialGeometry()
    {
        QFETCH(bool, remembered);
        QFETCH(QRect, stored);
        TestSettings settings;
        settings.saveWindowGeometry = remembered;
        stored.getRect(&settings.windowX, &settings.windowY, &settings.windowWidth, &settings.windowHeight);
        QTEST(KZ::initialGeometry(settings, QRect(0, 0, 1920, 1040)), "expected");
    }

    void placeSizeAndMaximisedStateSurviveARestart()
    {
        TestProgram program({}, [](CAppSettings& settings) {
            settings.saveWindowGeometry = true;
            settings.windowX = 70;
            settings.windowY = 90;
        });
        program.window().resize(950, 640);
        program.restart();
        QTRY_COMPARE(program.window().pos(), QPoint(70, 90));
        QCOMPARE(program.window().size(), QSize(950, 640));

        program.window().showMaximized();
        QTRY_COMPARE(program.window().width(), 1920);
        program.restart();
        QTRY_COMPARE(program.window().width(), 1920);
        QVERIFY(program.window().isMaximized());
        QTRY_COMPARE(program->geometry(), program.window().rect());
    }

    void managerPageGivesWayToTheRibbonAndBack()
    {
        const SavedCollection coins;
        TestProgram program;
        QVERIFY(program->dbManagerTopBar->isVisible() && !program->tab->isVisible());
        QVERIFY(!program->fileTabButton->isEnabled());

        program.click(program->helpTabButton);
        QVERIFY(!program->dbManagerWin->isVisible() && !program->dbManagerTopBar->isVisible());
        QVERIFY(program->tab->m_pHelpPage->isVisible() && program->fileTabButton->isEnabled());
        QTRY_VERIFY(!program->addItemButton->isEnabled());

        program.click(program->toolsTabButton);
        program.click(program->leftOpenButton);
        QVERIFY(program->leftOpenButton->isShownChecked() && !program->toolsTabButton->isShownChecked());
        QVERIFY(program->openDatabaseFile(coins.path()));
        QVERIFY(program->tab->m_pToolsPage->isVisible() && !program->tab->m_pHelpPage->isVisible());
        QVERIFY(program->toolsTabButton->isShownChecked());
    }

    void layoutsArrangeThePanes()
    {
        const SavedCollection coins;
        TestProgram program(coins.path(), [](CAppSettings& settings) { settings.layoutIndex = 17; });
        QCOMPARE(program->settings->layoutIndex, 3);

        const std::tuple<const char*, Qt::Orientation, bool> layouts[] = {
            {"Horizontal", Qt::Horizontal, true},
            {"Combined layout", Qt::Horizontal, false},
            {"Vertical", Qt::Vertical, true},
            {"Vertical Split", Qt::Vertical, false},
        };
        for (const auto& [name, orientation, hasTree] : layouts) {
            program.choose(program->tab->m_pLayoutList, name);
            QCOMPARE(program->viewSplitter->orientation(), orientation);
            QCOMPARE(program->mainSplitter->sizes().first() > 0, hasTree);
            for (const AweasomeAction* entry : qAsConst(program->layoutActions))
                QCOMPARE(entry->isChecked(), entry->text().trimmed() == name);
        }
    }

    void theTreeWidensWithTheTextScale()
    {
        const SavedCollection coins;
        QList<int> treeWidths;
        for (const double scale : {1.0, 2.0}) {
            TestProgram program(coins.path(), [scale](CAppSettings& settings) { settings.textScale = scale; });
            program.choose(program->tab->m_pLayoutList, "Horizontal");
            treeWidths.append(program->mainSplitter->sizes().first());
        }
        QVERIFY2(treeWidths[1] > treeWidths[0] * 1.6, qPrintable(QString::number(treeWidths[1])));
    }

    void aStoredTreeWidthWidensWithTheTextScale()
    {
        SavedCollection coins;
        coins.doc.dbSettings["Geometry"] = "120#880#300#300";
        QVERIFY(coins.save());
        QList<int> treeWidths;
        for (const double scale : {1.0, 2.0}) {
            TestProgram program(coins.path(), [scale](CAppSettings& settings) {
                settings.textScale = scale;
                settings.layoutIndex = 0; // the tree beside the grid
            });
            treeWidths.append(program->mainSplitter->sizes().first());
        }
        QVERIFY2(treeWidths[1] > treeWidths[0] * 1.6,
                 qPrintable(QString("%1 %2").arg(treeWidths[0]).arg(treeWidths[1])));
    }

    // The first field's column, behind the pictures and wider ones, was scrolled into view at Big.
    void aNewCurrentRowScrollsTheGridUpOrDownAndNotSideways()
    {
        const SavedCollection coins;
        TestProgram program(coins.path(), [](CAppSettings& settings) {
            settings.textScale = 2.0;
            settings.layoutIndex = 0; // the tree, a narrow grid and the preview side by side
        });
        CDataGridView* grid = program->listWidget->dataGrid;
        grid->setColumnHidden(0, false);
        grid->horizontalHeader()->moveSection(grid->horizontalHeader()->visualIndex(0), 4);
        QVERIFY(grid->horizontalScrollBar()->maximum() > 0);
        grid->horizontalScrollBar()->setValue(0);
        program->onSelectItem(1);
        QCOMPARE(grid->horizontalScrollBar()->value(), 0);
        QCOMPARE(grid->currentIndex().row(), 1);
        QTest::keyClick(grid, Qt::Key_Up);
        QCOMPARE(grid->currentIndex().row(), 0);
        QCOMPARE(grid->horizontalScrollBar()->value(), 0);
    }

    void aNewTextScaleResizesTheGridAtOnce()
    {
        const SavedCollection coins;
        TestProgram program(coins.path());
        program.choose(program->tab->m_pLayoutList, "Horizontal");
        const int treeWidth = program->mainSplitter->sizes().first();
        const CDataGridView* grid = program->listWidget->dataGrid;
        int column = 0;
        while (grid->isColumnHidden(column))
            ++column;
        const int width = grid->columnWidth(column);
        const int stored = program->docView->gridColumns[column].width;
        const int rowHeight = grid->rowHeight();

        DialogDriver driver;
        driver.expect([](QWidget* window) {
            window->findChild<CSettingsDlg*>()->textScaleCombo->setCurrentText("Big");
            clickButton(window, "Ok");
        });
        program->OnPreferences();
        QCOMPARE(grid->columnWidth(column), 2 * width);
        QCOMPARE(grid->rowHeight(), 2 * rowHeight);
        QCOMPARE(program->docView->gridColumns[column].width, stored);
        QCOMPARE(program->mainSplitter->sizes().first(), 2 * treeWidth); // its names grow as much
    }

    void eachDatabaseKeepsItsColourScheme()
    {
        const SavedCollection coins;
        SavedCollection stamps("Stamps");
        stamps.doc.dbSettings["StyleID"] = "99";
        QVERIFY(stamps.save());
        TestProgram program(coins.path());
        const int blue = program->settings->appstyle->schemeNames.indexOf("Blue");
        const QString silverSheet = program->listWidget->styleSheet();

        program.choose(program->tab->m_pStyleList, "Blue");
        QTRY_COMPARE(program.window().windowTitle(), "CuratorixSuite - Coins*");
        QVERIFY(program->listWidget->styleSheet() != silverSheet);
        program.click(program->leftSaveButton);

        QVERIFY(program->openDatabaseFile(stamps.path()));
        QVERIFY(program->styleActions.first()->isChecked() && !program->styleActions[blue]->isChecked());
        QCOMPARE(program->listWidget->styleSheet(), silverSheet);
        QVERIFY(program->openDatabaseFile(coins.path()));
        QCOMPARE(program->settings->appstyle->currentScheme, blue);
        QTRY_COMPARE(program.window().windowTitle(), "CuratorixSuite - Coins");
    }

    // A second start's file is kept while a command runs, and opens once it ends; a ".bkz" file is no start's.
    void secondStartOpensItsFileOnceACommandEnds()
    {
        const SavedCollection coins;
        const SavedCollection stamps("Stamps");
        TestProgram program(coins.path());
        program->docView->modified = true;
        startAgainWith(program, stamps.path() + ".bkz");

        DialogDriver driver;
        driver.expect(answerBox("No", "Would you like to save changes?"));
        {
            const AutoSavePause command(*program.window().mainWidget);
            startAgainWith(program, stamps.path());
            QTest::qWait(50);
            QCOMPARE(program->doc->docName, "Coins");
            QVERIFY(!driver.isDone());
        }
        QTRY_VERIFY(driver.isDone());
        QTRY_COMPARE(program.rowTitles(), QStringList({"Stamps 1", "Stamps 2"}));
    }

    void secondStartLeavesTheDatabaseManagerPageForItsFile()
    {
        const SavedCollection stamps("Stamps");
        const SavedCollection coins;
        TestProgram program;
        QVERIFY(program->busy()); // the page is showing
        startAgainWith(program, coins.path());
        QTRY_COMPARE(program.rowTitles(), QStringList({"Coins 1", "Coins 2"}));
        QVERIFY(!program->busy());

        program.click(program->leftOpenButton);
        {
            const AutoSavePause command(*program.window().mainWidget); // a window over the page
            startAgainWith(program, stamps.path());
            QTest::qWait(50);
            QCOMPARE(program->doc->docName, "Coins");
        }
        QTRY_COMPARE(program.rowTitles(), QStringList({"Stamps 1", "Stamps 2"}));
        QVERIFY(!program->busy());
    }

    // The page's own windows: a file opened under them would close the page while they still act on it. It opens
    // once they are closed.
    void secondStartWaitsForTheWindowsOfTheDatabaseManagerPage()
    {
        const SavedCollection coins;
        const SavedCollection stamps("Stamps");
        TestProgram program(coins.path());
        program.click(program->leftOpenButton);

        DialogDriver driver;
        driver.expect([&](QWidget*) {
            startAgainWith(program, stamps.path());
            QTest::qWait(50);
            QCOMPARE(program->doc->docName, "Coins");
            QVERIFY(program->dbManagerTopBar->isVisible());
        });
        program.click(program->dbBackupManagerButton);
        QTRY_VERIFY(driver.isDone());
        QTRY_COMPARE(program.rowTitles(), QStringList({"Stamps 1", "Stamps 2"}));
    }

    // The fast edit is no command, and may stay on for the whole session: a second start's file opens at once, after
    // the save question, as a file chosen with the open command does.
    void secondStartDuringTheFastEditOpensItsFile()
    {
        const SavedCollection coins;
        const SavedCollection stamps("Stamps");
        TestProgram program(coins.path());
        program.click(program->tab->m_pEditButton);
        QVERIFY(program->busy());
        DialogDriver driver;
        driver.expect(answerBox("No", "Would you like to save changes?"));
        startAgainWith(program, stamps.path());
        QTRY_VERIFY(driver.isDone());
        QTRY_COMPARE(program.rowTitles(), QStringList({"Stamps 1", "Stamps 2"}));
        QVERIFY(!program->busy());
    }

    // Heard once the window is built but before its start file is open: it waits for that file, and opens after it.
    void secondStartBeforeTheStartIsDoneWaitsForIt()
    {
        const SavedCollection coins;
        const SavedCollection stamps("Stamps");
        const TestProgram program(coins.path(), {},
                                  [&](const TestProgram& starting) { startAgainWith(starting, stamps.path()); });
        QTRY_COMPARE(program.rowTitles(), QStringList({"Stamps 1", "Stamps 2"}));
        QTest::qWait(100);
        QCOMPARE(program->doc->docName, "Stamps");
    }

    // The question before each command that leaves or replaces the open collection. Closed without an answer, it is
    // the user backing out: the command stops, and the collection stays open and modified, with nothing written.
    void theSaveQuestionLetsTheUserBackOut_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("goesOn");
        for (const char* command : {"exit", "open", "new", "second start", "backup manager"}) {
            QTest::addRow("%s, closed", command) << command << "close" << false;
            QTest::addRow("%s, Yes", command) << command << "Yes" << true;
            QTest::addRow("%s, Yes and the save fails", command) << command << "Yes, failing" << false;
            QTest::addRow("%s, No", command) << command << "No" << true;
        }
    }
    void theSaveQuestionLetsTheUserBackOut()
    {
        QFETCH(QString, command);
        QFETCH(QString, answer);
        QFETCH(bool, goesOn);
        const SavedCollection coins;
        const SavedCollection stamps("Stamps");
        TestProgram program(coins.path());
        const QSignalSpy closed(&program.window(), &KZ::closed);
        const QByteArray saved = contentOf(coins.path());
        program->doc->recordAt(0)->setText(TestCollection::Title, "Changed", FIELD_STRING);
        program->docView->modified = true;

        const QString question = "ave changes?"; // "Save changes?" on exit
        std::optional<FileSizeLimit> full;       // no room for the database, as on a full disk
        DialogDriver driver;
        if (command == "new") { // on the database manager page, reached without saving
            driver.expect(answerBox("No", "save changes?"));
            program.click(program->leftOpenButton);
            driver.expect([](QWidget* chooser) { clickButton(chooser, "Generate standard Template"); });
        }
        if (answer == "close") {
            driver.expect(closeBox(question));
        } else {
            driver.expect(answerBox(answer == "No" ? "No" : "Yes", question));
            if (answer == "Yes, failing") {
                full.emplace(QFileInfo(coins.path()).size() / 2);
                driver.expect(answerBox("Ok", "Can't save DB!"));
            }
        }
        bool wentOn = false;
        if (goesOn && (command == "new" || command == "backup manager")) {
            driver.expect([&wentOn](QWidget* next) { // the folder to create it in; the backup manager
                wentOn = true;
                next->close();
            });
        }

        if (command == "exit") {
            wentOn = program.window().close();
        } else if (command == "open") {
            program.click(program->leftOpenButton);
            wentOn = program->dbManagerTopBar->isVisible();
        } else if (command == "new") {
            program.click(program->dbNewButton);
        } else if (command == "second start") {
            startAgainWith(program, stamps.path());
            QTRY_VERIFY(driver.isDone());
            QTest::qWait(50);
            wentOn = program->doc->docName == "Stamps";
        } else {
            program.click(program->tab->m_pBackupManagerButton);
        }
        QTRY_VERIFY(driver.isDone());
        full.reset();
        QCOMPARE(wentOn, goesOn);
        QCOMPARE(contentOf(coins.path()) != saved, answer == "Yes");
        if (!goesOn) {
            QVERIFY(program->docView->modified && !program->busy());
            QCOMPARE(program->datafile->databasePath(), coins.path());
            QVERIFY(closed.isEmpty() && program.window().isVisible());
        }
    }

    void closingAsksAndIsRefusedWhenTheSaveFails()
    {
        const SavedCollection coins;
        TestProgram program(coins.path());
        QSignalSpy closed(&program.window(), &KZ::closed);
        program->docView->modified = true;

        DialogDriver driver;
        driver.expect(answerBox("Yes", "Save changes?")).expect(answerBox("Ok", "Can't save DB!"));
        {
            const FileSizeLimit full(QFileInfo(coins.path()).size() / 2); // as on a full disk
            QVERIFY(!program.window().close());
        }
        QVERIFY(closed.isEmpty() && !program->busy());

        driver.expect(answerBox("No", "Save changes?"));
        QVERIFY(program.window().close());
        QCOMPARE(closed.size(), 1);
    }

    void keysReachTheItemCommands()
    {
        const SavedCollection coins;
        TestProgram program;
        QAction* triggered = nullptr;
        const CCollector::ItemActions& actions = program->itemActions;
        for (QAction* action : {actions.addByKey, actions.addWebByKey, actions.duplicate, actions.remove}) {
            action->disconnect(program.window().mainWidget);
            connect(action, &QAction::triggered, this, [&triggered, action] { triggered = action; });
        }
        program.click(program->homeTabButton);
        QTest::keyClick(program.window().mainWidget, Qt::Key_N, Qt::ControlModifier);
        QVERIFY2(!triggered, "no database is open");

        QVERIFY(program->openDatabaseFile(coins.path()));
        program.clickRow(0);
        const std::tuple<Qt::Key, Qt::KeyboardModifiers, QAction*> keys[] = {
            {Qt::Key_N, Qt::ControlModifier | Qt::AltModifier, actions.duplicate},
            {Qt::Key_N, Qt::ControlModifier, actions.addByKey},
            {Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier, actions.addWebByKey},
            {Qt::Key_A, Qt::AltModifier, actions.addByKey},
            {Qt::Key_A, Qt::NoModifier, nullptr},
            {Qt::Key_Delete, Qt::NoModifier, actions.remove},
            {Qt::Key_Backspace, Qt::NoModifier, actions.remove},
        };
        for (const auto& [key, modifiers, expected] : keys) {
            triggered = nullptr;
            program.pressKey(key, modifiers);
            QCOMPARE(triggered, expected);
        }
    }

    void wheelOverThePreviewScrollsThePage()
    {
        constexpr int kEngineTimeoutMs = 120'000; // the engine starts slowly on a busy machine
        const SavedCollection coins;
        TestProgram program(coins.path());
        CPreviewView* view = program->itemPreview->previewView();
        const auto evaluate = [view](const QString& script) {
            const auto result = std::make_shared<std::optional<QVariant>>();
            view->page()->runJavaScript(script, [result](const QVariant& value) { *result = value; });
            (void)QTest::qWaitFor([result] { return result->has_value(); }, kEngineTimeoutMs);
            return result->value_or(QVariant());
        };
        QTRY_VERIFY_WITH_TIMEOUT(evaluate("document.documentElement.scrollHeight > window.innerHeight").toBool(),
                                 kEngineTimeoutMs);

        const auto turnWheel = [&] {
            QWidget* canvas = view->focusProxy();
            QWheelEvent wheel({20, 20}, canvas->mapToGlobal(QPoint(20, 20)), {}, {0, -120}, {}, {}, Qt::NoScrollPhase,
                              false);
            QCoreApplication::sendEvent(canvas, &wheel);
            return evaluate("window.scrollY").toInt() > 0;
        };
        QTRY_VERIFY_WITH_TIMEOUT(turnWheel(), kEngineTimeoutMs);
    }

    void refreshRecalculatesAndRemakesThumbnails()
    {
        TestCollection coins;
        const int picture = coins.addPicture(coins.addFullItem("Penny")).number;
        QVERIFY(coins.save());
        TestProgram program(coins.path());
        const QString thumbnail = program->m_pStorage->getThumbnailPath(picture);
        QVERIFY(TestCollection::plainImage(Qt::blue).save(thumbnail, "JPG"));
        slinedata* penny = program->doc->recordAt(0);
        penny->setInt(TestCollection::Quantity, 8, FIELD_INTEGER);

        program.click(program->tab->m_pRefreshDbButton);
        QCOMPARE(program->datafile->getFieldValueText(penny, TestCollection::Total).toDouble(), 100.0);
        QVERIFY(QImage(thumbnail).pixelColor(5, 5).red() > 200);
        QCOMPARE(program->stat->messages.value(0).text, "Formulas and thumbnails of 1 item made anew");
    }

    void logsAreSentUnaskedOnlyAfterACrash()
    {
        TestHttpServer server;
        const TestServices services({{"maker/reports", server.url()}});
        TestProgram program;
        QVERIFY(QDir().mkpath(getUserDataFolder()) && writeFileAtomically(logFilePath(), QByteArray("the log")));
        sendLogsIfDumpsExist(program.window().mainWidget);
        QVERIFY(writeFileAtomically(getUserDataFolder() + "a.dmp", QByteArray("dump")));
        sendLogsIfDumpsExist(program.window().mainWidget);
        QTRY_COMPARE(server.requests.size(), 1);
        QVERIFY(server.requests.first().body.contains("the log"));

        DialogDriver driver;
        for (const auto& [status, text] :
             {std::pair(500, "could not be sent"), {301, "could not be sent"}, {200, "Log sent"}}) {
            server.respond = [status = status](const auto&) { return TestHttpServer::Response{status, {}}; };
            driver.expect(answerBox("Ok", text));
            program.click(program->tab->m_pSendLogsButton);
            QTRY_VERIFY(driver.isDone());
        }
        QCOMPARE(server.requests.size(), 4);
    }
};

KZ_TEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"

#include "controller/OpenFileDlg.h"
#include "controller/online/UpdateReply.h"
#include "dialogs/ProgressDialog.h"
#include "newcollection/CollectionTemplate.h"
#include "newcollection/LoadTemplateDlg.h"
#include "newcollection/NewFileDlg.h"
#include "platform/AtomicFile.h"
#include "support/OpenedUrls.h"
#include "support/TestFiles.h"
#include "support/TestMain.h"
#include "support/database/TestCollection.h"
#include "support/dialogs/BoxAnswers.h"
#include "support/platform/TestHttpServer.h"
#include "support/settings/TestSettings.h"
#include "support/shell/TestProgram.h"
#include "support/web/ParserBytes.h"
#include "views/preview/ItemPreview.h"
#include "views/preview/PreviewTemplate.h"
#include "web/ParserTools.h"
#include "widgets/Tab.h"
#include "widgets/aweasome/AweasomePopupMenuColumnar.h"
#include "widgets/aweasome/AweasomePushButton.h"

#include <QApplication>
#include <QDirIterator>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QWebEngineView>

namespace {

constexpr int kPatienceMs = 60'000;
const QByteArray kParsers = "/kz/desk-parsers/3/";
const QByteArray kLayouts = "/kz/layouts3/";

// The program on a collection of one item, with a server that plays the maker's. It has answered nothing yet.
struct Online {
    explicit Online(const QString& website = {})
        : services({{"maker/updates", server.url()},
                    {"maker/website", website.isEmpty() ? server.url() : website},
                    {"maker/downloadPage", "maker.test/get"}})
    {
        server.serveFiles({});
        coins.addItem("Penny");
        if (!coins.save())
            qFatal("Cannot save the collection");
    }

    int requestsFor(const QByteArray& path) const
    {
        return int(std::count_if(server.requests.begin(), server.requests.end(),
                                 [&](const auto& request) { return request.target() == path; }));
    }

    TestHttpServer server;
    TestServices services;
    TestCollection coins;
};

QStringList filesBelow(const QString& folder)
{
    QStringList files;
    for (QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
        files.append(QDir(folder).relativeFilePath(it.next()));
    files.sort();
    return files;
}

QStringList detailsEntries(const TestProgram& program)
{
    QStringList captions;
    for (const AweasomeAction* entry : program->tab->m_pDetailsMenu->entries())
        captions.append(entry->text().trimmed() + (entry->isChecked() ? "*" : ""));
    return captions;
}

void checkForUpdates(const TestProgram& program, const DialogDriver& driver)
{
    program.click(program->tab->m_pCheckUpdatesButton);
    QTRY_VERIFY_WITH_TIMEOUT(driver.isDone() && !program->busy(), kPatienceMs);
}

void updateScripts(const TestProgram& program)
{
    program.click(program->tab->m_pUpdateScriptsButton);
    QTRY_VERIFY_WITH_TIMEOUT(!program->addOnUpdate, kPatienceMs);
    QVERIFY(program->loadingBarData->isHidden());
}

// Every page of the templates site is one large link.
QByteArray linkPage(const QByteArray& title, const QByteArray& target)
{
    return "<html><title>" + title + "</title><a style='display:block;height:100vh' href='" + target +
           "'>Go</a></html>";
}

void followLink(QWidget* browser, const QString& pageTitle)
{
    const QWebEngineView* view = browser->findChild<CLoadTemplateDlg*>()->view;
    QTRY_COMPARE_WITH_TIMEOUT(view->title(), pageTitle, kPatienceMs);
    // A page that has its title may not take clicks yet.
    const QSignalSpy clicks(static_cast<LinkWebEnginePage*>(view->page()), &LinkWebEnginePage::linkClicked);
    QVERIFY(QTest::qWaitFor(
        [&] {
            if (clicks.isEmpty())
                QTest::mouseClick(view->focusProxy(), Qt::LeftButton, {}, {100, 100}, 200);
            return !clicks.isEmpty();
        },
        kPatienceMs));
}

} // namespace

class OnlineTest : public QObject
{
    Q_OBJECT

private slots:
    void thePeriodIsACodeNotANumberOfDays()
    {
        const QDateTime last({2021, 2, 1}, {12, 0});
        for (const auto& [period, days] : {std::pair(UpdateCheckPeriod::Daily, 1),
                                           {UpdateCheckPeriod::Weekly, 7},
                                           {UpdateCheckPeriod::Monthly, 28}}) {
            QVERIFY(!isUpdateCheckDue(period, last, last.addDays(days)));
            QVERIFY(isUpdateCheckDue(period, last, last.addDays(days).addSecs(1)));
        }
        QVERIFY(!isUpdateCheckDue(UpdateCheckPeriod::Never, {}, last));
    }

    void theCheckAtStartIsSilentAndOpensEachAnnouncementOnce()
    {
        Online at;
        const QByteArray reply = "70201;;#OPENWEB,a,file:///bin/sh;#OPENWEB,b,;#OPENWEB,b,https://b.test;#OPENWEB,c;"
                                 "#OTHER,d,https://d.test;#OPENWEB,e,https://e.test";
        at.server.serveFiles({{"/kzupd2.php", reply}});
        OpenedUrls opened;
        const DialogDriver noBox;
        const QDateTime longAgo({2020, 1, 1}, {0, 0});
        TestProgram program(at.coins.path(), [&](CAppSettings& settings) { settings.lastUpdateCheck = longAgo; });
        QTRY_VERIFY_WITH_TIMEOUT(program->settings->lastUpdateCheck > longAgo, kPatienceMs);
        QTRY_COMPARE(opened.urls(), QStringList{"https://e.test"});

        // Within the period even a newer version is not mentioned.
        at.server.serveFiles({{"/kzupd2.php", 'F' + reply + ";#OPENWEB,f,http://f.test"}});
        program.restart();
        QTRY_COMPARE_WITH_TIMEOUT(opened.urls(), QStringList({"https://e.test", "http://f.test"}), kPatienceMs);
    }

    void aManualCheckAlwaysReports()
    {
        Online at;
        const TestProgram program(at.coins.path());
        QTRY_COMPARE_WITH_TIMEOUT(at.requestsFor("/kzupd2.php"), 1, kPatienceMs);
        OpenedUrls opened;
        DialogDriver driver;
        checkForUpdates(program, driver.expect(answerBox("Ok", "Update error")));
        for (const auto& [reply, text] : {std::pair("<html>;</html>", "Update error"),
                                          {"70A0B", "Update error"},
                                          {"70201;", "Your software is up to date"}}) {
            at.server.serveFiles({{"/kzupd2.php", reply}});
            checkForUpdates(program, driver.expect(answerBox("Ok", text)));
        }

        at.server.serveFiles({{"/kzupd2.php", "70A0B;"}, {"/files/SetupBravikKZ.exe", "#!/bin/sh\n"}});
        checkForUpdates(program, driver.expect(answerBox("Manual Download", "Latest version: 7.10.11")));
        QTRY_COMPARE(opened.urls(), QStringList{"https://maker.test/get"});
        checkForUpdates(program, driver.expect(answerBox("Update Now")).expect(answerBox("Ok", "Update error")));
        QCOMPARE(at.requestsFor("/files/SetupBravikKZ.exe"), 0); // plain HTTP
    }

    void theProgramEndsOnlyForAnInstallerThatStarted()
    {
        TestHttpServer website(TestHttpServer::Security::Tls);
        website.trustCertificate();
        Online at(website.url());
        const TestProgram program(at.coins.path());
        QTRY_COMPARE_WITH_TIMEOUT(at.requestsFor("/kzupd2.php"), 1, kPatienceMs);
        at.server.serveFiles({{"/kzupd2.php", "80000;"}});
        DialogDriver driver;

        website.serveFiles({{"/files/SetupBravikKZ.exe", QByteArray("MZ\0\0", 4)}});
        checkForUpdates(program, driver.expect(answerBox("Update Now")).expect(answerBox("Ok", "cannot be started")));
        QVERIFY(program.window().isVisible());

        const QString report = at.coins.folder.filePath("report");
        const QByteArray installer =
            "#!/bin/sh\nstat -c %a \"${0%/*}\" > '" + report.toUtf8() + "'\nrm -r \"${0%/*}\"\n";
        website.serveFiles({{"/files/SetupBravikKZ.exe", installer}});
        driver.expect(answerBox("Update Now"));
        program.click(program->tab->m_pCheckUpdatesButton);
        QTRY_COMPARE_WITH_TIMEOUT(contentOf(report), "700\n", kPatienceMs);
        QVERIFY(!program.window().isVisible());
    }

    void addOnsAreReplacedOnlyByGoodFilesInsideTheirFolder()
    {
        Online at;
        QMap<QByteArray, QByteArray> files{
            {kParsers + "index.php", QByteArray("\0[,]9[,]f[,]new.prm[n]x", 23)},
            {kParsers + "new.prm", parserBytes("9", "f")},
            {kLayouts + "index.php",
             "My Page.html[,]css/a.css[|]../../out[|]/abs[#]../out.html[#]...html[,]out[#]a.exe"},
            {kLayouts + "My%20Page.html", "<html>%%POS1%%</html>"},
            {kLayouts + "My%20Page/css/a.css", "b {}"},
        };
        at.server.serveFiles(files);
        TestProgram program(at.coins.path());
        QTRY_COMPARE_WITH_TIMEOUT(detailsEntries(program),
                                  QStringList({"Manager", "", "Default*", "Album", "My Page", "Panels"}), kPatienceMs);
        const QString parser = CParserTools::userParserFolder(program->settings) + "/parser.prm";
        const QString folder = previewTemplateFolder(*program->settings);
        QVERIFY(writeFileAtomically(folder + "Own.html", "by hand"));
        const QStringList installed = filesBelow(folder);
        QCOMPARE(contentOf(parser), parserBytes("9", "f"));
        QCOMPARE(at.server.requests.size(), files.size() + 1); // and the update check

        program.restart(at.coins.path());
        QTRY_VERIFY_WITH_TIMEOUT(at.requestsFor(kLayouts + "index.php") == 2 && !program->addOnUpdate, kPatienceMs);
        QCOMPARE(at.requestsFor(kParsers + "new.prm") + at.requestsFor(kLayouts + "My%20Page.html"), 2);

        files[kParsers + "new.prm"] = "<html>Please log in</html>";
        for (const char* missing : {"index.php", "My%20Page.html"}) {
            auto rest = files;
            rest.remove(kLayouts + missing);
            at.server.serveFiles(rest);
            updateScripts(program);
            QCOMPARE(contentOf(parser), parserBytes("9", "f"));
            QCOMPARE(filesBelow(folder), installed);
            QCOMPARE(contentOf(folder + "My Page.html"), "<html>%%POS1%%</html>");
        }
        at.server.serveFiles(files);
        updateScripts(program);
        QStringList remaining = installed;
        remaining.removeOne("Own.html");
        QCOMPARE(filesBelow(folder), remaining);
        QCOMPARE(contentOf(QStandardPaths::locate(QStandardPaths::GenericDataLocation, "Trash/files/Own.html")),
                 "by hand");
    }

    void anAddOnUpdateCanBeCancelled()
    {
        Online at;
        at.server.respond = [](const TestHttpServer::Request& request) {
            const bool isIndex = request.target() == kParsers + "index.php";
            return isIndex ? std::optional(TestHttpServer::Response{200, "[,]99[,]f[,]slow"}) : std::nullopt;
        };
        const TestProgram program(at.coins.path());
        QTRY_VERIFY_WITH_TIMEOUT(program->loadingBarData->isVisible(), kPatienceMs);
        clickButton(program->loadingBarData, "Cancel");
        QVERIFY(!program->addOnUpdate && program->loadingBarData->isHidden());
    }

    void aPreviewTemplateIsChosenWithoutAnyServer()
    {
        TestCollection coins;
        QVERIFY(coins.save());
        TestProgram program(coins.path());
        QVERIFY(!program->addOnUpdate);
        AweasomePopupMenuColumnar* menu = program->tab->m_pDetailsMenu;
        menu->show();
        QTest::mouseClick(menu->entries().last()->rowWidget(), Qt::LeftButton);
        QVERIFY(program->docView->modified && !program->itemPreview->baseUrl.isEmpty());
        program.click(program->leftSaveButton);
        program.restart(coins.path());
        QCOMPARE(detailsEntries(program).filter("*"), QStringList{"Panels*"});

        DialogDriver driver;
        for (AweasomePushButton* button : {program->tab->m_pCheckUpdatesButton, program->tab->m_pUpdateScriptsButton}) {
            driver.expect(answerBox("Ok", "not configured"));
            program.click(button);
        }
    }

    void anOnlineTemplateBecomesACollectionWithItsPictures()
    {
        Online at;
        slinedata* item = at.coins.doc.recordAt(0);
        const QFileInfo picture(at.coins.storage.getImagePath(at.coins.addPicture(item).number));
        const QFileInfo lost(at.coins.storage.getImagePath(at.coins.addPicture(item).number));
        QVERIFY(at.coins.save());
        const QByteArray entry = "coins/" + picture.fileName().toLatin1();
        at.server.serveFiles({
            {"/kztemplates/", linkPage("Start", "more")},
            {"/kztemplates/more", linkPage("More", "coins.KZ?coins/" + lost.fileName().toLatin1() + ',' + entry)},
            {"/kztemplates/coins.KZ", contentOf(at.coins.path())},
            {"/kztemplates/" + entry, contentOf(picture.filePath())},
        });

        const QTemporaryDir folder;
        const TestProgram program;
        DialogDriver driver;
        driver.expect([](QWidget* chooser) { clickButton(chooser, "Browse On-line Templates"); })
            .expect([](QWidget* browser) {
                followLink(browser, "Start");
                followLink(browser, "More");
                QTRY_VERIFY_WITH_TIMEOUT(browser->isHidden(), kPatienceMs);
            })
            .expect(typeFileName(folder.path()))
            .expect([](QWidget* wizard) {
                QTest::keyClicks(wizard->findChild<CNewFileDlg*>()->collectionNameEdit, "Mine");
                clickButton(wizard, "Create");
            });
        program.click(program->dbNewButton);
        QTRY_VERIFY_WITH_TIMEOUT(driver.isDone(), kPatienceMs);
        QCOMPARE(program.rowTitles(), QStringList{"Penny"});
        const QDir images(program->m_pStorage->imageFolder());
        QCOMPARE(images.entryList({"*.jpg"}), QStringList{picture.fileName()});
        QCOMPARE(contentOf(images.filePath(picture.fileName())), contentOf(picture.filePath()));
    }

    void aFailedOrAbandonedTemplateCreatesNothing()
    {
        Online at;
        at.server.serveFiles({{"/kztemplates/", linkPage("Start", "gone.kz?")}});
        const TestProgram program;
        const auto browse = [](QWidget* chooser) { clickButton(chooser, "Browse On-line Templates"); };
        DialogDriver driver;
        driver.expect(browse).expect([](QWidget* browser) {
            const QWebEngineView* view = browser->findChild<CLoadTemplateDlg*>()->view;
            QTRY_VERIFY_WITH_TIMEOUT(view->title() == "Start" && browser->isActiveWindow(), kPatienceMs);
            QTest::keyClick(view->focusProxy(), Qt::Key_Escape);
            QTRY_VERIFY(browser->isHidden());
        });
        program.click(program->dbNewButton);
        QTRY_VERIFY_WITH_TIMEOUT(driver.isDone() && program->dbManagerWin->isVisible(), kPatienceMs);

        driver.expect(browse)
            .expect([](QWidget* browser) {
                followLink(browser, "Start");
                QTRY_VERIFY_WITH_TIMEOUT(browser->isHidden(), kPatienceMs);
            })
            .expect(answerBox("Ok", "Template load ERROR!"));
        program.click(program->dbNewButton);
        QTRY_VERIFY_WITH_TIMEOUT(driver.isDone(), kPatienceMs);
        QVERIFY(program->datafile->isNoDocument());
    }

    void aTemplatesPageThatNeverComesIsGivenUp_data()
    {
        QTest::addColumn<bool>("serverListens");
        QTest::newRow("a server that never answers") << true;
        QTest::newRow("no server at all, whose page the engine leaves blank") << false;
    }
    void aTemplatesPageThatNeverComesIsGivenUp()
    {
        QFETCH(bool, serverListens);
        Online at(serverListens ? QString() : QString("http://127.0.0.1:9")); // nothing listens on the discard port
        at.server.respond = [](const auto&) { return std::nullopt; };
        sCollectionTemplate downloaded;
        CLoadTemplateDlgWin browser(&downloaded, &at.coins.settings, nullptr);
        browser.show();
        if (serverListens) {
            QTRY_VERIFY_WITH_TIMEOUT(at.requestsFor("/kztemplates/") > 0 && browser.mainWidget->pageTimer.isActive(),
                                     kPatienceMs);
            QVERIFY(QMetaObject::invokeMethod(&browser.mainWidget->pageTimer, "timeout"));
        }
        const auto shown = std::make_shared<QString>();
        const auto lastShown = [&] {
            browser.mainWidget->view->page()->toPlainText([shown](const QString& text) { *shown = text; });
            return *shown;
        };
        QTRY_COMPARE_WITH_TIMEOUT(lastShown(), "Unable to complete request!", kPatienceMs);
    }

    // This version has no cloud client: each command says only that, before any question, save or transfer window.
    void cloudCommandsSayOnlyThatTheyAreNotAvailable()
    {
        TestCollection coins;
        QVERIFY(coins.save());
        const QByteArray saved = contentOf(coins.path());
        const TestProgram program(coins.path());
        program->docView->modified = true;
        const auto saysOnlyNotAvailable = [](QWidget* box) {
            for (const QWidget* window : QApplication::topLevelWidgets())
                QVERIFY2(!qobject_cast<const CProgressDialog*>(window) || !window->isVisible(), "a transfer window");
            answerBox("Ok", "not available")(box);
        };
        const std::function<void()> commands[] = {
            [&] { program.choose(program->tab->m_pExportList, "Send to Dropbox"); },
            [&] { program.choose(program->tab->m_pImportList, "Import from Dropbox"); },
            [&] { program->onSyncColnect(); },
            [&] { program->onImportColnect(); },
        };
        DialogDriver driver;
        for (const auto& command : commands) {
            driver.expect(saysOnlyNotAvailable);
            command();
            QVERIFY(driver.isDone() && !program->busy());
        }

        driver.expect(answerBox("No", "save changes?"));
        program.click(program->leftOpenButton);
        driver.expect(saysOnlyNotAvailable);
        program.click(program->dbDropboxButton);
        QVERIFY(driver.isDone());
        QVERIFY(program->dbManagerWin->isVisible());
        QVERIFY(program->docView->modified);
        QCOMPARE(contentOf(coins.path()), saved);
    }
};

KZ_TEST_MAIN(OnlineTest)
#include "OnlineTest.moc"

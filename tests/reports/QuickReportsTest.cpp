#include "database/images/PicturePlace.h"
#include "designer/PaperSizeDlg.h"
#include "dialogs/MessageBoxes.h"
#include "platform/FileIdentity.h"
#include "reports/Printing.h"
#include "reports/quick/BrowserPrint.h"
#include "reports/quick/ItemTable.h"
#include "reports/quick/ListReport.h"
#include "reports/quick/SitePage.h"
#include "reports/quick/SiteReport.h"
#include "support/DialogDriver.h"
#include "support/FileSizeLimit.h"
#include "support/TestFiles.h"
#include "support/TestMain.h"
#include "support/database/PublishedPictures.h"
#include "support/dialogs/BoxAnswers.h"
#include "support/reports/PdfFiles.h"
#include "support/settings/TestSettings.h"
#include "support/views/TestItemList.h"
#include "views/grid/DataGridView.h"
#include "views/preview/PreviewTemplate.h"
#include "widgets/aweasome/AweasomeComboBox.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QWebEnginePage>

#include <unistd.h>

using Field = TestCollection::Field;

namespace {

bool isWhole(const SiteResult& site)
{
    return site.written && site.missing.isEmpty();
}

const ReportProgress kUnwatched = [](double) { return true; };
const QString kScript = "<script>document.title='ran'</script><img src=x onerror=\"document.title='ran'\">";

struct Collection : TestItemList {
    const QString pdf = folder.filePath("list.pdf");
    const QString site = folder.filePath("site");

    void setNotes(slinedata* item, const QString& text) { item->setString(Notes, text, FIELD_TEXT); }

    // All items, in these columns.
    ItemTable table(const QVector<int>& fields)
    {
        storage.prepareAllThumbnails(nullptr);
        ItemTable result{&data, {}, QVector<int>(doc.recordCount())};
        std::iota(result.records.begin(), result.records.end(), 0);
        for (const int field : fields)
            result.columns.append({doc.docHeader[field].caption, field, field == Icon});
        return result;
    }

    bool printList(const ItemTable& rows, const ReportProgress& progress = kUnwatched) const
    {
        return writePdf(pdf, {QPageSize(QPageSize::A5), QPageLayout::Portrait, {}}, {},
                        [&](QPagedPaintDevice& device) { return printItemTable(device, rows, progress); });
    }

    QString pageTemplate() const { return loadPageTemplate(data, data.layoutList.first(), settings).html; }
    QString itemPage(int record) const { return QString("/items/item%1.html").arg(doc.recordAt(record)->id); }
};

// The value of a script in a page that a web engine has loaded.
QVariant inBrowser(const QString& path, const QString& script)
{
    QWebEnginePage page;
    QSignalSpy loaded(&page, &QWebEnginePage::loadFinished);
    page.load(QUrl::fromLocalFile(path));
    std::optional<QVariant> value;
    if (loaded.wait(60000)) {
        page.runJavaScript(script, [&](const QVariant& result) { value = result; });
        (void)QTest::qWaitFor([&] { return value.has_value(); }, 60000);
    }
    return value.value_or(QVariant());
}

} // namespace

class QuickReportsTest : public QObject
{
    Q_OBJECT

private slots:
    void theTableHasTheGridsColumnsEvenWithoutRows()
    {
        Collection coins;
        coins.doc.docHeader[Field::Icon].key = "thumb";
        coins.addItems({});
        for (int column = 0; column < coins.grid.columnCount(); ++column)
            coins.grid.hideColumn(column);
        for (const int field : {Field::Icon, Field::Title, Field::Rating})
            coins.grid.showColumn(coins.columnOf(field));
        coins.grid.header->moveSection(coins.grid.header->visualIndex(coins.columnOf(Field::Rating)), 0);

        const ItemTable table = ItemTable::ofGrid(coins.grid, {});
        QVERIFY(table.columns[1].showsThumbnails && !table.columns[0].showsThumbnails);
        QVERIFY(coins.printList(table));
        QCOMPARE(pdfTexts(coins.pdf), QStringList("Rating Icon Title 1"));
    }

    void theListShowsValuesAsTypedWithThumbnails()
    {
        Collection coins;
        slinedata* item = coins.addFullItem("a<b&c</td>");
        coins.setNotes(item, "<b>bold</b><table><tr><td>x</td><td>y</td></tr></table><script>no</script>");
        coins.addPicture(item, Qt::blue);
        QVERIFY(coins.printList(coins.table({Field::Icon, Field::Title, Field::Notes, Field::Rating})));

        QCOMPARE(pdfTexts(coins.pdf), QStringList(QStringLiteral("Icon Title Notes Rating a<b&c</td> bold x y ☆☆☆ 1")));
        const QColor picture = pdfPages(coins.pdf, 96).value(0).pixelColor(24, 40);
        QVERIFY(picture.blue() > 200 && picture.red() < 50);
    }

    void everyPageHasTheHeaderAndNoWordIsLost()
    {
        Collection coins;
        QStringList words;
        for (int i = 0; i < 3000; ++i)
            words.append(QString("w%1").arg(i));
        for (int i = 0; i < 100; ++i)
            coins.setNotes(coins.addItem(QString("t%1").arg(i)), i == 50 ? words.join(' ') : "");
        QVERIFY(coins.printList(coins.table({Field::Title, Field::Notes})));

        const QStringList pages = pdfTexts(coins.pdf);
        QStringList printed;
        for (int i = 0; i < pages.size(); ++i) {
            QVERIFY(pages[i].startsWith("Title Notes ") && pages[i].endsWith(QString(" %1").arg(i + 1)));
            printed += pages[i].split(' ');
        }
        QCOMPARE(printed.filter(QRegularExpression("^w")), words);
        QCOMPARE(printed.filter(QRegularExpression("^t")).size(), 100);
    }

    void aListThatIsStoppedOrCannotBeWrittenKeepsTheOldFile()
    {
        Collection coins;
        coins.addItem("Penny");
        const ItemTable table = coins.table({Field::Title});
        putFile(coins.pdf, "old");
        QVERIFY(!coins.printList(table, [](double done) { return done < 1; }));
        const FileSizeLimit fullDisk(500);
        QVERIFY(!coins.printList(table));
        QCOMPARE(contentOf(coins.pdf), QByteArray("old"));
    }

    void sitePlaceholders_data()
    {
        QTest::addColumn<QString>("placeholder");
        QTest::addColumn<QString>("expected");
        QTest::newRow("caption") << "VARtitle,0"
                                 << "Title";
        QTest::newRow("escaped, and no placeholder itself") << "VARtitle,1"
                                                            << "&lt;i&gt;%%%VARprice,1";
        QTest::newRow("line feed") << "VARnotes,1"
                                   << "First line<br />Second line";
        QTest::newRow("tags") << "VARtags,1"
                              << "red; blue; ";
        QTest::newRow("rating") << "VARrating,1"
                                << "***";
        QTest::newRow("no mode") << "VARtitle"
                                 << "VARtitle";
        QTest::newRow("unknown mode") << "VARtitle,2"
                                      << "VARtitle,2";
        QTest::newRow("unknown field") << "VARnone,1"
                                       << "VARnone,1";
        QTest::newRow("authors outside books") << "VARauthors,1"
                                               << "VARauthors,1";
        QTest::newRow("pictures without their options") << "VARimages,2"
                                                        << "";
    }

    void sitePlaceholders()
    {
        QFETCH(QString, placeholder);
        QFETCH(QString, expected);
        TestCollection coins;
        slinedata* item = coins.addFullItem("<i>%%%VARprice,1");
        coins.addPicture(item);
        QCOMPARE(SitePageTemplate("[%%%" + placeholder + "%%%]", coins.data).pageOf(*item).html, '[' + expected + ']');
    }

    void aMovedSiteShowsItsPicturesAndRunsNoValue()
    {
        Collection coins;
        coins.data.noImage = TestCollection::plainImage(Qt::gray);
        coins.doc.docName = "</title>" + kScript;
        coins.doc.docHeader[Field::Title].caption = kScript;
        slinedata* item = coins.addFullItem(kScript);
        coins.setNotes(item, kScript + " see https://example.org/a");
        coins.addPicture(item);
        coins.addItem("Without a picture");
        QVERIFY(isWhole(writeSite(coins.site, coins.table({Field::Icon, Field::Title, Field::Notes}),
                                  coins.pageTemplate(), kUnwatched)));
        const QString moved = coins.folder.filePath("moved");
        QVERIFY(QDir().rename(coins.site, moved) && QDir(coins.storage.imageFolder()).removeRecursively());

        const QString summary = "[document.title == 'ran', [...document.images].filter(i => i.naturalWidth).length,"
                                " ...[...document.links].map(a => a.getAttribute('href'))].join(' ')";
        QCOMPARE(inBrowser(moved + "/index.html", summary).toString(),
                 "false 2 " + coins.itemPage(0).mid(1) + ' ' + coins.itemPage(1).mid(1));
        const QString page = inBrowser(moved + coins.itemPage(0), summary).toString();
        QVERIFY2(page.startsWith("false 2 ") && page.contains(" https://example.org/a"), qPrintable(page));
    }

    void aSecondSiteReplacesPicturesAndGoesOnAfterAFailure()
    {
        Collection coins;
        coins.addItem("Blocked");
        const QString picture = coins.storage.getImagePath(coins.addPicture(coins.addItem("Penny")).number);
        const QString copy = coins.site + "/items/images/" + QFileInfo(picture).fileName();
        putFile(copy, "another collection's");
        QVERIFY(QDir().mkpath(coins.site + coins.itemPage(0)));

        const SiteResult site = writeSite(coins.site, coins.table({Field::Title}), coins.pageTemplate(), kUnwatched);
        QVERIFY(site.written);
        QCOMPARE(site.missing, QStringList(coins.itemPage(0).mid(1)));
        QVERIFY(contentOf(coins.site + coins.itemPage(1)).contains("Penny"));
        QCOMPARE(contentOf(copy), contentOf(picture));
    }

    // The names that a site adds to its folder are its own: a link or a second name at one gives way to a fresh file or
    // folder, and nothing outside the folder is written.
    void aSiteWritesNothingThroughALinkOrASecondName_data()
    {
        QTest::addColumn<QString>("name");    // in the site's folder
        QTest::addColumn<QString>("outside"); // what it leads to, in a folder beside the site
        QTest::addColumn<bool>("second");     // a second name of that file, not a symbolic link
        QTest::newRow("the index, a link to a private file") << "index.html"
                                                             << "index.secret" << false;
        QTest::newRow("the pages' folder, a link to a folder of the user's") << "items"
                                                                             << "docs" << false;
        QTest::newRow("the pictures' folder, a link") << "items/images"
                                                      << "docs/images" << false;
        QTest::newRow("a page, a link") << "items/item1.html"
                                        << "docs/item1.html" << false;
        QTest::newRow("a page with a second name") << "items/item1.html"
                                                   << "docs/item1.html" << true;
        QTest::newRow("a picture with a second name") << "items/images/img00000001.jpg"
                                                      << "docs/images/img00000001.jpg" << true;
        QTest::newRow("a thumbnail, a link to nothing") << "items/images/thumb00.jpg"
                                                        << "docs/thumb00.jpg" << false;
    }

    void aSiteWritesNothingThroughALinkOrASecondName()
    {
        QFETCH(QString, name);
        QFETCH(QString, outside);
        QFETCH(bool, second);
        Collection coins;
        const sImageEntry picture = coins.addPicture(coins.addItem("Penny"));
        QCOMPARE(coins.itemPage(0), "/items/item1.html");
        QCOMPARE(QFileInfo(coins.storage.getImagePath(picture.number)).fileName(), "img00000001.jpg");
        const QString elsewhere = coins.folder.filePath("outside");
        putFile(elsewhere + "/index.secret", "the user's secret");
        QVERIFY(QFile::setPermissions(elsewhere + "/index.secret", QFile::ReadOwner | QFile::WriteOwner));
        putFile(elsewhere + "/docs/item1.html", "the user's page");
        putFile(elsewhere + "/docs/images/img00000001.jpg", "the user's picture");
        const QMap<QString, QByteArray> before = treeSnapshotWithModes(elsewhere);
        const QString planted = coins.site + '/' + name;
        QVERIFY(QDir().mkpath(QFileInfo(planted).path()));
        if (second)
            QCOMPARE(::link(QFile::encodeName(elsewhere + '/' + outside), QFile::encodeName(planted)), 0);
        else
            QVERIFY(putLink(elsewhere + '/' + outside, planted));

        QVERIFY(
            isWhole(writeSite(coins.site, coins.table({Field::Icon, Field::Title}), coins.pageTemplate(), kUnwatched)));
        QCOMPARE(treeSnapshotWithModes(elsewhere), before);
        const FileIdentity made = identityOf(planted, FollowLink::No);
        QVERIFY(!QFileInfo(planted).isSymLink() && made.exists());
        QVERIFY(QFileInfo(planted).isDir() || (made.isRegular && made.names == 1));
        QVERIFY(contentOf(coins.site + "/index.html").contains("Penny"));
        QVERIFY(contentOf(coins.site + coins.itemPage(0)).contains("Penny"));
        QVERIFY(!QImage(coins.site + "/items/images/img00000001.jpg").isNull());
        QVERIFY(!QImage(coins.site + "/items/images/thumb00.jpg").isNull());
    }

    void aFileWhereTheSitesFolderGoesIsRefusedWithTheCause()
    {
        Collection coins;
        coins.addItem("Penny");
        putFile(coins.site + "/items", "the user's notes");
        const SiteResult site = writeSite(coins.site, coins.table({Field::Title}), coins.pageTemplate(), kUnwatched);
        QVERIFY(!site.written);
        QCOMPARE(site.failure.path, coins.site + "/items");
        QCOMPARE(site.failure.cause, "It is a file, not a folder.");
        QCOMPARE(contentOf(coins.site + "/items"), "the user's notes");
        QVERIFY(!QFileInfo::exists(coins.site + "/index.html"));
    }

    void aSitePublishesNoCameraDataNorAFileFromOutside()
    {
        Collection coins;
        const PublishedPictures pictures(coins);
        const SiteResult site =
            writeSite(coins.site, coins.table({Field::Icon, Field::Title}), coins.pageTemplate(), kUnwatched);
        QVERIFY(QFileInfo::exists(coins.site + "/items/images/thumb00.jpg"));
        const QString faults = pictures.faultsOfCopies(coins.site + "/items/images");
        QVERIFY2(faults.isEmpty(), qPrintable(faults));
        QCOMPARE(site.missing,
                 QStringList({"items/images/" + pictures.outsideName, "items/images/" + pictures.besideName,
                              "items/images/" + pictures.twinName, "items/images/" + pictures.letterName}));
        // Those pictures were left unread, and the cause says so.
        QVERIFY2(fileFailureText(site.failure).contains(" could not be read."),
                 qPrintable(fileFailureText(site.failure)));
    }

    // A thumbnail is a copy of its picture: it leaves with the picture, or not at all. What the user took for the
    // collection's own at its opening leaves with it.
    void aSitesThumbnailsFollowTheirPictures_data()
    {
        QTest::addColumn<bool>("taken");
        QTest::newRow("outside, not taken for its own") << false;
        QTest::newRow("taken for its own") << true;
    }

    void aSitesThumbnailsFollowTheirPictures()
    {
        QFETCH(bool, taken);
        Collection coins;
        const PublishedPictures pictures(coins);
        slinedata* item = coins.doc.recordAt(0);
        // The picture that lies outside first, so that the item's thumbnail shows it.
        ImageEntries& list = item->valueAs<sImageListValue>(TestCollection::Images)->entries;
        std::rotate(list.begin(), list.begin() + 2, list.end());
        QCOMPARE(QFileInfo(coins.storage.getImagePath(list.first().number)).fileName(), pictures.outsideName);
        if (taken)
            coins.data.guard.takePicturesAsOwn(picturesOutside(coins.path()));

        const SiteResult site =
            writeSite(coins.site, coins.table({Field::Icon, Field::Title}), coins.pageTemplate(), kUnwatched);
        const QString thumbnail = "items/images/thumb00.jpg";
        QCOMPARE(QFileInfo::exists(coins.site + '/' + thumbnail), taken);
        QCOMPARE(site.missing.contains(thumbnail), !taken);
        QCOMPARE(contentOf(coins.site + "/index.html").contains("thumb-noimage.png"), !taken);
        const QString faults = pictures.faultsOfCopies(coins.site + "/items/images", taken);
        QVERIFY2(faults.isEmpty(), qPrintable(faults));
    }

    // The list's thumbnails are copies of their pictures, and leave in the PDF only as the pictures leave a site.
    void theListsThumbnailsFollowTheirPictures_data()
    {
        QTest::addColumn<QString>("shown"); // by the name of its entry
        QTest::addColumn<bool>("taken");
        QTest::addColumn<bool>("leaves");
        QTest::newRow("a photo with its camera's data") << "photo" << false << true;
        QTest::newRow("a scan linked inside") << "scan" << false << true;
        QTest::newRow("a link outside") << "outside" << false << false;
        QTest::newRow("a link beside the database") << "beside" << false << false;
        QTest::newRow("a second name outside") << "twin" << false << false;
        QTest::newRow("a link outside, taken for its own") << "outside" << true << true;
        QTest::newRow("a second name, taken for its own") << "twin" << true << true;
    }

    void theListsThumbnailsFollowTheirPictures()
    {
        QFETCH(QString, shown);
        QFETCH(bool, taken);
        QFETCH(bool, leaves);
        Collection coins;
        const PublishedPictures pictures(coins);
        ImageEntries& list = coins.doc.recordAt(0)->valueAs<sImageListValue>(TestCollection::Images)->entries;
        const auto first =
            std::find_if(list.begin(), list.end(), [&](const sImageEntry& entry) { return entry.name == shown; });
        QVERIFY(first != list.end());
        std::rotate(list.begin(), first, list.end());
        const QString picture = coins.storage.getImagePath(list.first().number);
        if (taken)
            coins.data.guard.takePicturesAsOwn(picturesOutside(coins.path()));

        QList<FileFailure> heldBack;
        const ItemTable table = coins.table({Field::Icon, Field::Title});
        QVERIFY(
            writePdf(coins.pdf, {QPageSize(QPageSize::A5), QPageLayout::Portrait, {}}, {},
                     [&](QPagedPaintDevice& device) { return printItemTable(device, table, kUnwatched, &heldBack); }));
        QCOMPARE(pdfImageCount(coins.pdf), leaves ? 1 : 0);
        QCOMPARE(heldBack.size(), leaves ? 0 : 1);
        if (!leaves) {
            QCOMPARE(heldBack.first().path, picture);
            QVERIFY2(!heldBack.first().cause.isEmpty(), "no cause");
        }
    }

    void onlyAPlainlyNamedTemplateBringsItsFiles()
    {
        Collection coins;
        coins.addItem("Penny");
        const QString templates = previewTemplateFolder(coins.settings);
        putFile(templates + "Mine.html", "<link href=\"Mine/css/a.css\">");
        putFile(templates + "Mine/css/a.css", "css");
        putFile(templates + "../Secret/key", "key");
        putFile(coins.site + "/items/Mine/notes.txt", "the user's");

        for (const char* name : {"../Secret.html", "Mine.html"}) {
            coins.data.layoutList.first().templateName = name;
            QVERIFY(isWhole(writeSite(coins.site, coins.table({Field::Title}), coins.pageTemplate(), kUnwatched)));
        }
        QVERIFY(!QFileInfo::exists(coins.site + "/Secret"));
        QCOMPARE(contentOf(coins.site + coins.itemPage(0)), QByteArray("<link href=\"Mine/css/a.css\">"));
        QCOMPARE(contentOf(coins.site + "/items/Mine/css/a.css"), QByteArray("css"));
        QVERIFY(QFileInfo::exists(coins.site + "/items/Mine/notes.txt"));
    }

    void aTemplateWhoseFilesCannotBeCopiedIsNamed()
    {
        Collection coins;
        coins.addItem("Penny");
        const QString templates = previewTemplateFolder(coins.settings);
        putFile(templates + "Mine.html", "<link href=\"Mine/css/a.css\">");
        putFile(templates + "Mine/css/a.css", "css");
        putFile(coins.site + "/items/Mine/css", "a file where the folder goes");
        coins.data.layoutList.first().templateName = "Mine.html";

        const SiteResult site = writeSite(coins.site, coins.table({Field::Title}), coins.pageTemplate(), kUnwatched);
        QVERIFY(site.written);
        QCOMPARE(site.missing, QStringList("items/Mine/"));
        QVERIFY(contentOf(coins.site + coins.itemPage(0)).contains(previewTemplateLinkPrefix(coins.settings).toUtf8()));
    }

    void theBrowsersFileJoinsPagesThatPrintThemselves()
    {
        const auto pageOf = [](int record) {
            return QString(R"(<meta name="viewport" content="width=device-width, initial-scale=1.0, )"
                           R"(maximum-scale=4.0"></head><body>item%1)")
                .arg(record);
        };
        QVERIFY(writeBrowserPrint({7, 3, 5}, pageOf, Viewports::LastOnly, kUnwatched));
        const QByteArray file = contentOf(browserPrintPath());
        QCOMPARE(file.count("page-break-before"), 2);
        QCOMPARE(file.count("window.print()"), 3);
        QCOMPARE(file.count("@page"), 3);
        QVERIFY(file.indexOf("viewport") > file.indexOf("item3") && file.endsWith("item5"));

        QVERIFY(!writeBrowserPrint({1}, pageOf, Viewports::All, [](double done) { return done < 1; }));
        QCOMPARE(contentOf(browserPrintPath()), file);
    }

    // The tests run with no printer service, where the system's page set-up dialog cannot serve a PDF printer.
    void aPdfWithoutAPrinterServiceAsksForItsPaperInTheProgramsDialog()
    {
        TestSettings settings;
        settings.marginLeft = 12;
        DialogDriver driver;
        driver.expect([](QWidget* window) {
            const auto* dialog = window->findChild<CPaperSizeDlg*>();
            QVERIFY(dialog);
            QVERIFY(!dialog->titleEdit->isVisible());
            QCOMPARE(dialog->presetCombo->currentText(), "A4 (210mm x 297mm)"); // the report's own paper
            dialog->presetCombo->setCurrentIndex(dialog->presetCombo->findText("A5 (148.5mm x 210mm)"));
            dialog->orientationCombo->setCurrentIndex(1);
            clickButton(window, "Ok");
        });
        driver.expect([](QWidget* window) { clickButton(window, "Cancel"); });

        const std::optional<QPageLayout> layout =
            askPageLayout(&settings, {QPageLayout::Portrait, QPageSize(QPageSize::A4)}, nullptr);
        QVERIFY(layout);
        QCOMPARE(layout->pageSize().id(), QPageSize::A5);
        QCOMPARE(layout->orientation(), QPageLayout::Landscape);
        QCOMPARE(layout->margins(QPageLayout::Millimeter).left(), 12.0);
        QVERIFY(!askPageLayout(&settings, {}, nullptr));
        QVERIFY(driver.isDone());
    }

    void onlyTheLastPageKeepsItsViewport_data()
    {
        QTest::addColumn<QString>("head");
        QTest::addColumn<QString>("declaration");
        QTest::newRow("built-in template") << Collection().pageTemplate() << "initial-scale=1.0; maximum-scale=4.0;";
        QTest::newRow("shipped templates")
            << R"(<meta name="viewport" content="width=device-width, initial-scale=1" />)"
            << "initial-scale=1\"";
        QTest::newRow("content first, in capitals") << R"(<META CONTENT="width=320" NAME='Viewport'>)"
                                                    << "width=320";
    }

    void onlyTheLastPageKeepsItsViewport()
    {
        QFETCH(QString, head);
        QFETCH(QString, declaration);
        const auto pageOf = [&](int record) { return head + QString("<body>item%1</body>").arg(record); };
        QVERIFY(writeBrowserPrint({7, 3, 5}, pageOf, Viewports::LastOnly, kUnwatched));
        const QString file = QString::fromUtf8(contentOf(browserPrintPath()));
        QCOMPARE(file.count(declaration), 1);
        QVERIFY(file.indexOf(declaration) > file.indexOf("item3"));
        QCOMPARE(file.count("<meta", Qt::CaseInsensitive), head.count("<meta", Qt::CaseInsensitive) * 3 - 2);

        QVERIFY(writeBrowserPrint({7, 3, 5}, pageOf, Viewports::All, kUnwatched));
        QCOMPARE(QString::fromUtf8(contentOf(browserPrintPath())).count(declaration), 3);
    }
};

KZ_TEST_MAIN(QuickReportsTest)
#include "QuickReportsTest.moc"

#include "views/preview/ItemPage.h"

#include "database/layouts/PreviewSettings.h"
#include "database/text/CustomFiles.h"
#include "settings/Services.h"
#include "support/TestFiles.h"
#include "support/TestMain.h"
#include "support/database/TestCollection.h"
#include "support/settings/TestSettings.h"
#include "views/preview/PageReports.h"
#include "views/preview/PreviewTemplate.h"

using Field = TestCollection::Field;

namespace {

layoutType layoutOf(const QStringList& keys)
{
    layoutType layout;
    layout.name = "Mine";
    for (const QString& key : keys) {
        layoutFieldType entry;
        entry.key = key;
        layout.fields.append(entry);
    }
    return layout;
}

QString pageOf(const TestCollection& coins, const layoutType& layout, const ItemPageOptions& options = {})
{
    return itemPageHtml(zoneHtml(coins.data, layout, ZONE_CENTER, 1), coins.data, *coins.doc.records.back(), options);
}

QString valueOf(const TestCollection& coins, const QString& key, const ItemPageOptions& options = {})
{
    return itemPageHtml("%%%VAR" + key + ",1%%%", coins.data, *coins.doc.records.back(), options);
}

} // namespace

class ItemPageTest : public QObject
{
    Q_OBJECT

private slots:
    void writesABlockPerEntryOfTheZone()
    {
        const TestCollection coins;
        layoutType layout = layoutOf({"title", "gone", "notes"});
        layout.fields[2].zone = ZONE_LEFT;
        layoutFieldType& entry = layout.fields[0];
        entry.alignment = "left";
        entry.titleFont = QFont("Arial", 11, QFont::Bold, true);
        entry.valueFont = QFont("Verdana", 12);
        entry.valueColor = Qt::red;

        const QString value = R"(<span style="font-family: 'Verdana'; font-size:18px; color:#ff0000">)";
        QCOMPARE(zoneHtml(coins.data, layout, ZONE_CENTER, 1.5),
                 R"(<div align="left">)" + value +
                     R"(<span style="font-family: 'Arial'; font-size:16.5px; color:#000000">)"
                     "<b><i>%%%VARtitle,0%%%: </b></i></span>" +
                     value + "%%%VARtitle,1%%%<br />\r\n</span></div>");
    }

    void rendersValues_data()
    {
        QTest::addColumn<QString>("expected");
        QTest::newRow("title") << "a&lt;b <b>bold</b>\nnext";
        QTest::newRow("notes") << "First line<br />Second line";
        QTest::newRow("price") << "$12.50";
        QTest::newRow("date") << "03/07/2021";
        QTest::newRow("tags") << "red; blue; ";
        QTest::newRow("rating") << "★★★";
        QTest::newRow("place") << "<a href=\"" + genMapUrl(51.5, -0.125).toHtmlEscaped() + "\">51.5; -0.125</a>";
        QTest::newRow("time") << "14:05";
        for (const char* unanswered : {"authors", "code", "icon", "nothing"})
            QTest::newRow(unanswered) << "";
    }

    void rendersValues()
    {
        TestCollection coins;
        coins.doc.curSettings = {sCurSettings::SymbolBefore, "$", sCurSettings::TwoDecimals};
        coins.addFullItem("a<b [b]bold[/b]\nnext");
        QTEST(valueOf(coins, QTest::currentDataTag()), "expected");
    }

    void linksAddresses_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        const QString link = "<a href=\"http://x.org\">http://x.org</a>";
        QTest::newRow("final blank stays outside") << "see http://x.org "
                                                   << "see " + link + ' ';
        QTest::newRow("line feed ends it") << "http://x.org\nhttp://x.org" << link + "<br />" + link;
        QTest::newRow("tag ends it") << "<b>http://x.org</b>"
                                     << "<b>" + link + "</b>";
        QTest::newRow("markup ends it") << "[b]http://x.org[/b]"
                                        << "[b]" + link + "[/b]";
        QTest::newRow("own link is kept") << link << link;
        QTest::newRow("quoted") << "\"ftp://x.org\""
                                << "\"ftp://x.org\"";
        QTest::newRow("file shows its name") << "FILE:///a/b%20%3Cc.pdf"
                                             << "<a href=\"FILE:///a/b%20%3Cc.pdf\">[b &lt;c.pdf]</a>";
        QTest::newRow("cannot leave the attribute")
            << "http://x\"onclick=a&b"
            << "<a href=\"http://x&quot;onclick=a&amp;b\">http://x\"onclick=a&amp;b</a>";
    }

    void linksAddresses()
    {
        QFETCH(QString, text);
        QTEST(textFieldHtml(text, TestCollection().data), "expected");
    }

    void linksCustomFiles()
    {
        const TestCollection coins;
        QCOMPARE(textFieldHtml("custom-files:///my%20bill.pdf", coins.data),
                 "<a href=\"file://" + customFilesFolder(coins.data) + "my%20bill.pdf\">[my bill.pdf]</a>");
    }

    void hidesEmptyFieldsOnRequest()
    {
        TestCollection coins;
        slinedata* item = coins.addItem("");
        item->setDate(Field::Date, 0);
        item->setRating(Field::Rating, 0);
        const layoutType all = layoutOf({"title", "rating", "notes", "date", "tags", "quantity", "country"});
        QCOMPARE(pageOf(coins, all).count("<div"), 7);

        coins.data.hideEmptyFields = true;
        QCOMPARE(pageOf(coins, all), pageOf(coins, layoutOf({"rating", "quantity"})));
    }

    void marksSearchHits()
    {
        TestCollection coins;
        coins.addItem("Café <1>")->setText(Field::Notes, "http://cafe.org", FIELD_TEXT);
        coins.doc.dbSettings = {{DbSetting::kIgnoreDiaeresis, "1"}, {DbSetting::kSearchedString, "cafe"}};
        sFormulaElement condition;
        condition.text = "cafe";
        coins.data.viewState.quickSearch.conditions = {condition};
        coins.data.viewState.activeFilter = sViewState::QuickSearch;

        const QString mark = R"(<span style="background-color: #F6CA29">)";
        QCOMPARE(valueOf(coins, "title"), mark + "Café</span> &lt;1&gt;");
        QCOMPARE(valueOf(coins, "notes"), "<a href=\"http://cafe.org\">http://" + mark + "cafe</span>.org</a>");
        ItemPageOptions unmarked;
        unmarked.highlightSearch = false;
        QCOMPARE(valueOf(coins, "title", unmarked), "Café &lt;1&gt;");
    }

    void showsPicturesOfAnyImageList()
    {
        TestCollection coins;
        const int backs = coins.addField(FIELD_IMAGE_LIST, "backs");
        const sImageEntry picture = coins.storage.storeImage(TestCollection::plainImage(Qt::blue), "<back>");
        coins.addItem("Penny")->addImage(backs, picture);
        layoutType layout = layoutOf({"backs"});
        layout.fields[0].imageNamePos = "bottom";
        const QString stored = coins.storage.getImagePath(picture.number);
        const QString thumbnail = coins.storage.findThumbnailFile(picture.number);

        const QString page = pageOf(coins, layout);
        QCOMPARE(page.count("src=\"file://" + thumbnail + '"'), 2);
        QCOMPARE(page.count("data-srcFull='" + stored + '\''), 2);
        QVERIFY(page.contains("</div>&lt;back&gt;<br><br>"));
        QVERIFY(!QImage(thumbnail).isNull());

        ItemPageOptions printed;
        printed.useRealImageSize = true;
        QCOMPARE(pageOf(coins, layout, printed).count("src=\"file://" + stored + '"'), 2);
    }

    // As the grid shows them, not as a broken picture.
    void picturesThatAreGoneOrUnreadableShowThePlaceholder_data()
    {
        QTest::addColumn<QByteArray>("content"); // of the picture's file; empty: no file
        QTest::addColumn<bool>("realSize");
        QTest::newRow("gone, as a thumbnail") << QByteArray() << false;
        QTest::newRow("gone, at its own size") << QByteArray() << true;
        QTest::newRow("unreadable, as a thumbnail") << QByteArray("not a picture") << false;
        QTest::newRow("readable") << QByteArray("readable") << false;
    }
    void picturesThatAreGoneOrUnreadableShowThePlaceholder()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, realSize);
        TestCollection coins;
        const sImageEntry picture = coins.addPicture(coins.addItem("Penny"), Qt::blue);
        const QString stored = coins.storage.getImagePath(picture.number);
        if (content.isEmpty())
            QVERIFY(QFile::remove(stored));
        else if (content != "readable")
            putFile(stored, content, QDateTime::currentDateTime().addSecs(10)); // not its cached thumbnail
        ItemPageOptions options;
        options.useRealImageSize = realSize;
        options.missingPicture = coins.folder.filePath("noimage.png");

        const QString page = pageOf(coins, layoutOf({"images"}), options);
        const bool shown = content == "readable";
        QCOMPARE(page.count("src=\"file://" + options.missingPicture + '"'), shown ? 0 : 2);
        QCOMPARE(page.count("data-srcFull='" + stored + '\''), shown ? 2 : 0);
    }

    void nothingOfADatabaseBecomesMarkup()
    {
        const QString attack = "'\">%%%VARtitle,1%%%%%POS1%%<script>";
        TestCollection coins;
        const int field = coins.addField(FIELD_CATEGORY, attack);
        coins.addItem("secret")->setCategory(field, "value" + attack);
        layoutType layout = layoutOf({attack, "images"});
        layout.fields[0].alignment = layout.fields[1].imageNamePos = attack;
        layout.fields[0].titleFont.setFamily(attack);
        setItemPreviewSetting(coins.doc.dbSettings, "Mine", "default", "left", false, false, attack, attack);

        const QString page =
            itemPageHtml(loadPageTemplate(coins.data, layout, coins.settings).html, coins.data, *coins.doc.records[0]);
        QVERIFY(page.contains("value&#39;&quot;&gt;"));
        QVERIFY(!page.contains("<script"));
        QVERIFY(!page.contains("secret"));
    }

    void loadsATemplateWithItsOwnZoneSettings()
    {
        TestCollection coins;
        const TestSettings settings;
        const QString folder = previewTemplateFolder(settings);
        putFile(
            folder + "Own.html",
            R"(<i a="Own/a.css" b="Other/b.css"><td<!--POS3_TAB-->>%%POS3%%<td<!--POS1_DIV-->><td<!--POS2_DIV-->>)");
        putFile(folder + "../Outside.html", "outside");
        auto& map = coins.doc.dbSettings;
        setItemPreviewSetting(map, "Mine", "Own.html", "left", false, false, "#ff0000", "40%");
        setItemPreviewSetting(map, "Mine", "Own.html", "right", true, false, "#00ff00", "10px");
        setItemPreviewSetting(map, "Mine", "default", "bottom", false, false, "#0000ff", "10px");

        layoutType layout = layoutOf({"title"});
        const QString builtIn = loadPageTemplate(coins.data, layout, settings).html;
        layout.templateName = "Own.html";
        const PageTemplate own = loadPageTemplate(coins.data, layout, settings);
        QCOMPARE(own.baseUrl.toLocalFile(), folder);
        QCOMPARE(own.html, "<i a=\"file://" + folder +
                               "Own/a.css\" b=\"Other/b.css\"><td style=\"background-color: #ff0000; width: 40%; \">"
                               R"(<td style="background-color: #00ff00; "><td>)");

        QVERIFY(builtIn.contains("background-color: #0000ff; width: 10px; "));

        // A width in pixels grows with the text; a share of the page needs not.
        TestSettings big;
        big.textScale = 2.0;
        QVERIFY(loadPageTemplate(coins.data, layout, big).html.contains("width: 40%; "));
        layout.templateName = "default";
        QVERIFY(loadPageTemplate(coins.data, layout, big).html.contains("background-color: #0000ff; width: 20px; "));
        layout.templateName = "Own.html";
        for (const char* name : {"Missing.html", "../Outside.html"}) {
            layout.templateName = name;
            QVERIFY2(loadPageTemplate(coins.data, layout, settings).html.contains("class=\"testimonials\""), name);
        }
    }

    void shippedTemplatesHaveEveryZone()
    {
        const TestSettings settings;
        const QFileInfoList files = QDir(settings.templatesFolder + "templatePreview").entryInfoList({"*.html"});
        QCOMPARE(files.size(), 2);
        for (const QFileInfo& file : files) {
            const QString html = contentOf(file.filePath());
            for (const PreviewZone& zone : kPreviewZones) {
                QVERIFY(html.contains(QStringLiteral("<!--POS%1_DIV-->").arg(zone.number)));
                QVERIFY(html.contains("%%POS" + QString::number(zone.number) + "%%"));
            }
            QVERIFY(html.contains("=\"" + file.baseName() + "/style.css"));
            QVERIFY(file.dir().exists(file.baseName() + "/style.css"));
        }
    }

    void readsConsoleLines()
    {
        const auto click = [](const char* line, int mode, bool split) {
            const std::optional<ImageClick> found = parseImageClick(line, mode, split);
            return found ? found->host + '|' + found->source : "nothing";
        };
        QCOMPARE(click("ClckImgSrcdomain http://x:81 ClckImgSrc a b.png", 1, false), "http://x:81|a b.png");
        QCOMPARE(click("ClckImgSrcdomain ClckImgSrc file:///a.jpg", 2, true), "|/a.jpg");
        QCOMPARE(click("ClckImgSrcdomain file:// ClckImgSrc file://localhost/a.jpg", 1, true), "file://|a.jpg");
        QCOMPARE(click("ClckImgSrcdomain http://x", 1, false), "nothing");
        QCOMPARE(click("ClckImgSrcdomainClckImgSrc a", 1, false), "nothing");
        QCOMPARE(parseLinkClick("ClickLink http://x").value(), "http://x");
        QVERIFY(!parseLinkClick("a ClickLink http://x"));
    }
};

KZ_TEST_MAIN(ItemPageTest)
#include "ItemPageTest.moc"

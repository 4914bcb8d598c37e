#include "database/text/CustomFiles.h"
#include "support/PackedDate.h"
#include "support/TestMain.h"
#include "support/database/TestCollection.h"

#include <QFont>

using C = TestCollection;

// Values as text and as HTML.
class ItemTextTest : public QObject
{
    Q_OBJECT

private slots:
    void writesEveryType()
    {
        TestCollection collection;
        slinedata* item = collection.addFullItem("Penny");
        item->addTag(C::Tags, 9);
        QStringList texts;
        for (int field = -1; field <= C::FieldCount; ++field)
            texts.append(collection.data.getFieldValueText(item, field));
        QCOMPARE(texts.join('|'), "|||Penny|First line\nSecond line|12.5|4|03/07/2021|UK|Good|red; blue; |★★★|"
                                  "Jane Austen; Mark Twain|50|51.5; -0.125|14:05||");
    }

    void followsTheDatabaseSettings()
    {
        TestCollection collection;
        slinedata* item = collection.addFullItem({});
        const auto text = [&](int field) { return collection.data.getFieldValueText(item, field, true); };
        collection.doc.curSettings = {sCurSettings::SymbolAfter, "€", sCurSettings::TwoDecimals, "dd/MM/yyyy"};

        QCOMPARE(text(C::Price), "12.50€");
        QCOMPARE(collection.data.getFieldValueText(item, C::Price, false), "12.5");
        QCOMPARE(text(C::Total), "50");
        collection.doc.docHeader[C::Total].flags = collection.doc.docHeader[C::Quantity].flags = sFieldDesc::Currency;
        collection.doc.curSettings.currencyPosition = sCurSettings::SymbolBefore;
        QCOMPARE(text(C::Total), "€50.00");
        QCOMPARE(text(C::Quantity), "€4");

        QCOMPARE(text(C::Date), "07/03/2021");
        item->setDate(C::Date, packDate(1990, 0, 0));
        QCOMPARE(text(C::Date), "-/-/1990");

        collection.doc.dbSettings[DbSetting::kReverseAuthorNames] = "true";
        item->setAuthors(C::Authors, {"Homer", " John Ronald  Reuel Tolkien"});
        QCOMPARE(text(C::Authors), "Homer; Tolkien John Ronald Reuel");

        item->setRating(C::Rating, std::numeric_limits<int>::max());
        QVERIFY(text(C::Rating).size() < 1000);
    }

    void numbersKeepTheirDigits()
    {
        TestCollection collection;
        slinedata* item = collection.addFullItem({});
        item->setNumber(C::Price, 123456.78);
        item->setInt(C::Quantity, 1, FIELD_INTEGER);
        item->setLocation(C::Place, 48.858370, -0.000012);
        collection.data.recalcFormulas(item, 0);
        collection.doc.curSettings = {sCurSettings::SymbolAfter, "€", sCurSettings::General};
        const auto text = [&](int field) { return collection.data.getFieldValueText(item, field, true); };

        QCOMPARE(text(C::Price), "123456.78€");
        QCOMPARE(collection.data.getFieldValueText(item, C::Price, false), "123456.78");
        QCOMPARE(text(C::Total), "123456.78");
        QCOMPARE(text(C::Place), "48.85837; -0.000012");
        QCOMPARE(item->getValueAsText(C::Total, &collection.data, false), "123456.78");
    }

    // In the expected HTML, { and } stand for the two ends of a mark.
    void marksHits_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("word");
        QTest::addColumn<bool>("isHtml");
        QTest::addColumn<QString>("html");
        const auto row = [](const char* name, const char* text, const char* word, bool isHtml, const char* html) {
            QTest::newRow(name) << text << word << isHtml << html;
        };
        row("hit keeps its case", "Red apple", "APPLE", false, "Red {apple}");
        row("hits do not overlap", "aaa", "aa", false, "{aa}a");
        row("accents are ignored", "Café, cafe", "café", false, "{Café}, {cafe}");
        row("empty word", "[b]x[/b] <i>y", "", false, "<b>x</b> &lt;i&gt;y");
        row("found before escaping", "a<b & amp", "<b &", false, "a{&lt;b &amp;} amp");
        row("escape is not searched", "& amp", "amp", false, "&amp; {amp}");
        row("markup survives", "[b]bob[/b]", "b", false, "<b>{b}o{b}</b>");
        row("tags and entities survive", "<a href=\"a>a\">a</a>&amp;<span>", "a", true,
            "<a href=\"a>a\">{a}</a>&amp;<span>");
    }

    void marksHits()
    {
        QFETCH(QString, text);
        QFETCH(QString, word);
        QFETCH(bool, isHtml);
        QFETCH(QString, html);
        TestCollection collection;
        collection.doc.dbSettings = {{DbSetting::kIgnoreDiaeresis, "true"}, {DbSetting::kSearchedString, word}};
        collection.data.viewState.activeFilter = sViewState::QuickSearch;
        collection.data.viewState.quickSearch.conditions.resize(1);
        collection.data.viewState.quickSearch.conditions[0].text = word;

        html.replace('{', "<span style=\"background-color: #F6CA29\">").replace('}', "</span>");
        QCOMPARE(CDataFile::highlightSearchedText(&collection.data, text, CDataFile::kSearchHitColor,
                                                  isHtml ? Qt::RichText : Qt::PlainText),
                 html);
    }

    void escapesWithoutASearchToo()
    {
        const TestCollection collection;
        QCOMPARE(CDataFile::highlightSearchedText(&collection.data, "[b]<[/b]", "red"), "[b]&lt;[/b]");
        QCOMPARE(CDataFile::highlightSearchedText(nullptr, "<", "red"), "&lt;");
    }

    void stylesHtml()
    {
        QFont font("x'\"><img>");
        font.setPixelSize(12);
        font.setBold(true);
        QCOMPARE(CDataFile::genStyledHTML("%1\n[i]b[/i]", font, Qt::red, Qt::AlignHCenter, false),
                 "<div align=\"center\" ><font color=\"#ff0000\" style=\"font-size: 12px; font-family: "
                 "'x&quot;&gt;&lt;img&gt;'\"><b><div style=\" \">%1<br><i>b</i></div></b></font></div>");
        QCOMPARE(CDataFile::genStyledHTML("a", QFont(), Qt::black, 0, true),
                 "<html><head></head><body ><div align=\"\" ><font color=\"#000000\" style=\" \"><div style=\" \">a"
                 "</div></font></div></body></html>");
    }

    void customFileLinksLeadToTheirFiles()
    {
        CDataFile database(nullptr, nullptr, true);
        database.setCFilePath("/my #1");
        database.setCFileName("euro.coins.skz");
        QCOMPARE(customFileLink("my scan.pdf"), "custom-files:///my%20scan.pdf");

        const QUrl url(resolveCustomFileLinks(customFileLink("50% é?.pdf"), database));
        QCOMPARE(url.toLocalFile(), "/my #1/euro.coins/custom-files/50% é?.pdf");
        QCOMPARE(resolveCustomFileLinks("Custom-Files:///a", database), "Custom-Files:///a");
    }
};

KZ_TEST_MAIN(ItemTextTest)
#include "ItemTextTest.moc"

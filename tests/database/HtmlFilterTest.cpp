#include "database/text/HtmlFilter.h"

#include "support/TestMain.h"

class HtmlFilterTest : public QObject
{
    Q_OBJECT

private slots:
    void filters_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("expected");
        const auto row = [](const char* name, const char* html, const char* expected = nullptr) {
            QTest::newRow(name) << html << (expected ? expected : html);
        };

        row("formatting stays", R"(<b>a</b><font color="red">b</font><ul><li>c</li></ul>)");
        row("table stays", R"(<table border="1"><tr><td colspan="2">a</td></tr></table>)");
        row("link stays", "<a href=\"https://x.org/?a=1&amp;b=2\">a</a>");
        row("references and line feeds stay", "&eacute;&#9733;\n\"a\"");
        row("no tags", "a<b & c <ann@x.org>", "a&lt;b &amp; c &lt;ann@x.org&gt;");
        row("script goes with its content", "a<SCRIPT>if (1<2) x('<b>')</script >b", "ab");
        row("unended script is text", "<script>x()<b>a", "x()&lt;b&gt;a");
        row("comment goes", "a<!-- <b> -->b", "ab");
        row("frames and forms go",
            "<iframe src=x></iframe><object data=x></object><embed src=x><form><input></form><base href=x>"
            "<link href=x><meta http-equiv=refresh><svg onload=x()>a",
            "a");
        row("tag split by another", "<scr<script></script>ipt>x()", "&lt;script&gt;x()");
        row("handlers go", "<b/onclick=x() title='a\"b' ONMOUSEOVER=\"x('>')\">a</b>", R"(<b title="a&quot;b">a</b>)");
        row("script address", "<a href=' Java&#115;cript:x()'>a</a>", "<a>a</a>");
        row("style that loads or covers",
            "<p style='color: rgb(1,2,3); background:url(file:///x); position:fixed; background:u\\72l(x)'>a</p>",
            "<p style=\"color: rgb(1,2,3)\">a</p>");
        row("cannot pose as an item's picture", "<img src=http://x/a data-srcFull=/bin/sh>",
            "<img src=\"http://x/a\">");
        row("picture in the folder", "<img src=\"file:///data/coins/a%20b.png\">");
        row("pictures outside the folder",
            "<img src=file:///etc/a><img src=file:///data/%2e%2e/a><img src=file:///database/a><img src=../a>"
            "<img src=file://host/data/a>",
            "<img><img><img><img><img>");
        row("cannot close the page's elements", "a</div></td></table><td>b", "ab");
        row("closes its own", "<div><i>a</div><p>b<p>c", "<div><i>a</i></div><p>b</p><p>c</p>");
    }

    void filters()
    {
        QFETCH(QString, html);
        QTEST(filterHtml(html, "/data"), "expected");
    }

    void keepsHugeTexts()
    {
        const QString picture = "<img src=\"data:image/png;base64," + QString(3'000'000, 'A') + "\">";
        QVERIFY(filterHtml(picture) == picture);
        QVERIFY(filterHtml(QString("<a x=\"<!--").repeated(50'000) + "end").endsWith("end"));
    }
};

KZ_TEST_MAIN(HtmlFilterTest)
#include "HtmlFilterTest.moc"

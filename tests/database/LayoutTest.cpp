#include "database/DataFile.h"
#include "database/layouts/PreviewSettings.h"
#include "support/TestMain.h"

namespace {

// Fields: icon (0), title (1), year (2).
class Collection : public CDataFile
{
public:
    explicit Collection(const QStringList& layouts = {}) : CDataFile(nullptr, nullptr)
    {
        addField(FIELD_ICON, "icon");
        addField(FIELD_STRING, "title");
        addField(FIELD_INTEGER, "year");
        doc.layoutStrings = layouts;
    }

    void addField(int type, const QString& key)
    {
        doc.docHeader.append(sFieldDesc());
        doc.docHeader.last().type = type;
        doc.docHeader.last().key = key;
    }

    // "name:key,key" for each layout.
    QStringList summary()
    {
        reloadLayouts();
        QStringList result;
        for (const layoutType& layout : qAsConst(layoutList)) {
            QStringList keys;
            for (const layoutFieldType& entry : layout.fields)
                keys << entry.key;
            result << layout.name + ':' + keys.join(',');
        }
        return result;
    }
};

QString describe(const QFont& font, bool visible)
{
    return font.family() + ' ' + QString::number(font.pointSize()) + (font.bold() ? " bold" : "") +
           (font.italic() ? " italic" : "") + (font.underline() ? " underlined" : "") + (visible ? "" : " hidden");
}

QString entryFor(const QString& key)
{
    const QString font = QFont("Verdana", 9).toString();
    return "1|ff0000|" + key + "|7|" + font + '|' + font + "|hidden|visible|below|0000ff|right";
}

} // namespace

class LayoutTest : public QObject
{
    Q_OBJECT

private slots:
    void buildsTheDefaultLayout()
    {
        Collection c;
        c.addDefaultLayout();
        QCOMPARE(c.doc.layoutStrings, QStringList{"Default&0|0|icon|100#0|0|title|100#0|0|year|100"});
        c.syncLayoutsWithFields(false);
        const QString entry = "0|000000|%1|100|%2|%2|visible|visible|none|000000|none|hide";
        const QString font = QFont("Arial", 14).toString();
        QCOMPARE(c.doc.layoutStrings,
                 QStringList{"Default&" + entry.arg("title", font) + '#' + entry.arg("year", font)});
    }

    void addsTheDefaultLayoutBesideTheOthers()
    {
        Collection c({"Mine&" + entryFor("year")});
        c.ensureDefaultLayout();
        c.ensureDefaultLayout();
        QCOMPARE(c.summary(), QStringList({"Mine:year,title", "Default:title,year"}));
    }

    void convertsPackedEntries_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("expected");
        QTest::newRow("bold bottom") << "1000000|1|title|100"
                                     << "2; Arial 14 bold; Arial 14; none; #000000";
        QTest::newRow("header is larger, field by index")
            << QString("4|%1|1|100").arg(0x300000) << "4; Arial 22; Arial 22; none; #000000";
        QTest::newRow("hidden ignores emphasis")
            << QString("0|%1|title|100").arg(0x0181) << "0; Arial 14 hidden; Arial 14 hidden; none; #000000";
        QTest::newRow("every part") << QString("3|%1|title|100").arg(0x217460C0)
                                    << "3; Verdana 36 bold italic; Verdana 36 italic underlined; above; #a0a0a4";
        QTest::newRow("colour in the sign bit")
            << QString("0|%1|title|100").arg(qint32(0xB2000000)) << "0; Arial 14; Arial 14; below; #ffa500";
    }

    void convertsPackedEntries()
    {
        QFETCH(QString, entry);
        Collection c({"Old&" + entry});
        c.syncLayoutsWithFields(false);
        QCOMPARE(c.summary(), QStringList{"Old:title,year"});
        const layoutFieldType& field = c.layoutList[0].fields[0];
        QCOMPARE(field.titleColor, field.valueColor);
        const QStringList parts = {QString::number(field.zone), describe(field.titleFont, field.titleVisible),
                                   describe(field.valueFont, field.valueVisible), field.separator,
                                   field.titleColor.name()};
        QTEST(parts.join("; "), "expected");
    }

    void parsesAndWritesBack()
    {
        const QStringList entries = {entryFor("2"), entryFor("9"), entryFor("icon"), entryFor("gone") + "|top"};
        Collection c({"A&" + entries.join('#'), "B&" + entryFor("title") + '&'});
        QCOMPARE(c.summary(), QStringList({"A:year,gone", "B:title"}));
        CDataFile::layoutToString(&c, c.layoutList);
        QCOMPARE(c.doc.layoutStrings,
                 QStringList({"A&" + entryFor("year") + "|hide#" + entryFor("gone") + "|top&default",
                              "B&" + entryFor("title") + "|hide&"}));
    }

    void fallsBackWhenAStringIsMalformed()
    {
        for (const QString& bad : {QString("no separator"), "Short&" + entryFor("title").section('|', 0, 9)}) {
            Collection c({"Good&" + entryFor("title"), bad});
            QVERIFY(!CDataFile::parseLayoutString(&c, &c.layoutList) && c.layoutList.isEmpty());
            QCOMPARE(c.summary(), QStringList{"Default:title,year"});
        }
    }

    void followsTheFieldsAndKeepsTheStyles()
    {
        Collection c({"Mine&" + entryFor("year") + '#' + entryFor("title") + "&page.html"});
        c.doc.docHeader.remove(1);
        c.addField(FIELD_TEXT, "notes");
        c.syncLayoutsWithFields(true);
        QCOMPARE(c.summary(), QStringList{"Mine:year,notes"});
        QVERIFY(c.doc.layoutStrings[0].startsWith("Mine&" + entryFor("year") + '#'));
        QCOMPARE(c.layoutList[0].templateName, "page.html");
    }

    void keepsWidthAndColourPerPosition()
    {
        QMap<QString, QString> map = {{"zoom", "1"}};
        setItemPreviewSetting(map, "Default", "default", "left", false, true, "#ff0000", "120");
        setItemPreviewSetting(map, "Mine", "default", "left", true, true, "default", "default");
        QCOMPARE(map.value("item_preview[,]Mine[,]default[,]left"), "100[,]true[|]#000000[,]true");

        const QString value = getItemPreviewSetting(map, "Default", "default", "left");
        QCOMPARE(getItemPreviewWidth(value, false), "120");
        QCOMPARE(getItemPreviewColor(value, false), "default");
        QCOMPARE(getItemPreviewColor(value, true), "#ff0000");
        QCOMPARE(getItemPreviewWidth("120[,]false", true), "default");

        clearItemPreviewSettings(map, "Def");
        QCOMPARE(map.keys(), QStringList({"item_preview[,]Mine[,]default[,]left", "zoom"}));
    }
};

KZ_TEST_MAIN(LayoutTest)
#include "LayoutTest.moc"

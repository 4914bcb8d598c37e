#include "support/TestMain.h"
#include "support/database/TestCollection.h"

using C = TestCollection;

namespace {

sFormulaElement condition(int field, int op, const QString& text, int logic = LOGIC_OR)
{
    sFormulaElement element;
    element.logic = logic;
    element.op = op;
    element.field = field;
    element.text = element.foldedText = text;
    return element;
}

// A condition that is true or false for any item.
sFormulaElement constant(bool value, int logic = LOGIC_OR)
{
    return condition(C::Title, value ? OP_CONTAINS : OP_NOT_CONTAINS, {}, logic);
}

QString shownTitles(const TestCollection& collection)
{
    QStringList titles;
    for (const auto& item : collection.doc.records) {
        if (collection.data.isInSelectedCategories(item.get()))
            titles.append(item->getString(C::Title, FIELD_STRING));
    }
    return titles.join(',');
}

} // namespace

class FilterTest : public QObject
{
    Q_OBJECT

private slots:
    void compares_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<int>("op");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("expected");
        const auto row = [](const char* name, int field, int op, const char* text, bool expected) {
            QTest::newRow(name) << field << op << text << expected;
        };
        row("integer orders by number", C::Quantity, OP_LESS, "10", true);
        row("string orders by text", C::Title, OP_GREATER, "9", false);
        row("number equals another spelling", C::Price, OP_EQUAL, "12.50", true);
        row("number written with a decimal comma", C::Price, OP_EQUAL, "12,5", true);
        row("number contains works on its text", C::Price, OP_CONTAINS, "2.5", true);
        row("thousands in doubt are no number", C::Quantity, OP_GREATER, "1,234", false);
        row("a number in doubt is unequal to all", C::Price, OP_NOT_EQUAL, "1,234", true);
        row("a word is no number", C::Price, OP_GREATER, "abc", false);
        row("thousands set apart clearly", C::Quantity, OP_LESS, "1'234", true);
        row("formula result", C::Total, OP_GREATER_OR_EQUAL, "50", true);
        row("rating is its number", C::Rating, OP_NOT_EQUAL, "3", false);
        row("date by the pattern", C::Date, OP_EQUAL, "03/07/2021", true);
        row("unreadable date is zero", C::Date, OP_LESS_OR_EQUAL, "2030", false);
        row("time keeps its seconds", C::Time, OP_GREATER, "14:05", true);
        row("text ignores case", C::Notes, OP_CONTAINS, "SECOND", true);
        row("not contains", C::Notes, OP_NOT_CONTAINS, "second", false);
        row("starts with", C::Authors, OP_STARTS_WITH, "jane", true);
        row("ends with", C::Authors, OP_ENDS_WITH, "jane", false);
        row("tags by name", C::Tags, OP_CONTAINS, "blue", true);
        row("empty text contains the empty text", C::Images, OP_CONTAINS, "", true);
        row("unknown comparison", C::Title, 77, "x", true);
        row("field past the last", C::FieldCount, OP_NOT_EQUAL, "x", false);
        row("deleted field", -1, OP_NOT_EQUAL, "x", false);
    }

    void compares()
    {
        QFETCH(int, field);
        QFETCH(int, op);
        QFETCH(QString, text);
        TestCollection collection;
        const sFormulaElement element = condition(field, op, text);
        QTEST(collection.data.matchCondition(&element, collection.addFullItem("10")), "expected");
    }

    void editedConditionIsPreparedAnew()
    {
        TestCollection collection;
        const slinedata* item = collection.addFullItem("Penny");
        sFormulaElement element = condition(C::Title, OP_CONTAINS, "pen");
        const auto matches = [&] { return collection.data.matchCondition(&element, item); };

        QVERIFY(matches());
        element.caseSensitive = true;
        QVERIFY(!matches());
        element.op = OP_EQUAL;
        element.text = "07/03/2021";
        QVERIFY(!matches());
        element.field = C::Date;
        QVERIFY(!matches());
        collection.doc.curSettings.dateFormat = "DD/MM/YYYY";
        QVERIFY(matches());
    }

    void combines()
    {
        TestCollection collection;
        const slinedata* item = collection.addItem("x");
        const auto passes = [&](const QVector<sFormulaElement>& list) {
            return collection.data.matchFilter(item, &list);
        };

        QVERIFY(passes({}));
        const QVector<sFormulaElement> orThenAnd{constant(true), constant(false), constant(false, LOGIC_AND)};
        QVERIFY(passes(orThenAnd));
        sFormulaElement group = constant(true);
        group.subConditions = orThenAnd;
        QVERIFY(!passes({group}));
        QVERIFY(passes({constant(true), constant(false, LOGIC_AND), constant(false, LOGIC_OR_NOT)}));
        QVERIFY(!passes({constant(true), constant(true, LOGIC_AND_NOT)}));
        QVERIFY(!passes({constant(false, LOGIC_NEGATE_ALL), constant(true)}));
        QVERIFY(!passes({constant(false), constant(true, LOGIC_NEGATE_ALL)}));
    }

    void savedFilterNarrowsTheSelectedCategories()
    {
        TestCollection collection;
        for (const QString title : {"UK 1900", "US 1960", "US 1900", " 1970"}) {
            slinedata* item = collection.addItem(title);
            item->setCategory(C::Country, title.section(' ', 0, 0));
            item->setInt(C::Quantity, title.right(4).toInt(), FIELD_INTEGER);
        }
        collection.doc.filters.append({{condition(C::Country, OP_EQUAL, "UK"), condition(C::Country, OP_EQUAL, "US"),
                                        condition(C::Quantity, OP_GREATER, "1950", LOGIC_AND)},
                                       "Mine"});
        collection.data.viewState.activeFilter = sViewState::FirstSavedFilter;
        QCOMPARE(shownTitles(collection), "UK 1900,US 1960");

        collection.doc.categoryFilterOn = true;
        collection.doc.docHeader[C::Country].catFilter = true;
        collection.doc.docHeader[C::Country].catSelection = QStringList{"US", kUncategorized};
        QCOMPARE(shownTitles(collection), "US 1960");

        ++collection.data.viewState.activeFilter; // past the last filter
        QCOMPARE(shownTitles(collection), "US 1960,US 1900, 1970");
    }

    // A refresh tests the filters once for all its views. The answer must outlive a nested pass, and die with the last.
    void selectionPassKeepsItsAnswerUntilClosed()
    {
        TestCollection collection;
        collection.addItem("a")->setCategory(C::Country, "UK");
        collection.addItem("b")->setCategory(C::Country, "US");
        collection.doc.categoryFilterOn = true;
        collection.doc.docHeader[C::Country].catFilter = true;
        QStringList& selection = collection.doc.docHeader[C::Country].catSelection;
        selection = QStringList{"US"};
        {
            const SelectionPass outer(collection.data);
            QCOMPARE(collection.data.selectedRecordIndexes(), QVector<int>{1});
            {
                const SelectionPass inner(collection.data);
            }
            selection = QStringList{"UK"}; // against the rule, to show which answer is kept
            QCOMPARE(collection.data.selectedRecordIndexes(), QVector<int>{1});
        }
        QCOMPARE(collection.data.selectedRecordIndexes(), QVector<int>{0});
        collection.addItem("c")->setCategory(C::Country, "UK");
        QCOMPARE(collection.data.selectedRecordIndexes(), (QVector<int>{0, 2}));
    }

    void selectsByTags()
    {
        TestCollection collection;
        collection.addItem("none");
        collection.addItem("red")->setTags(C::Tags, {0});
        collection.addItem("blue")->setTags(C::Tags, {1, 2});
        collection.addItem("lost")->setTags(C::Tags, {-1, 9});
        collection.doc.categoryFilterOn = true;
        collection.doc.docHeader[C::Tags].catFilter = true;
        collection.doc.docHeader[C::Tags].catSelection = QStringList{"blue", "no such tag", kUncategorized};
        QCOMPARE(shownTitles(collection), "none,blue");

        collection.doc.docHeader[C::Tags].catSelection.last() = "red";
        QCOMPARE(shownTitles(collection), "red,blue");
    }

    void ignoresDiaeresisInEveryKindOfText()
    {
        TestCollection collection;
        collection.addItem("Café");
        collection.addItem("text")->setString(C::Notes, "Un café", FIELD_TEXT); // leaves the search copy stale
        collection.addItem("category")->setCategory(C::Country, "Café");
        collection.addItem("author")->setAuthors(C::Authors, {"A. Café"});
        collection.addItem("cafe");
        const auto search = [&](const QString& word) {
            collection.doc.dbSettings[DbSetting::kSearchedString] = word;
            collection.data.viewState.activeFilter = sViewState::QuickSearch;
            collection.data.viewState.quickSearch = {};
            for (const int field : {C::Title, C::Notes, C::Country, C::Authors})
                collection.data.viewState.quickSearch.conditions.append(condition(field, OP_CONTAINS, word));
            return shownTitles(collection);
        };

        QCOMPARE(search("cafe"), "cafe");
        QCOMPARE(search("café"), "Café,text,category,author");
        collection.doc.dbSettings[DbSetting::kIgnoreDiaeresis] = "true";
        QCOMPARE(shownTitles(collection), "Café,text,category,author,cafe");
        QCOMPARE(search("cafe"), "Café,text,category,author,cafe");
    }
};

KZ_TEST_MAIN(FilterTest)
#include "FilterTest.moc"

#include "support/PackedDate.h"
#include "support/TestMain.h"
#include "support/database/TestCollection.h"

#include <QJSEngine>

using C = TestCollection;

namespace {

QString shownTotal(TestCollection& collection, slinedata* item, const QString& script)
{
    item->setFormulaScript(C::Total, script);
    collection.data.recalcFormulas(item, 7);
    return collection.data.getFieldValueText(item, C::Total);
}

} // namespace

class FormulaTest : public QObject
{
    Q_OBJECT

private slots:
    void seesTheFields_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("shown");
        const auto row = [](const char* name, const char* title, const char* script, const char* shown) {
            QTest::newRow(name) << title << script << shown;
        };
        row("the field's default", "", "", "50");
        row("string as number", "12.5", "f_title * 2", "25");
        row("every digit of a whole number", "16777217", "f_title - 16777216", "1");
        row("every digit of a fraction", "0.1", "'x' + f_title", "x0.1");
        row("string as text", "12 apples", "f_title + f_country + f_rating + item_id", "12 applesUK37");
        row("date at local midnight", "", "[f_date.getMonth(), f_date.getDate(), f_date.getHours()]", "2,7,0");
        row("name built at run time", "", "this['f_' + 'rating']", "3");
        row("text has no variable", "", "f_notes", "ReferenceError: f_notes is not defined");
        row("no item count", "", "db_total", "ReferenceError: db_total is not defined");
    }

    void seesTheFields()
    {
        QFETCH(QString, title);
        QFETCH(QString, script);
        TestCollection collection;
        QTEST(shownTotal(collection, collection.addFullItem(title), script), "shown");
    }

    // However a script is prepared, it must mean what it means to a plain engine.
    void agreesWithEvaluate()
    {
        const QStringList scripts = {
            "1 + 2;",
            "1; 2 // two",
            "if (1 > 2) 3; else 4",
            "1; if (1 > 2) 3",
            "if (0) { 1 } else if (')'.length) { var inner = 2; inner + 1; } else { 4 }",
            "inner",
            "if (0) if (1) 2; else 3",
            "if (1) 'else'; else 3; (4)",
            "if (0) 2 // else 3",
            "if (1) { 2 } { 3 }",
            "5; if (1) {}",
            "var line = 2\nline * 3",
            "if (0)\n1\nelse\n2",
            "1 +\n2",
            "{ a: 5 }",
            "/* block */ { a: 5 }",
            "1) + (2",
            "1 +* 2",
            "return 3",
            "arguments",
            "var kept = 6",
            "kept * 2",
            "var sum = (sum || 0) + kept; for (var i = 0; i < 3; ++i) { sum += i } sum;",
            "var sum = sum + i; sum",
            "this.sum",
            "var list = { a: 1 }\n['a']",
            "1 // a; 2",
            "'a;b'",
            "1; 'a;b'",
            "do kept; while (0)",
            "1; return 2; 3",
            "'use strict'; undeclared = 1; 2",
            "leaked = 8",
            "leaked",
            "function twice(x) { return 2 * x }",
            "twice(4)",
            "function twice(x) { return 3 * x } twice(4)",
            "twice(4)",
            "for (var i = 0; i < 3; i++) { i * 2; if (i == 0) 7; }",
            "7; for (var i = 0; i < 0; i++) { i }",
            "for (var k in { a: 1, b: 2 }) k",
            "7; do { 1; break; } while (0)",
            "switch (kept) { case 6: 'six'; case 7: 'seven'; break; default: 'other' }",
            "7; switch (kept) { case 1: 1 }",
            "try { kept.missing.deeper } catch (e) { e.name } finally { 'ignored' }",
            "7; try { } finally { 3 }",
            "label: { 5; break label; 6 }",
            "let local = 1; local",
            "local",
            "const fixed = kept; fixed",
            "const fixed = kept; fixed",
            "throw 'no'",
            "Math.max",
            "'%1' + '%2'",
            "1 / 0",
            "1e39",
            "0 / 0",
            "'7'",
            "true",
            " ",
            QString("kept + ").repeated(400) + "1",
        };
        TestCollection collection;
        slinedata* item = collection.addItem({});
        QJSEngine reference;
        for (const QString& script : scripts) {
            const QJSValue expected = reference.evaluate(script);
            bool isNumber = false;
            expected.toString().toDouble(&isNumber);

            shownTotal(collection, item, script);
            const sFormulaValue actual = item->copyFormulaValue(C::Total);
            QCOMPARE(script + " -> " + actual.textResult, script + " -> " + (isNumber ? "" : expected.toString()));
            QCOMPARE(actual.result, expected.toNumber());
        }
    }

    void functionOfAnEarlierScriptSeesTheCurrentItem()
    {
        TestCollection collection;
        slinedata* first = collection.addFullItem("first");
        slinedata* second = collection.addFullItem("second");
        shownTotal(collection, first, "function label() { return f_title }");
        QCOMPARE(shownTotal(collection, second, "label()"), "second");
    }

    void partialDateIsInvalid()
    {
        TestCollection collection;
        slinedata* item = collection.addItem({});
        item->setDate(C::Date, packDate(1990, 0, 0));
        QCOMPARE(shownTotal(collection, item, "f_date.getFullYear()"), "nan");
    }

    void textFormulaShowsAndStoresItsText()
    {
        TestCollection collection;
        collection.doc.docHeader[C::Total].flags = sFieldDesc::TextFormula;
        slinedata* item = collection.addFullItem({});
        QCOMPARE(shownTotal(collection, item, "'00' + f_quantity"), "004");
        QCOMPARE(item->copyFormulaValue(C::Total).storedText, "004");
    }

    // A pass over many items waits for the limit once. The verdict goes with the pass.
    void endlessLoopIsGivenUpOncePerPass()
    {
        TestCollection collection;
        for (const char* title : {"a", "b", "c"})
            collection.addFullItem(title)->setFormulaScript(C::Total, "var runs = (runs || 0) + 1; for (;;) {}");
        collection.data.recalcAllRecords();
        for (const auto& item : collection.doc.records)
            QCOMPARE(collection.data.getFieldValueText(item.get(), C::Total), "Error: Interrupted");
        QCOMPARE(shownTotal(collection, collection.doc.recordAt(0), "runs"), "1");

        collection.data.recalcFormulas(collection.doc.recordAt(1), 1);
        QCOMPARE(shownTotal(collection, collection.doc.recordAt(0), "runs"), "2");
    }

    void interruptedScriptStillRunsForOtherItems()
    {
        TestCollection collection;
        const QString script = "while (f_quantity > 5) {} f_quantity";
        slinedata* many = collection.addFullItem("many");
        many->setInt(C::Quantity, 9, FIELD_INTEGER);
        QCOMPARE(shownTotal(collection, many, script), "Error: Interrupted");
        QCOMPARE(shownTotal(collection, collection.addFullItem("few"), script), "4");
    }

    // The limit is three seconds of the script's own run.
    void timeLimit_data()
    {
        QTest::addColumn<int>("milliseconds");
        QTest::addColumn<QString>("shown");
        QTest::newRow("a run under the limit keeps its value") << 2600 << "1";
        QTest::newRow("a run over the limit is interrupted") << 3400 << "Error: Interrupted";
    }

    void timeLimit()
    {
        QFETCH(int, milliseconds);
        TestCollection collection;
        const QString script = QString("var end = Date.now() + %1; while (Date.now() < end) {} 1").arg(milliseconds);
        QTEST(shownTotal(collection, collection.addFullItem({}), script), "shown");
    }

    void generalEvaluator()
    {
        TestCollection collection;
        slinedata* item = collection.addFullItem({});
        item->setCategory(C::Country, "about 30 kg");
        bool isError = true;
        QString text;
        const auto calc = [&](const char* script) {
            return collection.data.calcFormula(item, script, 200, isError, 1, &text);
        };

        QCOMPARE(calc("f_title + f_country + db_total + item_id"), 231.0);
        QVERIFY(!isError && text.isEmpty());
        calc("f_nosuch + 1");
        QVERIFY(isError);
        item->setText(C::Title, "123456.78", FIELD_STRING);
        item->setCategory(C::Country, "16777217 kg");
        QCOMPARE(calc("f_title"), 123456.78);
        QCOMPARE(calc("f_country - 16777216"), 1.0);
        item->setText(C::Title, "12 apples", FIELD_STRING);
        QCOMPARE(calc("f_title.length"), 0.0);
        QVERIFY(!isError);
        QCOMPARE(text, "9");
    }

    void calculatesAField_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("formula");
        QTest::addColumn<QString>("shown");
        const auto row = [](const char* name, const char* key, const char* formula, const char* shown) {
            QTest::newRow(name) << key << formula << shown;
        };
        row("number", "price", "f_price * 2 + db_total", "26");
        row("integer is truncated", "quantity", "-7.8", "-7");
        row("rating is capped", "rating", "7.8", "★★★★★");
        row("rating is not negative", "rating", "-2", "");
        row("typo keeps the value", "price", "f_nosuch + 1", "12.5");
        row("empty text keeps the value", "price", "f_title.substr(99)", "12.5");
        row("too large for an integer", "quantity", "3e9", "4");
        row("other types are left alone", "date", "1", "03/07/2021");
    }

    void calculatesAField()
    {
        QFETCH(QString, key);
        QFETCH(QString, formula);
        TestCollection collection;
        const slinedata* item = collection.addFullItem("Penny");
        collection.data.calcFormulaField(formula, key);
        QTEST(collection.data.getFieldValueText(item, collection.data.fieldIndexByKey(key)), "shown");
    }

    void extractsNumbers_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("number");
        const auto row = [](const char* name, const char* locale, const char* text, double number) {
            QTest::newRow(name) << locale << text << number;
        };
        row("local form", "en_US", "-1,234.50", -1234.5);
        row("local form in a text", "en_US", "1.234 kg", 1.234);
        row("apostrophe groups thousands", "en_US", "1'234 CHF", 1234);
        row("lone separator elsewhere is decimal", "en_US", "12'5 CHF", 12.5);
        row("repeated separator groups", "en_US", "1.234.567", 1234567);
        row("groups and a decimal mark", "en_US", "price: 1 234,50 EUR", 1234.5);
        row("marks swapped", "en_US", "1.234,50", 1234.5);
        row("sign inside a text is dropped", "en_US", "-12.5 C", 12.5);
        row("uneven groups", "en_US", "1,23,4", 0);
        row("three kinds of separator", "en_US", "1 234'567.5", 0);
        row("no digits", "en_US", "abc", 0);
        row("German groups by dots", "de_DE", "1.234 EUR", 1234);
        row("English form in German", "de_DE", "1,234.50 USD", 1234.5);
        row("every digit of a whole number", "en_US", "16777217", 16777217);
        row("every digit of a fraction", "en_US", "123456.78", 123456.78);
        row("every digit in a text", "en_US", "1'234'567.89 CHF", 1234567.89);
    }

    void extractsNumbers()
    {
        QFETCH(QString, locale);
        QFETCH(QString, text);
        QTEST(CDataFile::extractNumber(text, QLocale(locale)), "number");
    }
};

KZ_TEST_MAIN(FormulaTest)
#include "FormulaTest.moc"

#include "support/PackedDate.h"
#include "support/TestMain.h"
#include "support/views/TestItemList.h"
#include "views/grid/DataGrid.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

using Field = TestCollection::Field;
using Setter = std::function<void(slinedata* item, const QString& value)>;
Q_DECLARE_METATYPE(Setter)

class GridModelTest : public QObject
{
    Q_OBJECT

private slots:
    void cellsAndHeadersAnswerTheirRoles()
    {
        TestItemList t;
        t.doc.curSettings = {sCurSettings::SymbolBefore, "$", sCurSettings::TwoDecimals, "dd/MM/yyyy"};
        t.doc.docHeader[Field::Price].gridAlign = sFieldDesc::AlignRight;
        const slinedata* item = t.addFullItem("Crown");
        t.grid.updateGridView();

        const auto cell = [&t](int field) { return t.grid.cellItem(0, t.columnOf(field)); };
        QCOMPARE(cell(Field::Price).text(), "$12.50");
        QCOMPARE(cell(Field::Price).textAlignment(), int(Qt::AlignRight | Qt::AlignVCenter));
        QCOMPARE(cell(Field::Date).text(), "07/03/2021");
        QCOMPARE(cell(Field::Tags).text(), "red; blue; ");
        QCOMPARE(cell(Field::Tags).data(RoleFieldKey), QVariant("tags"));
        QCOMPARE(t.grid.cellItem(0, 0).data(RoleRecordId), QVariant(item->id));
        QVERIFY(!t.grid.cellItem(0, 1).data(RoleRecordId).isValid());

        const CTableWidgetItem* header = t.grid.horizontalHeaderItem(t.columnOf(Field::Price));
        QCOMPARE(header->text(), "Price");
        QCOMPARE(header->data(RoleFieldIndex).toInt(), int(Field::Price));
    }

    void sortsByValue_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<Setter>("set");
        QTest::addColumn<QStringList>("values"); // of the items a, b and c
        QTest::addColumn<QString>("order");

        QTest::newRow("integers are not texts")
            << int(Field::Quantity) << Setter([](slinedata* item, const QString& v) {
                   item->setInt(Field::Quantity, v.toInt(), FIELD_INTEGER);
               })
            << QStringList{"10", "2", "9"} << "b c a";
        QTest::newRow("the year outweighs the month shown first")
            << int(Field::Date) << Setter([](slinedata* item, const QString& v) {
                   item->setDate(Field::Date, packDate(QDate::fromString(v, Qt::ISODate)));
               })
            << QStringList{"2020-01-05", "1999-12-31", "2001-06-01"} << "b c a";
        QTest::newRow("empty first, then capitals")
            << int(Field::Notes)
            << Setter([](slinedata* item, const QString& v) { item->setText(Field::Notes, v, FIELD_TEXT); })
            << QStringList{"apple", "Zebra", QString()} << "c b a";
        const Setter setNotes = [](slinedata* item, const QString& v) { item->setText(Field::Notes, v, FIELD_TEXT); };
        QTest::newRow("texts alike in their first letters")
            << int(Field::Notes) << setNotes << QStringList{"abcdz", "abcd", "abcda"} << "b c a";
        QTest::newRow("texts alike in their first eight letters")
            << int(Field::Notes) << setNotes << QStringList{"abcdefghz", "abcdefgh", "abcdefgha"} << "b c a";
        QTest::newRow("a text that holds a zero")
            << int(Field::Notes) << setNotes
            << QStringList{QString("ab") + QChar(0) + 'c', "ab", QString("ab") + QChar(0)} << "b c a";
        QTest::newRow("a zero in the second half of the start")
            << int(Field::Notes) << setNotes
            << QStringList{QString("abcdef") + QChar(0) + 'c', "abcdef", QString("abcdef") + QChar(0)} << "b c a";
        QTest::newRow("authors by last word, none first")
            << int(Field::Authors) << Setter([](slinedata* item, const QString& v) {
                   item->setAuthors(Field::Authors, v.split(';', Qt::SkipEmptyParts));
               })
            << QStringList{"Al Beta Aaron Zeta", "Zed Miller;Ann Abel", ""} << "c b a";
        const Setter setResult = [](slinedata* item, const QString& v) {
            item->valueAs<sFormulaValue>(Field::Total)->result = v.toDouble();
        };
        QTest::newRow("formula results as numbers")
            << int(Field::Total) << setResult << QStringList{"10.5", "10.25", "9"} << "c b a";
        QTest::newRow("a result that is no number comes first")
            << int(Field::Total) << setResult << QStringList{"5", "nan", "-1"} << "b c a";
    }

    void sortsByValue()
    {
        QFETCH(int, field);
        QFETCH(Setter, set);
        QFETCH(QStringList, values);
        TestItemList t;
        for (int i = 0; i < values.size(); ++i)
            set(t.addItem(QChar('a' + i)), values[i]);
        t.grid.updateGridView();

        t.grid.sortByColumn(t.columnOf(field), Qt::AscendingOrder);
        QTEST(t.shownTitles(), "order");
    }

    void equalRowsKeepTheEarlierOrderUntilARefill()
    {
        TestItemList t;
        const QAbstractItemModelTester tester(t.grid.model());
        for (const auto& [title, stars] : {std::pair("d", 2), {"c", 1}, {"b", 2}, {"a", 1}})
            t.addItem(title)->setRating(Field::Rating, stars);
        t.grid.updateGridView();

        t.grid.sortByColumn(t.columnOf(Field::Title), Qt::AscendingOrder);
        t.grid.sortByColumn(t.columnOf(Field::Rating), Qt::DescendingOrder);
        QCOMPARE(t.shownTitles(), "b d a c");
        t.grid.updateGridView();
        QCOMPARE(t.shownTitles(), "d b c a");
    }

    void editedRowKeepsItsPlace()
    {
        TestItemList t;
        t.addItems({"a", "b"});
        t.grid.sortByColumn(t.columnOf(Field::Title), Qt::AscendingOrder);

        t.doc.recordAt(0)->setText(Field::Title, "z", FIELD_STRING);
        t.grid.setSortingEnabled(false);
        t.grid.updateTableRow(0);
        t.grid.setSortingEnabled(true);
        QCOMPARE(t.shownTitles(), "z b");
    }

    void categoryNarrowsTheRows_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("shown");

        QTest::newRow("top entry") << -1 << "ignored"
                                   << "red reddish none";
        QTest::newRow("a tag is no substring") << int(Field::Tags) << "Red"
                                               << "red";
        QTest::newRow("no valid tag is uncategorized") << int(Field::Tags) << ""
                                                       << "none";
        QTest::newRow("category") << int(Field::Country) << "UK"
                                  << "reddish";
        QTest::newRow("no category") << int(Field::Country) << ""
                                     << "red none";
        QTest::newRow("field out of range") << 99 << "UK"
                                            << "";
    }

    void categoryNarrowsTheRows()
    {
        QFETCH(int, field);
        QFETCH(QString, value);
        TestItemList t;
        t.doc.docHeader[Field::Tags].values = QStringList{"Red", "Reddish"};
        t.addItem("red")->setTags(Field::Tags, {1, 0});
        slinedata* reddish = t.addItem("reddish");
        reddish->setTags(Field::Tags, {1});
        reddish->setCategory(Field::Country, "UK");
        t.addItem("none")->setTags(Field::Tags, {-1, 7});

        t.category = {field, value};
        t.grid.updateGridView();
        QTEST(t.shownTitles(), "shown");
    }

    void searchAndMissingCategoryHideRowsButNotCaptions()
    {
        TestItemList t;
        t.addItems({"Penny", "Crown", "Halfpenny"});
        t.search("penny");
        QCOMPARE(t.shownTitles(), "Penny Halfpenny");
        QCOMPARE(t.grid.rowOfRecord(1), -1);

        t.list.setCategorySelection(nullptr);
        t.grid.updateGridView();
        QCOMPARE(t.grid.rowCount(), 0);
        QCOMPARE(t.grid.model()->headerData(t.columnOf(Field::Title), Qt::Horizontal).toString(), "Title");
    }

    void onlyAnotherDatabaseResetsTheModel()
    {
        TestCollection other;
        other.addItem("Other");
        TestItemList t;
        const QSignalSpy resets(t.grid.model(), &QAbstractItemModel::modelReset);

        t.grid.setDataFile(&t.data);
        QCOMPARE(resets.size(), 0);
        t.grid.setDataFile(&other.data);
        QCOMPARE(resets.size(), 1);
        QCOMPARE(t.shownTitles(), "Other");
    }

    void tableItemsSortBySortValueElseByText()
    {
        const auto less = [](const QString& leftText, const QVariant& left, const QVariant& right) {
            MyTableWidgetItem a(nullptr, leftText);
            MyTableWidgetItem b(nullptr, QString("m"));
            a.setData(RoleSortValue, left);
            b.setData(RoleSortValue, right);
            return a < b;
        };
        QVERIFY(less("z", 9, 10));
        QVERIFY(less("z", QDate(1999, 12, 1), QDate(2000, 1, 1)));
        QVERIFY(less("z", QStringList{"a", "z"}, QStringList{"b"}));
        QVERIFY(less("a", {}, {}));
        QVERIFY(!less("z", {}, 5));
        QVERIFY(less("z", 9, QString("10")));
        QVERIFY(less("z", QString("10"), 9));
    }

    void searchTextStaysFoldedAfterTheSearch()
    {
        TestItemList t;
        const MyTableWidgetItem item(&t.data, QString("Café"));
        QCOMPARE(item.searchText(), "Café");
        t.doc.dbSettings[DbSetting::kIgnoreDiaeresis] = "1";
        t.search("cafe");
        QCOMPARE(item.searchText(), "Cafe");
        t.search("");
        QCOMPARE(item.searchText(), "Cafe");
    }
};

KZ_TEST_MAIN(GridModelTest)
#include "GridModelTest.moc"

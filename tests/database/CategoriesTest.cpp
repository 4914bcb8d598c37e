#include "database/search/Categories.h"
#include "support/TestMain.h"
#include "support/database/TestCollection.h"

#include <QElapsedTimer>

using C = TestCollection;

namespace {

// Each group as "value=titles", in the order given.
QStringList described(const std::vector<CategoryGroup>& groups)
{
    QStringList lines;
    for (const CategoryGroup& group : groups) {
        QStringList titles;
        for (const slinedata* item : group.records)
            titles.append(item->getString(C::Title, FIELD_STRING));
        lines.append(group.value + '=' + titles.join(','));
    }
    return lines;
}

} // namespace

class CategoriesTest : public QObject
{
    Q_OBJECT

private slots:
    // Several fields are gathered in one pass, so a text must stay with the field that holds it.
    void textsInUseStayWithTheirField()
    {
        TestCollection coins;
        const int mint = coins.addField(FIELD_CATEGORY, "mint", {"Royal Mint"});
        const QString overLong(8, 'x');
        const struct {
            const char* country;
            QString mint;
        } items[] = {{"Peru", "Lima"}, {"Chile", overLong}, {"", "Denver"}, {"peru", "Lima"}};
        for (const auto& [country, mintText] : items) {
            slinedata* item = coins.addItem("coin");
            item->setCategory(C::Country, country);
            item->setCategory(mint, mintText);
        }

        const QHash<int, QStringList> texts = categoryTextsInUse(coins.doc, {C::Country, mint}, overLong.size());
        QCOMPARE(texts.size(), 2);
        QCOMPARE(texts[C::Country], QStringList({"Chile", "France", "Peru", "UK", "US", "peru"}));
        QCOMPARE(texts[mint], QStringList({"Denver", "Lima", "Royal Mint"}));
        QVERIFY(categoryTextsInUse(coins.doc, {}, overLong.size()).isEmpty());
    }

    // Each tag of an item counts once, however often the item gives it, and without comparing it with every other:
    // an item with 200,000 tags would otherwise take minutes.
    void anItemWithManyTagsIsCountedOncePerTagAtOnce()
    {
        TestCollection coins;
        constexpr int kTagCount = 200'000;
        QStringList names;
        QList<int> all;
        for (int tag = 0; tag < kTagCount; ++tag) {
            names.append(QString::number(tag));
            all.append(tag);
        }
        coins.doc.docHeader[C::Tags].values = names;
        coins.addItem("many")->setTags(C::Tags, all + QList<int>{7, 7});
        coins.addItem("few")->setTags(C::Tags, {7, 3, 7});

        QElapsedTimer clock;
        clock.start();
        const std::vector<ValueCount> counts = countItemsPerValue(coins.doc, {C::Tags}).front();
        QVERIFY2(clock.elapsed() < 2000, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(int(counts.size()), kTagCount); // no item is without tags
        QCOMPARE(counts[7].count, 2);
        QCOMPARE(counts[3].count, 2);
        QCOMPARE(counts[8].count, 1);
    }

    // The items are grouped in stretches, one per worker: joined, they must give the groups of a single pass, with
    // new values in the order they first come, items in collection order and filtered items left out.
    void groupsKeepTheOrderOfOnePass()
    {
        TestCollection coins;
        const struct {
            const char* country;
            const char* condition;
            QList<int> tags;
        } items[] = {
            {"Peru", "Good", {0}},  {"", "Good", {}},     {"UK", "Poor", {1}},    {"Chile", "Good", {2, 0}},
            {"UK", "Good", {1}},    {"Peru", "Good", {}}, {"Chile", "Poor", {0}}, {"Lima", "Good", {2}},
            {"US", "Good", {0, 1}}, {"", "Good", {1}},    {"Chile", "Good", {}},  {"Oslo", "Good", {2}},
        };
        for (const auto& [country, condition, tags] : items) {
            slinedata* item = coins.addItem(QString::number(coins.doc.recordCount() + 1));
            item->setCategory(C::Country, country);
            item->setText(C::Condition, condition, FIELD_FIXED_CATEGORY);
            item->setTags(C::Tags, tags);
        }
        coins.doc.categoryFilterOn = true;
        coins.doc.docHeader[C::Condition].catFilter = true;
        coins.doc.docHeader[C::Condition].catSelection = QStringList{"Mint", "Good"};

        QCOMPARE(described(groupByCategory(coins.data, C::Country)),
                 QStringList({"=2,10", "UK=5", "US=9", "Peru=1,6", "Chile=4,11", "Lima=8", "Oslo=12"}));
        QCOMPARE(described(groupByCategory(coins.data, C::Tags)),
                 QStringList({"=2,6,11", "red=1,4,9", "green=5,9,10", "blue=4,8,12"}));
        QVERIFY(groupByCategory(coins.data, C::FieldCount).empty());
    }
};

KZ_TEST_MAIN(CategoriesTest)
#include "CategoriesTest.moc"

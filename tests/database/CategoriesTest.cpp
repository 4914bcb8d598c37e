#include "database/search/Categories.h"
#include "support/TestMain.h"
#include "support/database/TestCollection.h"

using C = TestCollection;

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
};

KZ_TEST_MAIN(CategoriesTest)
#include "CategoriesTest.moc"

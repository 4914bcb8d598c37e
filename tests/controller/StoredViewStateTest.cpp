#include "controller/StoredViewState.h"
#include "support/TestMain.h"

#include "support/database/TestCollection.h"
#include <limits>

class StoredViewStateTest : public QObject
{
    Q_OBJECT

private slots:
    void tagFilterNeedsAnEntryForEveryField()
    {
        TestCollection coins;
        QStringList entries = QVector<QString>(TestCollection::FieldCount, "false[|]").toList();
        entries[TestCollection::Country] = "true[|]UK[,][,]US";
        entries[TestCollection::Title] = "malformed";
        const sFieldDesc& country = coins.doc.docHeader[TestCollection::Country];

        coins.doc.dbSettings = {{"tagFilterEna", "true"}, {"filterEnaAndVal", entries.join('#') + "#false[|]"}};
        restoreFilters(coins.data);
        QVERIFY(coins.doc.categoryFilterOn && !country.catFilter);

        coins.doc.dbSettings["filterEnaAndVal"] = entries.join('#');
        restoreFilters(coins.data);
        QVERIFY(country.catFilter);
        QCOMPARE(country.catSelection, QStringList({"UK", "US"}));
    }

    void quickSearchTakesOneFieldOrSeveral()
    {
        sDocument doc;
        sFormulaElement search;
        doc.dbSettings = {{"fastSearchParam.fieldid", "3[,]5"}, {"fastSearchParam.op", "9"}};
        restoreQuickSearch(doc, search);
        QCOMPARE(search.fieldList, QStringList({"3", "5"}));
        QCOMPARE(search.op, int(OP_STARTS_WITH));

        sDocument other;
        restoreQuickSearch(other, search);
        QCOMPARE(other.dbSettings, doc.dbSettings);

        doc.dbSettings["fastSearchParam.fieldid"] = "7";
        restoreQuickSearch(doc, search);
        QVERIFY(search.field == 7 && search.fieldList.isEmpty());
    }

    void theTreeWidthIsStoredBeforeTheTextScale()
    {
        sDocument doc;
        storePaneSizes(doc, {300, 700, 400, 400}, 2.0);
        QCOMPARE(doc.dbSettings["Geometry"], "150#700#400#400");
        QCOMPARE(storedPaneSizes(doc, 1.5), QList<int>({225, 700, 400, 400}));
        doc.dbSettings["Geometry"] = "2000000000#1#1#1";
        QCOMPARE(storedPaneSizes(doc, 2.0).first(), std::numeric_limits<int>::max());
    }

    void unusableSizesAreNotApplied()
    {
        sDocument doc;
        for (const char* sizes : {"", "1#2#3", "1#2#3#4#5"}) {
            doc.dbSettings["Geometry"] = sizes;
            QVERIFY2(storedPaneSizes(doc, 1.0).isEmpty(), sizes);
        }
        for (const auto& [stored, height] : {std::pair(0, 22), {16, 16}, {200, 176}, {0x140, 64}}) {
            doc.viewZoom = stored;
            QCOMPARE(storedRowHeight(doc), height);
        }
    }
};

KZ_TEST_MAIN(StoredViewStateTest)
#include "StoredViewStateTest.moc"

#include "controller/CategoryList.h"

#include "database/search/Categories.h"
#include "support/TestMain.h"
#include "support/database/TestCollection.h"
#include "support/settings/TestSettings.h"

#include <QLineEdit>
#include <QSignalSpy>

namespace {

enum Position { ByCountry, ByCondition, ByTags };

QString labelsUnder(const QTreeWidgetItem* node)
{
    QStringList labels;
    for (int i = 0; i < node->childCount(); ++i)
        labels.append(node->child(i)->text(0));
    return labels.join(", ");
}

// Each value with its count; the items without a value have no name.
QString countsOf(const std::vector<ValueCount>& counts)
{
    QStringList entries;
    for (const auto& [value, count] : counts)
        entries.append((value.isEmpty() ? QString() : value + ' ') + QString::number(count));
    return entries.join(", ");
}

struct Panel : TestCollection {
    Panel()
    {
        add("penny", "UK", "Good", {0, 1, 2});
        add("Crown", "UK", "Mint", {2, 2});
        add("Thaler", "austria", "Worn", {});
        add("Token", "", "", {3, -1});
        window.resize(300, 400);
        list.resize(300, 360);
        search.move(0, 370);
    }

    void add(const QString& title, const QString& country, const QString& condition, const QList<int>& tags)
    {
        slinedata* item = addItem(title);
        item->setCategory(Country, country);
        item->setFixedCategory(Condition, condition);
        item->setTags(Tags, tags);
    }

    QTreeWidgetItem* root() const { return list.tree->topLevelItem(0); }
    QString outline() const { return root()->text(0) + ": " + labelsUnder(root()); }
    void click(const QTreeWidgetItem* node) const
    {
        QTest::mouseClick(list.tree->viewport(), Qt::LeftButton, {}, list.tree->visualItemRect(node).center());
    }

    QWidget window;
    CCategoryList list{&settings, &window};
    QLineEdit search{&window};
};

} // namespace

class CategoryListTest : public QObject
{
    Q_OBJECT

private slots:
    void countsTheItemsOfEachValue_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<QStringList>("listValues");
        QTest::addColumn<QString>("expected");
        QTest::newRow("unlisted category, sorted by code unit")
            << int(ByCountry) << QStringList{"US", "UK", "UK", ""} << "All (4): UK (2), Uncategorized (1), austria (1)";
        QTest::newRow("a fixed category admits only its list")
            << int(ByCondition) << QStringList{"Mint", "Good"} << "All (3): Good (1), Mint (1), Uncategorized (1)";
        QTest::newRow("an item counts once per tag") << int(ByTags) << QStringList{"red", "green", "blue"}
                                                     << "All (6): Uncategorized (2), blue (2), green (1), red (1)";
        QTest::newRow("a repeated tag name shifts no tag")
            << int(ByTags) << QStringList{"red", "red", "blue"} << "All (5): Uncategorized (2), blue (2), red (1)";
    }

    void countsTheItemsOfEachValue()
    {
        QFETCH(int, position);
        QFETCH(QStringList, listValues);
        Panel panel;
        panel.doc.docHeader[TestCollection::Country + position].values = listValues;
        panel.data.viewState.modified = false;
        panel.list.setDataFile(&panel.data, position);
        QTEST(panel.outline(), "expected");
        QVERIFY(panel.data.viewState.modified);
    }

    void filtersNarrowTheTreeButNotTheTagCounts()
    {
        Panel panel;
        panel.doc.categoryFilterOn = true;
        panel.doc.docHeader[TestCollection::Condition].catFilter = true;
        panel.doc.docHeader[TestCollection::Condition].catSelection = QStringList{"Mint"};
        panel.list.setDataFile(&panel.data);
        QCOMPARE(panel.outline(), "All (1): UK (1)");
        // Counted in one pass, each field apart: categories sorted, a fixed list without its unused and unknown
        // values, tags once per item.
        const auto counts =
            countItemsPerValue(panel.doc, {TestCollection::Country, TestCollection::Condition, TestCollection::Tags});
        QCOMPARE(countsOf(counts[0]), "UK 2, austria 1, 1");
        QCOMPARE(countsOf(counts[1]), "Mint 1, Good 1, 1");
        QCOMPARE(countsOf(counts[2]), "red 1, green 1, blue 2, 1");
    }

    void clicksSelectValuesAndItems()
    {
        const TestLanguage language({{"Uncategorized", "Ohne"}});
        Panel panel;
        panel.list.setDataFile(&panel.data);
        panel.window.show();
        QSignalSpy selected(&panel.list, &CCategoryList::itemSelected);

        panel.click(panel.root()->child(0));
        QVERIFY((panel.list.selection == CategorySelection{TestCollection::Country, ""}));
        QCOMPARE(selected.last().first(), -1);

        QTreeWidgetItem* british = panel.root()->child(1);
        british->setExpanded(true);
        QCOMPARE(labelsUnder(british), "Crown, penny");
        panel.click(british->child(0));
        QVERIFY((panel.list.selection == CategorySelection{TestCollection::Country, "UK"}));
        QCOMPARE(selected.last().first(), panel.doc.records[1]->id);

        panel.click(panel.root());
        QVERIFY(panel.list.selection == CategorySelection());
    }

    void aRebuildKeepsOpenNodesAndLeavesTheFocus()
    {
        Panel panel;
        panel.list.setDataFile(&panel.data);
        panel.window.show();
        QTest::mouseClick(panel.list.pExpand, Qt::LeftButton);
        panel.root()->child(1)->setExpanded(false);

        panel.search.setFocus();
        panel.add("Florin", "UK", "", {});
        panel.list.setDataFile(&panel.data);
        QCOMPARE(panel.window.focusWidget(), &panel.search);
        QVERIFY(panel.root()->child(0)->isExpanded() && !panel.root()->child(1)->isExpanded());
        QCOMPARE(labelsUnder(panel.root()->child(0)), "Crown, Florin, penny");

        QTest::mouseClick(panel.list.pCollapse, Qt::LeftButton);
        panel.list.OnCatChange();
        QVERIFY(panel.root()->isExpanded() && !panel.root()->child(0)->isExpanded());
    }

    void theChosenFieldStaysWhileItsCaptionDoes()
    {
        Panel panel;
        panel.list.setDataFile(&panel.data);
        panel.window.show();
        QTest::mouseClick(panel.list.m_pSortButton, Qt::LeftButton);
        QTRY_VERIFY(panel.list.m_pPopupMenu->isVisible());
        QTest::mousePress(panel.list.categoryActions[ByTags]->rowWidget(), Qt::LeftButton);
        panel.list.setDataFile(&panel.data);
        QCOMPARE(panel.list.selectedCategoryPosition, int(ByTags));
        QCOMPARE(panel.list.m_pSortButton->text(), panel.doc.docHeader[TestCollection::Tags].caption);

        panel.doc.docHeader[TestCollection::Tags].caption = "Colours";
        panel.list.setDataFile(&panel.data);
        QCOMPARE(panel.list.selectedCategoryPosition, int(ByCountry));

        panel.data.clear();
        panel.list.setDataFile(&panel.data);
        QCOMPARE(panel.outline(), "All: ");
        QVERIFY(panel.list.categoryActions.isEmpty() && panel.list.m_pSortButton->text().isEmpty());
    }
};

KZ_TEST_MAIN(CategoryListTest)
#include "CategoryListTest.moc"

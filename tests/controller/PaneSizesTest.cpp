#include "controller/PaneSizes.h"
#include "support/TestMain.h"

Q_DECLARE_METATYPE(PaneSizes)
Q_DECLARE_METATYPE(CategoryTree)

class PaneSizesTest : public QObject
{
    Q_OBJECT

private slots:
    void thePreviewTakesFromTheListThenTheTreeFoldsAway_data()
    {
        QTest::addColumn<Qt::Orientation>("views");
        QTest::addColumn<PaneSizes>("sizes");
        QTest::addColumn<int>("width");
        QTest::addColumn<CategoryTree>("tree");
        QTest::addColumn<PaneSizes>("expected");
        QTest::newRow("wide enough already") << Qt::Horizontal << PaneSizes{{300, 1000}, {500, 500}} << 480
                                             << CategoryTree::MayFold << PaneSizes{{300, 1000}, {500, 500}};
        QTest::newRow("the list gives what is missing") << Qt::Horizontal << PaneSizes{{300, 1000}, {500, 500}} << 600
                                                        << CategoryTree::MayFold << PaneSizes{{300, 1000}, {400, 600}};
        QTest::newRow("then the tree folds, and the list keeps the rest")
            << Qt::Horizontal << PaneSizes{{300, 1000}, {500, 500}} << 850 << CategoryTree::MayFold
            << PaneSizes{{0, 1300}, {450, 850}};
        QTest::newRow("no list below its minimum") << Qt::Horizontal << PaneSizes{{300, 1000}, {500, 500}} << 2000
                                                   << CategoryTree::MayFold << PaneSizes{{0, 1300}, {240, 1060}};
        QTest::newRow("a hidden tree stays hidden") << Qt::Horizontal << PaneSizes{{0, 1300}, {650, 650}} << 1200
                                                    << CategoryTree::MayFold << PaneSizes{{0, 1300}, {240, 1060}};
        QTest::newRow("under the list, the tree folds") << Qt::Vertical << PaneSizes{{500, 800}, {300, 300}} << 1000
                                                        << CategoryTree::MayFold << PaneSizes{{0, 1300}, {300, 300}};
        QTest::newRow("a tree the user opened stays, narrower")
            << Qt::Horizontal << PaneSizes{{300, 1000}, {500, 500}} << 850 << CategoryTree::StaysOpen
            << PaneSizes{{210, 1090}, {240, 850}};
        QTest::newRow("and gives a list below its minimum what it lacks")
            << Qt::Horizontal << PaneSizes{{300, 1000}, {200, 800}} << 850 << CategoryTree::StaysOpen
            << PaneSizes{{210, 1090}, {240, 850}};
        QTest::newRow("a tree the user opened narrows no more than its minimum")
            << Qt::Horizontal << PaneSizes{{300, 1000}, {500, 500}} << 2000 << CategoryTree::StaysOpen
            << PaneSizes{{100, 1200}, {240, 960}};
        QTest::newRow("sizes of no splitter")
            << Qt::Vertical << PaneSizes{{}, {300, 300}} << 1000 << CategoryTree::MayFold << PaneSizes{{}, {300, 300}};
    }
    void thePreviewTakesFromTheListThenTheTreeFoldsAway()
    {
        QFETCH(Qt::Orientation, views);
        QFETCH(PaneSizes, sizes);
        QFETCH(int, width);
        QFETCH(CategoryTree, tree);
        const PaneSizes wider = widenedPreview(sizes, views, width, 240, tree, 100);
        QFETCH(PaneSizes, expected);
        QCOMPARE(wider.main, expected.main);
        QCOMPARE(wider.views, expected.views);
    }
};

KZ_TEST_MAIN(PaneSizesTest)
#include "PaneSizesTest.moc"

#include "designer/cards/CardLayout.h"
#include "support/TestMain.h"
#include "support/designer/TestLayouts.h"
#include "support/views/TestItemList.h"

namespace {

// 100 x 50 pixels: the icon on the left and the title on the right, on yellow.
QByteArray yellowCard(TestCollection& t)
{
    ReportDocument card(&t.data, &t.settings);
    card.currentPage->setPageSize({134, 67});
    card.currentPage->background = {Qt::yellow, {}, background::Color};
    addField(*card.currentPage, TestCollection::Icon, {0, 0}, {60, 60});
    addField(*card.currentPage, TestCollection::Title, {50, 0}, {60, 24});
    return card.saveBytes().value_or(QByteArray());
}

void showCards(TestItemList& t)
{
    t.list.updateThumbs(&t.data);
    t.list.thumbview->show();
    t.list.thumbview->setFocus();
    t.grid.hide();
}

QRect cardRect(const TestItemList& t, int row)
{
    return t.list.thumbview->visualRect(t.grid.model()->index(row, 0));
}

QImage cardImage(const TestItemList& t, int row)
{
    return t.list.thumbview->viewport()->grab(cardRect(t, row)).toImage();
}

bool isNear(const QColor& a, const QColor& b)
{
    return qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue()) < 20;
}

} // namespace

class CardViewTest : public QObject
{
    Q_OBJECT

private slots:
    void cellsHaveTheSizeOfTheChosenCard_data()
    {
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<QSize>("size");
        QTest::newRow("nothing chosen") << QStringList() << QSize(112, 112);
        QTest::newRow("a template") << QStringList{"1"} << QSize(100, 50);
        QTest::newRow("with its own zoom") << QStringList{"1", "50[,]50[,]200"} << QSize(200, 100);
        QTest::newRow("a zoom out of range") << QStringList{"1", "50[,]50[,]-7"} << QSize(25, 12);
        QTest::newRow("a template that is cut off") << QStringList{"0"} << QSize(112, 112);
        QTest::newRow("past the last template") << QStringList{"2"} << QSize(112, 112);
    }
    void cellsHaveTheSizeOfTheChosenCard()
    {
        QFETCH(QStringList, stored);
        TestItemList t;
        t.addItems({"Penny"});
        t.doc.cardTemplates = {yellowCard(t).chopped(9), yellowCard(t)};
        t.doc.cardViewSettings = stored;
        showCards(t);
        QTEST(cardRect(t, 0).size(), "size");
    }

    void eachCardShowsTheItemOfItsRow()
    {
        TestItemList t;
        t.addPicture(t.addItem("Penny"), Qt::red);
        t.addPicture(t.addItem("Crown"), Qt::blue);
        t.storage.prepareAllThumbnails(nullptr);
        t.grid.updateGridView();
        t.grid.sortByColumn(t.columnOf(t.Title), Qt::AscendingOrder);
        t.doc.cardTemplates = {yellowCard(t)};
        t.doc.cardViewSettings = QStringList{"0"};
        QVERIFY(t.show());
        showCards(t);

        const QImage crown = cardImage(t, 0);
        QVERIFY(isNear(crown.pixelColor(20, 15), Qt::blue));
        QVERIFY(isNear(cardImage(t, 1).pixelColor(20, 15), Qt::red));
        QCOMPARE(crown.pixelColor(90, 45), QColor(Qt::yellow));

        t.search("row");
        QVERIFY2(cardImage(t, 0) != crown, "the hit is marked");
        t.grid.setCurrentCell(0, 0);
        QCOMPARE(cardImage(t, 0).pixelColor(99, 49), QColor(150, 150, 150));

        // As when another database is opened.
        t.doc.cardTemplates.clear();
        t.grid.updateGridView();
        QCOMPARE(cardRect(t, 0).size(), QSize(112, 112));
    }

    void theSelectionSurvivesTheSwitchAndTheZoom()
    {
        TestItemList t;
        t.addItems({"a", "b", "c", "d"});
        QVERIFY(t.show());
        QTest::mouseClick(t.grid.viewport(), Qt::LeftButton, {}, t.cellRect(0, t.Title).center());
        QTest::mouseClick(t.grid.viewport(), Qt::LeftButton, Qt::ControlModifier, t.cellRect(2, t.Title).center());
        showCards(t);
        t.list.setZoom(50);
        QCOMPARE(cardRect(t, 0).size(), QSize(56, 56));
        QCOMPARE(t.grid.recordsInDisplayOrder(RowScope::Selected), QVector<int>({0, 2}));

        QTest::keyClick(t.list.thumbview, Qt::Key_Right);
        QCOMPARE(t.grid.recordsInDisplayOrder(RowScope::Selected), QVector<int>{3});
    }

    void removingACardKeepsTheChoiceAndTheOtherZooms_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QStringList>("after");
        const QString zooms = "25[,]50[,]150[,]200", rest = "25[,]50[,]200";
        QTest::newRow("an earlier one is chosen") << QStringList{"0", zooms} << QStringList{"0", rest};
        QTest::newRow("it is the chosen one") << QStringList{"1", zooms} << QStringList{"-1", rest};
        QTest::newRow("a later one is chosen") << QStringList{"2", zooms} << QStringList{"1", rest};
        QTest::newRow("it has no zoom") << QStringList{"-1", "25[,]50"} << QStringList{"-1", "25[,]50"};
        QTest::newRow("nothing is stored") << QStringList() << QStringList();
    }
    void removingACardKeepsTheChoiceAndTheOtherZooms()
    {
        QFETCH(QStringList, before);
        TestCollection t;
        t.doc.cardTemplates = {"a", "b", "c"};
        t.doc.cardViewSettings = before;
        CListWidget::removeCard(1, &t.data);
        QCOMPARE(t.doc.cardTemplates, QList<QByteArray>({"a", "c"}));
        QTEST(t.doc.cardViewSettings, "after");
    }
};

KZ_TEST_MAIN(CardViewTest)
#include "CardViewTest.moc"

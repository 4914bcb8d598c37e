#include "reports/cards/CardsManager.h"
#include "designer/cards/CardLayout.h"
#include "reports/cards/QuickCards.h"
#include "support/TestMain.h"
#include "support/database/TestCollection.h"
#include "support/designer/DesignerInput.h"
#include "support/designer/TestLayouts.h"
#include "support/dialogs/BoxAnswers.h"
#include "widgets/FieldTiles.h"
#include "widgets/aweasome/AweasomeComboBox.h"
#include "widgets/aweasome/AweasomeItemViews.h"

#include <QLabel>

namespace {

// Each item as "key x,y widthxheight".
QStringList itemsOf(const CREPage& page)
{
    QStringList items;
    for (const auto& frame : page.items) {
        const QRect rect = frame->mappedRect().toRect();
        items.append(frame->content->fieldKey +
                     QString::asprintf(" %d,%d %dx%d", rect.x(), rect.y(), rect.width(), rect.height()));
    }
    return items;
}

// To the top of a row of the other list.
void dragTile(const FieldTileColumn* from, int field, const FieldTileColumn* to, int row)
{
    const FieldTile* tile = from->tiles().value(from->fieldIndexes().indexOf(field));
    QVERIFY(tile);
    QTRY_COMPARE(tile->y(), 4 + 24 * from->fieldIndexes().indexOf(field)); // it has stopped gliding
    dragAndDrop(tile->mapToGlobal(tile->rect().center()), to->mapToGlobal({20, 24 * row + 2}));
}

} // namespace

class CardsManagerTest : public QObject
{
    Q_OBJECT

private slots:
    void aQuickCardIsLaidOutInCells_data()
    {
        QTest::addColumn<int>("iconSize");
        QTest::addColumn<int>("cardSize");
        QTest::addColumn<QStringList>("items");
        QTest::newRow("the defaults") << 70 << 200
                                      << QStringList{"icon 0,0 91x91", "title 0,100 208x24", "price 99,0 136x24",
                                                     "date 99,20 136x24"};
        QTest::newRow("an icon wider than the card")
            << 110 << 100
            << QStringList{"icon 0,0 142x142", "title 0,64 104x24", "price 102,0 15x24", "date 102,20 15x24"};
    }
    void aQuickCardIsLaidOutInCells()
    {
        QFETCH(int, iconSize);
        QFETCH(int, cardSize);
        TestCollection t;
        ReportDocument card(&t.data, &t.settings);
        buildCardPage(*card.currentPage, {{t.Title}, {t.Price, t.Date}, iconSize, cardSize});
        QTEST(itemsOf(*card.currentPage), "items");
    }

    // The collection is empty, so no preview is ever drawn.
    void okBuildsTheCardFromTheDraggedTiles()
    {
        TestCollection t;
        CThumbnailSettingWin window(&t.data, &t.settings, nullptr);
        CThumbnailSetting* creator = window.mainWidget;
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window, 30000));
        const QList<int> available = creator->availableList->fieldIndexes();
        QVERIFY(!available.contains(t.Images) && !available.contains(t.Authors) && !available.contains(t.Code));

        dragTile(creator->availableList, t.Title, creator->rightList, 3);
        dragTile(creator->availableList, t.Price, creator->rightList, 0);
        dragTile(creator->availableList, t.Date, creator->rightList, 1);
        QCOMPARE(creator->rightList->fieldIndexes(), QList<int>({t.Price, t.Date, t.Title}));
        dragTile(creator->rightList, t.Price, creator->rightList, 4);
        dragTile(creator->rightList, t.Title, creator->bottomList, 1);
        dragTile(creator->bottomList, t.Icon, creator->availableList, 2);
        QCOMPARE(creator->availableList->fieldIndexes(), available);
        QTest::keyClick(creator->backgroundBox, Qt::Key_Down);

        DialogDriver driver;
        driver.expect([](QWidget* designer) {
            clickButton(designer, "Save");
            clickButton(designer, "Close");
        });
        clickButton(&window, "Ok");
        QCOMPARE(creator->result, CThumbnailSetting::CardSaved);

        ReportDocument card(&t.data, &t.settings);
        QVERIFY(card.loadBytes(t.doc.cardTemplates.value(0)));
        QCOMPARE(itemsOf(*card.currentPage),
                 QStringList({"icon 0,0 91x91", "title 0,100 208x24", "date 99,0 136x24", "price 99,20 136x24"}));
        QVERIFY(card.currentPage->background.showsPicture());
    }

    void aCardThatIsNotSavedChangesNothing()
    {
        TestCollection t;
        CCManagerThumbnailDlgWin window(&t.data, &t.settings, nullptr);
        window.show();
        DialogDriver driver;
        driver.expect([](QWidget* creator) { clickButton(creator, "Ok"); })
            .expect([](QWidget* designer) { clickButton(designer, "Close"); })
            .expect(answerBox("No", "Save changes?"));
        clickButton(&window, "New");
        QVERIFY(!window.mainWidget->changed);
        QVERIFY(t.doc.cardTemplates.isEmpty());
    }

    void damagedTemplatesAreNeitherOpenedNorTouched()
    {
        TestCollection t;
        t.addItem("Penny");
        const QByteArray cut = cardTemplate(t.data, "Cut").chopped(9);
        const QByteArray last = cardTemplate(t.data, "Last");
        t.doc.cardTemplates = {"no layout", cut, cardTemplate(t.data, "Sound"), last};
        CCManagerThumbnailDlgWin window(&t.data, &t.settings, nullptr);
        const CManagerThumbnailDlg* manager = window.mainWidget;
        window.show();
        QCOMPARE(manager->list->count(), 3);
        QVERIFY(manager->preview->pixmap(Qt::ReturnByValue).isNull());

        DialogDriver driver;
        driver.expect(answerBox("Ok", "Can't open file!"));
        clickButton(&window, "Edit");
        QVERIFY(!manager->changed);

        QTest::keyClick(manager->list, Qt::Key_Down);
        QCOMPARE(manager->preview->pixmap(Qt::ReturnByValue).size(), QSize(176, 132));
        driver.expect([](QWidget* designer) {
            designer->findChild<CReportPE*>()->reportName = "Renamed";
            clickButton(designer, "Save");
        });
        clickButton(&window, "Edit");
        QCOMPARE(manager->list->currentItem()->text(), QString("Renamed"));

        driver.expect(answerBox("Yes", "Are You sure?"));
        clickButton(&window, "Delete");
        QCOMPARE(t.doc.cardTemplates, QList<QByteArray>({"no layout", cut, last}));
        QCOMPARE(manager->list->currentItem()->text(), QString("Last"));
        QVERIFY(manager->changed && t.data.viewState.modified);
    }
};

KZ_TEST_MAIN(CardsManagerTest)
#include "CardsManagerTest.moc"

#include "reports/wizard/WizardLayout.h"

#include "designer/ReportDocument.h"
#include "support/TestMain.h"
#include "support/database/TestCollection.h"

namespace {

struct Wizard : TestCollection {
    ReportDocument report{&data, &settings};
    WizardChoices choices;

    explicit Wizard(WizardMode mode)
    {
        choices.mode = mode;
        choices.fields = {Title, Price};
        choices.reportName = "Wanted";
    }

    const CREPage& layOut()
    {
        layOutWizardReport(report, choices);
        return *report.blockPages.front();
    }
};

// "key x,y widthxheight" of the items from `first` on, in whole page units.
QStringList itemsOf(const CREPage& page, size_t first = 0)
{
    QStringList items;
    for (size_t i = first; i < page.items.size(); ++i) {
        const QRectF rect = page.items[i]->mappedRect();
        items.append(page.items[i]->content->fieldKey +
                     QString::asprintf(" %.0f,%.0f %.0fx%.0f", rect.x(), rect.y(), rect.width(), rect.height()));
    }
    return items;
}

} // namespace

class WizardLayoutTest : public QObject
{
    Q_OBJECT

private slots:
    void aChecklistHasTwoColumnsOf24AndATitleLine()
    {
        Wizard wizard(WizardMode::Checklist);
        wizard.choices.title = WizardChoices::TitlePlace::Bottom;
        wizard.choices.date = wizard.choices.pageNumbers = true;
        const CREPage& block = wizard.layOut();
        QCOMPARE(block.pageSize, QSizeF(390, 30));
        QCOMPARE(itemsOf(block), QStringList({"title 0,0 195x30", "price 191,0 195x30"}));

        const CREPage& page = *wizard.report.currentPage;
        const QList<CREPageItem*> blocks = page.blockItemsInOrder();
        QCOMPARE(blocks.size(), 48);
        QCOMPARE(blocks[23]->frame->mappedRect().topLeft(), QPointF(40, 980));
        QCOMPARE(blocks[24]->frame->mappedRect().topLeft(), QPointF(440, 60));
        QCOMPARE(itemsOf(page, 48),
                 QStringList({"#text 401,1064 160x26", "#date 40,1064 160x22", "#pagenumber 703,1064 160x22"}));
    }

    void aLongNameGetsTheRoomBetweenDateAndPageNumber()
    {
        Wizard wizard(WizardMode::Checklist);
        wizard.choices.title = WizardChoices::TitlePlace::Bottom;
        wizard.choices.date = wizard.choices.pageNumbers = true;
        wizard.choices.reportName = QString("Wanted ").repeated(20);
        wizard.layOut();
        QCOMPARE(itemsOf(*wizard.report.currentPage, 48),
                 QStringList({"#text 201,1064 502x26", "#date 40,1064 160x22", "#pagenumber 703,1064 160x22"}));
    }

    void aBottomLineStaysBelowTallRows_data()
    {
        QTest::addColumn<bool>("cards");
        QTest::addColumn<int>("lineHeight");
        QTest::addColumn<QStringList>("line");
        // The last row ends at 902 and at 996.3: one step of the grid below.
        QTest::newRow("checklist") << false << 10
                                   << QStringList({"#text 401,912 160x75", "#date 40,912 160x75",
                                                   "#pagenumber 703,912 160x75"});
        QTest::newRow("cards") << true << 8
                               << QStringList(
                                      {"#text 361,1006 160x60", "#date 0,1006 160x60", "#pagenumber 703,1006 160x60"});
    }

    void aBottomLineStaysBelowTallRows()
    {
        QFETCH(bool, cards);
        Wizard wizard(cards ? WizardMode::Cards : WizardMode::Checklist);
        wizard.choices.title = WizardChoices::TitlePlace::Bottom;
        wizard.choices.date = wizard.choices.pageNumbers = true;
        QFETCH(int, lineHeight);
        wizard.choices.lineHeight = lineHeight;
        wizard.layOut();
        const CREPage& page = *wizard.report.currentPage;
        QTEST(itemsOf(page, page.blockItems().size()), "line");
    }

    void cards_data()
    {
        QTest::addColumn<bool>("horizontal");
        QTest::addColumn<QStringList>("items");
        QTest::newRow("pictures at the left")
            << false
            << QStringList{"title 164,20 232x32", "price 164,60 232x32", "images 0,0 157x82", "images 0,80 157x82"};
        QTest::newRow("pictures on top") << true
                                         << QStringList{"title 9,100 285x32", "price 9,140 285x32", "images 0,0 187x75",
                                                        "images 180,0 187x75"};
    }

    void cards()
    {
        QFETCH(bool, horizontal);
        QFETCH(QStringList, items);
        Wizard wizard(WizardMode::Cards);
        wizard.choices.cardLayout = WizardChoices::CardLayout(horizontal);
        wizard.choices.lineHeight = 4;
        wizard.choices.images = 2;
        wizard.choices.date = true; // but there is no title
        const CREPage& block = wizard.layOut();
        QCOMPARE(block.pageSize, QSizeF(397, 187));
        QCOMPARE(itemsOf(block), items);
        QCOMPARE(block.items.back()->content->kind, CREPageItem::ImageListField);
        QCOMPARE(block.items.back()->content->imageNumber, 1);
        QCOMPARE(wizard.report.currentPage->items.size(), size_t(10));
    }

    void cardsOfADatabaseWithoutPicturesHaveOnlyTexts()
    {
        Wizard wizard(WizardMode::Cards);
        wizard.doc.docHeader[Wizard::Images].type = FIELD_STRING;
        QCOMPARE(wizard.layOut().items.size(), size_t(2));
    }

    void tinyPaperStillGivesAReportThatLoads()
    {
        for (const WizardMode mode : {WizardMode::Checklist, WizardMode::Cards}) {
            Wizard wizard(mode);
            wizard.choices.pageSize = {50, 50};
            wizard.choices.columns = wizard.choices.images = 10;
            for (const auto& item : wizard.layOut().items)
                QVERIFY(item->size.width() >= 7 && item->size.height() >= 7);
            QVERIFY(!wizard.report.currentPage->blockItems().isEmpty());
            QVERIFY(wizard.report.saveBytes());
        }
    }
};

KZ_TEST_MAIN(WizardLayoutTest)
#include "WizardLayoutTest.moc"

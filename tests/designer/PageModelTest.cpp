#include "designer/Pagination.h"
#include "support/TestMain.h"
#include "support/database/TestCollection.h"
#include "support/designer/TestLayouts.h"

using Item = CREPageItem;

class PageModelTest : public QObject
{
    Q_OBJECT

    struct Report : TestCollection {
        ReportDocument layout{&data, &settings};
        CREPage* page = layout.currentPage;

        Item* addFrame(const QRectF& rect) { return addItemTo(page, Item::FieldText, "title", rect)->frame; }

        // One word for each sheet: its number, the page's title with its record if it takes one, and its blocks'
        // records.
        QString sheets(int recordCount)
        {
            QVector<int> records;
            for (int i = 0; i < recordCount; ++i) {
                addItem(QString::number(i));
                records.prepend(i);
            }
            QStringList words;
            paginate(layout, records, [&](CREPage& sheet, int) {
                QString word = QString::number(sheet.pageNumber) + sheet.title;
                if (sheet.hasRecordItems())
                    word += sheet.items.front()->content->text;
                for (const Item* block : sheet.blockItems())
                    word += block->imageNumber < 0 ? "[]" : QString("[%1]").arg(block->recordIndex);
                words.append(word);
                return true;
            });
            return words.join(' ');
        }
    };

private slots:
    void rotationStaysWithinOneTurn()
    {
        for (const auto& [angle, expected] : {std::pair{370.0, 10.0}, {-10.0, 350.0}, {360.0, 360.0}}) {
            Report report;
            Item* frame = report.addFrame({100, 100, 80, 20});
            frame->rotate(angle, true);
            QCOMPARE(frame->rotation, expected);
            QCOMPARE(frame->content->rotation, expected);
            QCOMPARE(frame->boundingRect().center(), QPointF(140, 110));
        }
    }

    void fittingScalesOrRebuildsTheFrame()
    {
        Report report;
        Item* frame = report.addFrame({100, 100, 80, 20});
        frame->fitToRect({10, 20, 160, 60}, false);
        QCOMPARE(frame->boundingRect(), QRectF(10, 20, 160, 60));
        QCOMPARE(frame->content->size, QSizeF(80, 20));
        frame->moveBy(5, 7); // in page units, whatever the scale
        QCOMPARE(frame->boundingRect().topLeft(), QPointF(15, 27));

        frame->rotation = 100;
        frame->fitToRect({0, 0, 30, 200}, true);
        QCOMPARE(frame->content->rotation, 90.0);
        QCOMPARE(frame->content->size, QSizeF(200, 30));
        QCOMPARE(frame->boundingRect().size(), QSizeF(30, 200));
        QCOMPARE(frame->content->mappedRect(), frame->outline.boundingRect());

        frame->rotation = 316;
        frame->fitToRect({0, 0, 30, 200}, true);
        QCOMPARE(frame->rotation, 0.0);
    }

    void itemsAreKeptOnThePage()
    {
        Report report;
        const Item* frame = report.addFrame({800, 1180, 100, 50});
        QCOMPARE(frame->boundingRect(), QRectF(739, 1137, 100, 50));
        report.page->setPageSize({400, 300});
        QCOMPARE(frame->boundingRect(), QRectF(300, 250, 100, 50));
        QCOMPARE(report.page->itemsAt({310, 260}).size(), 1);
        QVERIFY(report.page->itemsAt({290, 260}).isEmpty());

        QCOMPARE(clampRectToPage({-10, -5, 420, 20}, {400, 300}), QRectF(-10, 0, 420, 20));
        report.page->setPageSize({0, -5});
        QVERIFY(report.layout.saveBytes());
    }

    void resizingIsConstrained_data()
    {
        QTest::addColumn<QRectF>("rect");
        QTest::addColumn<int>("handle");
        QTest::addColumn<QRectF>("expected");
        QTest::newRow("too small") << QRectF(50, 50, 10, 10) << int(HandleBottomRight) << QRectF(50, 50, 15, 15);
        QTest::newRow("the far corner stays") << QRectF(50, 50, 10, 10) << int(HandleTopLeft) << QRectF(45, 45, 15, 15);
        QTest::newRow("over the left") << QRectF(-20, 50, 100, 50) << int(HandleTopLeft) << QRectF(0, 60, 80, 40);
        QTest::newRow("over the right") << QRectF(320, 50, 100, 50) << int(HandleTopRight) << QRectF(320, 60, 80, 40);
        QTest::newRow("over the top") << QRectF(50, -10, 100, 50) << int(HandleTopRight) << QRectF(50, 0, 80, 40);
        QTest::newRow("over the bottom") << QRectF(50, 260, 100, 50) << int(HandleBottomLeft)
                                         << QRectF(70, 260, 80, 40);
        QTest::newRow("flat at the edge") << QRectF(390, 50, 0, 0) << int(HandleRight) << QRectF(390, 50, 10, 10);
    }

    void resizingIsConstrained()
    {
        QFETCH(QRectF, rect);
        QFETCH(int, handle);
        QTEST(constrainResizeRect(rect, {400, 300}, handle), "expected");
    }

    void handlesKeepTheirSizeOnTheScreen()
    {
        Report report;
        Item* frame = report.addFrame({100, 100, 400, 200});
        const auto handles = [&] {
            return frame->handleRects(frame->boundingRect(), QTransform(0.5, 0, 0, 0.5, 30, 30), report.page->style);
        };
        QCOMPARE(handles()[HandleTopLeft], QRectF(80, 80, 32, 32));
        QCOMPARE(handles()[HandleMoveBar], QRectF(112, 96, 374, 48));
        QCOMPARE(handles()[HandleRotate], QRectF(508, 272, 30, 30));
        QVERIFY(handles()[HandleScaleButton].isEmpty());
        frame->rectGeometry = false;
        QVERIFY(handles()[HandleScaleButton].contains(400, 200));
    }

    void itemsTakeTheValuesOfTheRecord()
    {
        Report report;
        slinedata* penny = report.addFullItem("Penny");
        report.addPicture(penny);
        const int second = report.addPicture(penny).number;
        const auto add = [&](Item::ItemKind kind, const QString& key) {
            return addItemTo(report.page, kind, key, {0, 0, 50, 50});
        };
        const std::pair<Item*, QString> texts[] = {
            {add(Item::FieldText, "country"), "UK"},
            {add(Item::FieldText, "deleted"), "deleted"},
            {add(Item::Barcode, "title"), "Penny"},
            {add(Item::TextOrVariable, "notes"), report.doc.docHeader[Report::Notes].caption},
            {add(Item::TextOrVariable, ItemKey::kPageNumber), "7"},
            {add(Item::TextOrVariable, ItemKey::kDatabaseName), report.doc.docName},
            {add(Item::TextOrVariable, ItemKey::kText), "#text"},
        };
        Item* picture = add(Item::ImageListField, "images");
        Item* missing = add(Item::ImageListField, "images");
        picture->imageNumber = 1;
        missing->imageNumber = 2;
        report.page->appendItem(std::make_unique<Item>(&report.data));

        report.doc.cardViewSettings = QStringList{"-1"}; // of no concern to a report
        report.page->recordIndex = 0;
        report.page->pageNumber = 7;
        report.page->fillRecordValues();
        for (const auto& [item, text] : texts)
            QCOMPARE(item->text, text);
        QCOMPARE(picture->recordImageNumber, second);
        QCOMPARE(missing->recordImageNumber, -1);

        report.page->isDefaultCard = true;
        report.page->fillRecordValues();
        QCOMPARE(texts[0].first->text, "Penny");
    }

    void onlyAnItemThatShowsAValueOfTheRecordTakesIt_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("takesARecord");
        QTest::newRow("field text") << int(Item::FieldText) << "title" << true;
        QTest::newRow("field text of a field that is gone") << int(Item::FieldText) << "deleted" << false;
        QTest::newRow("bar code of a field") << int(Item::Barcode) << "title" << true;
        QTest::newRow("typed bar code") << int(Item::Barcode) << "" << false;
        QTest::newRow("picture of the images") << int(Item::ImageListField) << "images" << true;
        QTest::newRow("picture of a field without pictures") << int(Item::ImageListField) << "title" << false;
        QTest::newRow("caption of a field") << int(Item::TextOrVariable) << "title" << false;
        QTest::newRow("page number") << int(Item::TextOrVariable) << QString(ItemKey::kPageNumber) << false;
    }

    void onlyAnItemThatShowsAValueOfTheRecordTakesIt()
    {
        QFETCH(int, kind);
        QFETCH(QString, key);
        Report report;
        addItemTo(report.page, Item::ItemKind(kind), key, {0, 0, 50, 50});
        QTEST(report.page->hasRecordItems(), "takesARecord");
    }

    void pagesRepeatWhileRecordsLast_data()
    {
        QTest::addColumn<int>("repeatCount");
        QTest::addColumn<int>("recordCount");
        QTest::addColumn<QString>("expected");
        QTest::newRow("no page follows the last record") << 0 << 3 << "1cover 2list2 3list1 4list0";
        QTest::newRow("a count drops the rest") << 2 << 3 << "1cover 2list2 3list1 4back";
        QTest::newRow("no records") << 0 << 0 << "";
    }

    void pagesRepeatWhileRecordsLast()
    {
        QFETCH(int, repeatCount);
        QFETCH(int, recordCount);
        Report report;
        report.page->title = "cover";
        addItemTo(report.page, Item::IconField, "icon", {0, 0, 50, 50});
        report.page = report.layout.addPage(kDefaultPageSize, "list");
        report.page->repeatCount = repeatCount;
        report.addFrame({0, 0, 100, 20});
        report.layout.addPage(kDefaultPageSize, "back");
        QTEST(report.sheets(recordCount), "expected");
    }

    void blocksTakeRecordsInTheirOrder()
    {
        Report report;
        CREPage* label = report.layout.addBlockPage({100, 100}, {});
        addItemTo(label, Item::FieldText, "title", {0, 0, 90, 20});
        report.page->title.clear();
        addBlockTo(report.page, label, {0, 0}, 1);
        addBlockTo(report.page, label, {0, 100}, 0);
        addBlockTo(report.page, report.layout.addBlockPage({100, 100}, "Heading"), {0, 200}, 0);
        QCOMPARE(report.sheets(3), "1[1][2][2] 2[][0][2]");
    }
};

KZ_TEST_MAIN(PageModelTest)
#include "PageModelTest.moc"

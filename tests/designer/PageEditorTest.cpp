#include "support/TestMain.h"
#include "support/database/TestCollection.h"
#include "support/designer/DesignerInput.h"
#include "support/designer/TestLayouts.h"
#include "support/dialogs/BoxAnswers.h"

#include <QScrollBar>

using Item = CREPageItem;

namespace {

// An editor that shows the whole of a page of 800 x 600.
struct Editor : TestCollection {
    CReportPE view{&data, &settings};
    CREPage* page = view.currentPage;

    Editor()
    {
        page->setPageSize({800, 600});
        view.resize(700, 600);
        view.show();
    }

    Item* addFrame(Item::ItemKind kind, const QRectF& rect = {100, 100, 200, 100})
    {
        return addItemTo(page, kind, "title", rect)->frame;
    }
};

} // namespace

class PageEditorTest : public QObject
{
    Q_OBJECT

private slots:
    void aSmallPageIsCentredAndALargeOneScrolls()
    {
        Editor editor;
        const QSize room = editor.view.viewport()->size();
        QCOMPARE(editor.view.pageOrigin(), QPointF((room.width() - 600) / 2, (room.height() - 450) / 2));
        QCOMPARE(editor.view.verticalScrollBar()->maximum(), 0);

        for (int i = 0; i < 11; ++i)
            editor.view.OnZoomIn();
        QCOMPARE(editor.view.pageTransform().m11(), 2.0);
        QTRY_COMPARE(editor.view.verticalScrollBar()->maximum(), 1220 - editor.view.viewport()->height());
        QTest::keyClick(&editor.view, Qt::Key_Down);
        QCOMPARE(editor.view.pageOrigin(), QPointF(10, 2));

        for (int i = 0; i < 30; ++i)
            editor.view.OnZoomOut();
        QCOMPARE(editor.view.pageTransform().m11(), 0.2);
    }

    void everyPixelIsPainted()
    {
        Editor editor;
        editor.view.OnZoomOut(); // the page's edges now lie between pixels
        QImage image(editor.view.viewport()->size(), QImage::Format_RGB32);
        image.fill(Qt::magenta);
        editor.view.viewport()->render(&image, {}, {}, {});
        const auto* pixels = reinterpret_cast<const QRgb*>(image.constBits());
        const auto isGrey = [](QRgb pixel) { return qAbs(qRed(pixel) - qGreen(pixel)) < 30; };
        QVERIFY(std::all_of(pixels, pixels + image.width() * image.height(), isGrey));
    }

    // The editor judges a code as printing will draw it: the page scaled onto the paper within the margins. Code 128
    // of "A" needs 69 modules of 3 dots at 300 to the inch, 17.5 mm of paper: 70 units of a page printed as it is, and
    // 105 of this page of 200 x 150 mm within margins of 25 mm, which print it at two thirds.
    void theEditorJudgesACodeByThePaperWithinTheMargins()
    {
        Editor editor;
        addBarcodeTo(editor.page, BarcodeType::Code128, "A", {100, 100, 90, 40});
        const auto marked = [&](double margin) {
            editor.settings.marginLeft = editor.settings.marginRight = margin;
            editor.settings.marginTop = editor.settings.marginBottom = margin;
            QImage image(editor.view.viewport()->size(), QImage::Format_RGB32);
            editor.view.viewport()->render(&image, {}, {}, {});
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    if (image.pixel(x, y) == qRgb(220, 0, 0))
                        return true;
                }
            }
            return false;
        };
        QVERIFY(!marked(0));
        QVERIFY(marked(25));
    }

    void dragsMoveAndResize_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QPointF>("from");
        QTest::addColumn<QPointF>("to");
        QTest::addColumn<QRectF>("expected");
        const auto row = [](const char* name, Item::ItemKind kind, QPointF from, QPointF to, QRectF expected) {
            QTest::newRow(name) << int(kind) << from << to << expected;
        };
        row("the body moves to the grid", Item::FieldText, {200, 160}, {233, 187}, {130, 130, 200, 100});
        row("a move ends at the page", Item::FieldText, {200, 160}, {820, 620}, {600, 500, 200, 100});
        row("a field's corner is free", Item::FieldText, {300, 200}, {400, 400}, {100, 100, 300, 300});
        row("a picture's is not", Item::Image, {300, 200}, {400, 400}, {100, 100, 300, 150});
        row("nor its top-left", Item::Image, {100, 100}, {60, 100}, {60, 80, 240, 120});
        row("nor its top-right", Item::Image, {300, 100}, {340, 100}, {100, 80, 240, 120});
        row("nor its bottom-left", Item::Image, {100, 200}, {60, 200}, {60, 100, 240, 120});
        row("a picture's side stretches it", Item::Image, {300, 150}, {400, 190}, {100, 100, 300, 100});
        row("the smallest size", Item::FieldText, {300, 200}, {20, 20}, {100, 100, 15, 15});
        row("a resize ends at the page", Item::FieldText, {200, 200}, {200, 680}, {100, 100, 200, 500});
    }
    void dragsMoveAndResize()
    {
        QFETCH(int, kind);
        QFETCH(QPointF, from);
        QFETCH(QPointF, to);
        Editor editor;
        Item* frame = editor.addFrame(Item::ItemKind(kind));
        clickOnPage(&editor.view, {200, 160});
        dragOnPage(&editor.view, from, to);
        QTEST(frame->boundingRect(), "expected");
    }

    void aTurnedFieldKeepsItsCentreAndCanBeResized()
    {
        Editor editor;
        Item* frame = editor.addFrame(Item::FieldText);
        clickOnPage(&editor.view, {200, 160});
        dragOnPage(&editor.view, {320, 190}, {160, 270});
        QCOMPARE(frame->rotation, 90.0);
        QCOMPARE(frame->boundingRect(), QRectF(150, 50, 100, 200));

        dragOnPage(&editor.view, {200, 250}, {200, 310});
        QCOMPARE(frame->boundingRect(), QRectF(150, 50, 100, 260));
        QCOMPARE(frame->content->size, QSizeF(260, 100));
        QCOMPARE((frame->content->transform * frame->transform).map(QPointF()), QPointF(250, 50));
    }

    void theContentOfAnOlderFrameSlides()
    {
        Editor editor;
        Item* frame = editor.addFrame(Item::Image);
        frame->rectGeometry = false;
        dragOnPage(&editor.view, {200, 160}, {240, 160});
        QCOMPARE(frame->boundingRect().left(), 100.0);
        QCOMPARE(frame->content->transform.dx(), 40.0);
        dragOnPage(&editor.view, {200, 112}, {240, 112});
        QCOMPARE(frame->boundingRect().left(), 140.0);
    }

    void aClickTakesTheRearmostFrame()
    {
        Editor editor;
        Item* back = editor.addFrame(Item::FieldText);
        Item* front = editor.addFrame(Item::FieldText);
        clickOnPage(&editor.view, {200, 160});
        QCOMPARE(editor.view.selectedFrame(), back);
        editor.view.moveToFrontSelItems();
        clickOnPage(&editor.view, {200, 160});
        QCOMPARE(editor.page->selectedItems(), {front});
        clickOnPage(&editor.view, {600, 400});
        QVERIFY(!editor.view.selectedFrame());
    }

    void newItemsAreSizedForThePage()
    {
        Editor editor;
        const Item* picture = editor.view.addImageItem(TestCollection::plainImage(Qt::red, {2048, 1024}), {5000, 5000});
        QCOMPARE(picture->image.size(), QSize(1024, 512));
        QCOMPARE(picture->frame->boundingRect(), QRectF(599, 499, 200, 100));
        QVERIFY(!editor.view.addImageItem({}, {}));

        const Item* block = editor.view.addBlockItem(editor.view.addBlockPage({1598, 400}, "Wide"), {});
        QCOMPARE(block->frame->boundingRect(), QRectF(0, 0, 799, 200));
    }

    // The marks are still fading in when the frame goes.
    void deletingAsksAndClosesTheGapAmongTheBlocks()
    {
        Editor editor;
        CREPage* block = editor.view.addBlockPage({100, 100}, "Label");
        addBlockTo(editor.page, block, {0, 0}, 0);
        addBlockTo(editor.page, block, {200, 0}, 1);
        const Item* last = addBlockTo(editor.page, block, {400, 0}, 2);
        clickOnPage(&editor.view, {250, 50});

        DialogDriver driver;
        driver.expect(answerBox("No", "Are You sure?")).expect(answerBox("Yes"));
        QTest::keyClick(&editor.view, Qt::Key_Delete);
        QCOMPARE(editor.page->items.size(), 3u);
        QTest::keyClick(&editor.view, Qt::Key_Backspace);
        editor.view.viewport()->repaint();
        QCOMPARE(editor.page->items.size(), 2u);
        QCOMPARE(last->blockOrder, 1);
    }

    void aDragEndsWithItsReport()
    {
        Editor editor;
        editor.addFrame(Item::FieldText);
        const QPoint onFrame = editor.view.pageTransform().map(QPoint(200, 160));
        QTest::mousePress(editor.view.viewport(), Qt::LeftButton, {}, onFrame);
        editor.view.clearReport();
        QTest::mouseRelease(editor.view.viewport(), Qt::LeftButton, {}, onFrame);
        QVERIFY(!editor.view.addDataItem("Title", {}, {10, 10}));
        editor.view.newReport();
        editor.view.viewport()->repaint();
        QVERIFY(!editor.view.selectedFrame());
    }
};

KZ_TEST_MAIN(PageEditorTest)
#include "PageEditorTest.moc"

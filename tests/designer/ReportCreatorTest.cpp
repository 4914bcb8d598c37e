#include "designer/PaperSizeDlg.h"
#include "designer/window/FieldPalette.h"
#include "designer/window/IconList.h"
#include "designer/window/PagesPanel.h"
#include "dialogs/ColorDialog.h"
#include "dialogs/StatusWidget.h"
#include "support/FileSizeLimit.h"
#include "support/TestFiles.h"
#include "support/TestMain.h"
#include "support/database/TestCollection.h"
#include "support/designer/DesignerInput.h"
#include "support/designer/TestLayouts.h"
#include "support/dialogs/BoxAnswers.h"
#include "widgets/aweasome/AweasomeComboBox.h"

#include <QLineEdit>

using Item = CREPageItem;

namespace {

struct Designer : TestCollection {
    CReportCreatorWin window;
    CReportCreator* creator = window.creator;
    CReportPE* editor = creator->pageEditor;
    CREPage* page = editor->currentPage;
    CIconList* pages = creator->pagesWidget->pageList;
    CIconList* blocks = creator->pagesWidget->blockList;

    explicit Designer(CReportCreator::Mode mode = CReportCreator::Report) : window(&data, &settings, nullptr, mode)
    {
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
    }

    QString filePath() const { return storage.imageFolder() + editor->fileName; }

    Item* addSelected(Item::ItemKind kind, const QString& key)
    {
        Item* item = addItemTo(page, kind, key, {100, 100, 200, 100});
        clickOnPage(editor, {200, 160});
        return item;
    }

    void dropBlock(int row, const QPointF& point)
    {
        CILItem* tile = blocks->items().at(row);
        dragMouse(tile, {30, 30}, tile->mapFromGlobal(screenPoint(editor, point)));
    }

    void pick(const CIconList* list, int row) { QTest::mouseClick(list->items().at(row), Qt::LeftButton); }

    QString palette() const
    {
        QStringList captions;
        for (QTreeWidgetItemIterator entry(creator->fieldTree); *entry; ++entry)
            captions.append((*entry)->text(0));
        return captions.join(',');
    }
};

} // namespace

class ReportCreatorTest : public QObject
{
    Q_OBJECT

private slots:
    void thePaletteDependsOnTheMode()
    {
        const QString fields = "Title,Notes,Price,Quantity,Date,Country,Condition,Tags,Rating,Total,Place,Time";
        QCOMPARE(Designer().palette(),
                 "Data,Images," + fields + ",Variables,Page number,Date,DB Name,Objects,Text,Image,Bar Code");
        QCOMPARE(Designer(CReportCreator::Cards).palette(),
                 "Data,Icon," + fields + ",Variables,Date,DB Name,Objects,Text,Image");
    }

    void droppedEntriesBecomeItems()
    {
        Designer designer;
        const QString palette = designer.palette();
        dropEntry(designer.creator, "Price", {100, 200}, "alt");
        QCOMPARE(designer.page->items.size(), 2u);
        const Item& caption = *designer.page->items.back();
        QCOMPARE(caption.boundingRect(), QRectF(100, 175, 150, 25));
        QVERIFY(caption.holds(Item::TextOrVariable) && caption.content->fieldKey == "price");
        clickOnPage(designer.editor, {170, 185});
        QCOMPARE(propertyCaptions(designer.creator).join(','), "Color,Font,Alignement,Frame,Frame Color");

        dropEntry(designer.creator, "Objects", {100, 300});
        QCOMPARE(designer.page->items.size(), 2u);
        dropEntry(designer.creator, "Images", {400, 200}, "shift"); // asks for a move
        QVERIFY(designer.page->items.back()->holds(Item::ImageListField));
        QCOMPARE(designer.palette(), palette);

        DialogDriver driver;
        driver.expect(typeFileName(designer.writePictureFile("logo.png")));
        dropEntry(designer.creator, "Image", {100, 400});
        QCOMPARE(designer.page->items.back()->content->image.size(), QSize(64, 48));
    }

    void eachKindHasItsRows_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("rows");
        QTest::newRow("text") << int(Item::TextOrVariable) << "#text"
                              << "Text,Color,Font,Frame,Frame Color";
        QTest::newRow("field") << int(Item::FieldText) << "title"
                               << "Color,Font,Alignement,Frame,Frame Color,Field";
        QTest::newRow("images") << int(Item::ImageListField) << "images"
                                << "Image #,Alignement,Fit to";
        QTest::newRow("icon") << int(Item::IconField) << "icon"
                              << "Alignement,Image #";
        QTest::newRow("picture") << int(Item::Image) << "#image"
                                 << "";
        QTest::newRow("bar code") << int(Item::Barcode) << ""
                                  << "Field,Bar code,Text,Color,Alignement";
    }
    void eachKindHasItsRows()
    {
        QFETCH(int, kind);
        QFETCH(QString, key);
        Designer designer;
        designer.addSelected(Item::ItemKind(kind), key);
        QTEST(propertyCaptions(designer.creator).join(','), "rows");
    }

    void onlyTheFieldRowChangesTheBinding()
    {
        Designer designer;
        const Item* item = designer.addSelected(Item::FieldText, "removed");
        chooseProperty(designer.creator, "Alignement", "Right");
        pickColorProperty(designer.creator, "Color", Qt::red);
        QCOMPARE(item->alignment, int(Qt::AlignRight));
        QCOMPARE(item->color, QColor(Qt::red));
        QCOMPARE(item->fieldKey, "removed");

        for (const QString caption : {"Time", "Title"}) {
            chooseProperty(designer.creator, "Field", caption);
            QCOMPARE(item->text, caption);
            QCOMPARE(item->fieldKey, caption.toLower());
        }
    }

    void theRowsFollowTheCurrentPage()
    {
        Designer designer;
        const Item* first = designer.addSelected(Item::TextOrVariable, "#text");
        clickTool(&designer.window, "Add Pages");
        QVERIFY(propertyCaptions(designer.creator).isEmpty());
        designer.page = designer.editor->currentPage;
        const Item* second = designer.addSelected(Item::Barcode, {});
        typeProperty(designer.creator, "Text", "42");

        designer.pick(designer.pages, 0);
        typeProperty(designer.creator, "Text", "Cover");
        QCOMPARE(first->text, "Cover");
        QCOMPARE(second->text, "42");
    }

    void pagesAreAddedCountedReorderedAndDeleted()
    {
        Designer designer;
        const QPushButton* deleteButton = designer.creator->pagesWidget->deletePageButton;
        QVERIFY(!deleteButton->isEnabled());
        designer.page->setPageSize({1188, 840});
        clickTool(&designer.window, "Add Pages");
        QCOMPARE(tileTexts(designer.pages), QStringList({"Untitled ∞", "Pages 2 ∞*"}));

        DialogDriver driver;
        driver.expect([](QWidget* window) {
            window->findChild<CPaperSizeDlg*>()->pagesCombo->setCurrentIndex(3);
            clickButton(window, "Ok");
        });
        clickTool(&designer.window, "Pages Properties");
        QCOMPARE(designer.editor->currentPage->pageSize, QSizeF(1188, 840));

        dragMouse(designer.pages->items().at(1), {30, 30}, {30, -40});
        QCOMPARE(tileTexts(designer.pages), QStringList({"Pages 2 3*", "Untitled ∞"}));
        QCOMPARE(designer.editor->reportPages().last(), designer.page);

        driver.expect(answerBox("Yes", "Are You sure?"));
        clickTool(&designer.window, "Delete Pages");
        QCOMPARE(tileTexts(designer.pages), QStringList{"Untitled ∞*"});
        QCOMPARE(designer.editor->currentPage, designer.page);
        QVERIFY(!deleteButton->isEnabled());
    }

    void blockItemsStayWithTheirBlock()
    {
        Designer designer;
        addBlock(&designer.window, "Name");
        addBlock(&designer.window, "Price");
        designer.dropBlock(0, {100, 50});
        QVERIFY(designer.editor->currentPage->items.empty()); // no block goes into a block

        designer.pick(designer.pages, 0);
        designer.dropBlock(0, {0, 0});
        designer.dropBlock(0, {0, 200});
        designer.dropBlock(1, {0, 400});
        const QList<Item*> items = designer.page->blockItems();
        QCOMPARE(items.size(), 3);
        clickOnPage(designer.editor, {100, 460});
        chooseProperty(designer.creator, "Order #", "1");
        QCOMPARE(designer.page->blockItemsInOrder(), QList<Item*>({items[2], items[0], items[1]}));

        dragMouse(designer.blocks->items().at(0), {30, 30}, {30, 170});
        QCOMPARE(tileTexts(designer.blocks), QStringList({"Price", "Name"}));
        designer.pick(designer.blocks, 1);
        DialogDriver driver;
        driver.expect(answerBox("Yes"));
        clickTool(&designer.window, "Delete Block");
        QCOMPARE(designer.page->items.size(), 1u);

        clickButton(&designer.window, "Save");
        QVERIFY(designer.editor->loadFile(designer.filePath()));
        QCOMPARE(designer.editor->currentPage->blockItems().at(0)->blockPage->title, "Price");
        QCOMPARE(tileTexts(designer.blocks), QStringList{"Price"});
    }

    void aDropOnABlockGoesIntoItsBlockPage()
    {
        Designer designer;
        addBlock(&designer.window, "Label");
        CREPage* label = designer.editor->currentPage;
        designer.pick(designer.pages, 0);
        designer.dropBlock(0, {100, 100});
        designer.dropBlock(0, {100, 400});

        dropEntry(designer.creator, "Bar Code", {150, 430});
        QCOMPARE(designer.page->items.size(), 2u);
        QCOMPARE(label->items.size(), 1u);
        const Item& barcode = *label->items.front();
        QVERIFY(barcode.holds(Item::Barcode));
        QCOMPARE(barcode.boundingRect().size(), QSizeF(120, 25));
        QVERIFY((barcode.boundingRect().topLeft() - QPointF(50, 30)).manhattanLength() < 2); // a pixel is 1.33 units
        // Shown there, ready for its properties.
        QCOMPARE(designer.editor->currentPage, label);
        QCOMPARE(tileTexts(designer.blocks), QStringList{"Label*"});
        QCOMPARE(designer.editor->selectedFrame(), &barcode);
        QVERIFY(propertyCaptions(designer.creator).contains("Bar code"));

        designer.pick(designer.pages, 0);
        dropEntry(designer.creator, "Title", {500, 100}, "alt"); // beside the blocks
        QCOMPARE(designer.page->items.size(), 4u);
        QCOMPARE(label->items.size(), 1u);
    }

    void theSwitchesActAtOnceAndAreSaved()
    {
        Designer designer;
        const Item* frame = designer.addSelected(Item::FieldText, "title")->frame;
        for (const char* toolTip : {"Show Grid", "Snap to Grid", "Boundaries"})
            clickTool(&designer.window, toolTip);
        QCOMPARE(designer.editor->drawMode.gridSpacingX, 0.0);
        dragOnPage(designer.editor, {200, 160}, {204, 160});
        QCOMPARE(frame->boundingRect().left(), 104.0);

        clickButton(&designer.window, "Save");
        QCOMPARE(designer.creator->statusLine->messages.value(0).text, "Report saved: " + designer.editor->fileName);
        const CStatusWidget* notice = designer.creator->statusLine;
        const QRect told(notice->mapTo(designer.creator, QPoint()), notice->size());
        for (const QWidget* control : designer.window.findChildren<QWidget*>()) {
            const QRect place(control->mapTo(designer.creator, QPoint()), control->size());
            const bool beneath = control == notice || control->isAncestorOf(notice) || !control->isVisible();
            QVERIFY2(beneath || !told.intersects(place), control->metaObject()->className());
        }
        ReportDocument saved(&designer.data, nullptr);
        QVERIFY(saved.loadFile(designer.filePath()));
        QVERIFY(!saved.showGrid && !saved.snapToGrid && !saved.drawMode.showBoundaries);
    }

    void closingAsksUnlessAllIsSaved()
    {
        Designer designer;
        designer.addSelected(Item::FieldText, "title");
        QTest::keyClick(designer.editor, Qt::Key_Escape);
        clickButton(&designer.window, "Save");
        QCOMPARE(designer.creator->notSaved, 0);
        DialogDriver driver;
        QVERIFY(designer.window.close());

        designer.window.show();
        const QByteArray before = contentOf(designer.filePath());
        dragOnPage(designer.editor, {200, 160}, {300, 160});
        driver.expect(closeBox("Save changes?")); // no answer: the designer stays, with its changes
        QVERIFY(!designer.window.close());
        QVERIFY(designer.window.isVisible() && designer.editor->saveBytes() != before);
        QCOMPARE(contentOf(designer.filePath()), before);
        driver.expect(answerBox("No", "Save changes?"));
        QVERIFY(designer.window.close());
        QCOMPARE(contentOf(designer.filePath()), before);

        designer.window.show();
        driver.expect(answerBox("Yes", "Save changes?"));
        clickButton(&designer.window, "Close");
        QVERIFY(!designer.window.isVisible());
        QCOMPARE(contentOf(designer.filePath()), designer.editor->saveBytes());
    }

    // A layout read from its file or from the collection's cards, closed as it was read, asks nothing; once changed it
    // asks, and again when the change is undone by hand it does not.
    void closingALayoutAsItWasReadAsksNothing()
    {
        for (const CReportCreator::Mode mode : {CReportCreator::Report, CReportCreator::Cards}) {
            Designer designer(mode);
            ReportDocument stored(&designer.data, nullptr);
            buildSampleLayout(stored);
            const QByteArray bytes = stored.saveBytes().value_or(QByteArray());
            if (mode == CReportCreator::Report) {
                putFile(designer.filePath(), bytes);
                QVERIFY(designer.editor->loadFile(designer.filePath()));
            } else {
                designer.doc.cardTemplates = {bytes};
                designer.creator->templateIndex = 0;
                QVERIFY(designer.editor->loadBytes(bytes));
            }
            designer.creator->updatePageLists();

            DialogDriver driver; // fails at any question
            clickButton(&designer.window, "Close");
            QVERIFY(!designer.window.isVisible());

            designer.window.show();
            addItemTo(designer.editor->currentPage, Item::FieldText, "title", {100, 100, 200, 100});
            driver.expect(answerBox("No", "Save changes?"));
            clickButton(&designer.window, "Close");
            QVERIFY(!designer.window.isVisible() && driver.isDone());

            designer.window.show();
            designer.editor->currentPage->items.pop_back();
            clickButton(&designer.window, "Close");
            QVERIFY(!designer.window.isVisible());
            QCOMPARE(designer.creator->notSaved, -1);
        }
    }

    void aFailedSaveKeepsTheFileAndTheWindow()
    {
        Designer designer;
        putFile(designer.filePath(), "older");
        DialogDriver driver;
        driver.expect(answerBox("Yes", "Save changes?")).expect(answerBox("Ok", "Can't save report!"));
        {
            const FileSizeLimit fullDisk(100);
            clickButton(&designer.window, "Close");
        }
        QVERIFY(designer.window.isVisible());
        QVERIFY(designer.creator->statusLine->messages.isEmpty());
        QCOMPARE(designer.creator->notSaved, -1);
        QCOMPARE(contentOf(designer.filePath()), "older");
    }

    void aCardIsStoredOnceWithItsProperties()
    {
        Designer designer(CReportCreator::Cards);
        designer.doc.cardTemplates = {"another"};
        clickButton(&designer.window, "Save");

        DialogDriver driver;
        driver.expect([](QWidget* window) {
            clickButton(window, "Set Background");
            answerPaperSize("Small", "150", "-4")(window);
        });
        driver.expect([](QWidget* picker) {
            qobject_cast<CColorDialog*>(picker)->slotSetColor(Qt::blue);
            clickButton(picker, "OK");
        });
        clickTool(&designer.window, "Card Properties");
        clickButton(&designer.window, "Save");
        QCOMPARE(designer.creator->statusLine->messages.value(0).text, "Card stored; saving the collection writes it");

        QCOMPARE(designer.doc.cardTemplates.size(), 2);
        QVERIFY(designer.editor->loadBytes(designer.doc.cardTemplates.last()));
        QCOMPARE(designer.editor->reportName, "Small");
        QCOMPARE(designer.editor->currentPage->pageSize, QSizeF(150, 2.54) * 1.18);
        QCOMPARE(designer.editor->currentPage->background.color, QColor(Qt::blue));

        driver.expect([](QWidget* window) { QCOMPARE(window->findChild<CPaperSizeDlg*>()->widthEdit->text(), "150"); });
        clickTool(&designer.window, "Card Properties");
    }
};

KZ_TEST_MAIN(ReportCreatorTest)
#include "ReportCreatorTest.moc"

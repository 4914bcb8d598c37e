#include "support/DialogDriver.h"
#include "support/PackedDate.h"
#include "support/TestMain.h"
#include "support/dialogs/BoxAnswers.h"
#include "support/views/TestItemList.h"
#include "views/grid/DataGrid.h"

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

using Field = TestCollection::Field;

namespace {

void clickRow(TestItemList& t, int row, Qt::KeyboardModifiers modifiers = {})
{
    QTest::mouseClick(t.grid.viewport(), Qt::LeftButton, modifiers, t.cellRect(row, Field::Title).center());
}

void dropFiles(QWidget* target, const QStringList& paths)
{
    QList<QUrl> urls;
    for (const QString& path : paths)
        urls.append(QUrl::fromLocalFile(path));
    QMimeData mime;
    mime.setUrls(urls);
    QDragEnterEvent enter({5, 5}, Qt::CopyAction, &mime, Qt::LeftButton, {});
    QCoreApplication::sendEvent(target, &enter);
    QDropEvent drop({5, 5}, Qt::CopyAction, &mime, Qt::LeftButton, {});
    QCoreApplication::sendEvent(target, &drop);
    QCoreApplication::processEvents();
}

} // namespace

class ItemListTest : public QObject
{
    Q_OBJECT

private slots:
    void handlesFollowTheirRecordUntilAReset()
    {
        TestItemList t;
        t.addItems({"b", "c", "a"});
        const int title = t.columnOf(Field::Title);
        const CTableWidgetItem* b = t.grid.item(0, title);
        QCOMPARE(t.grid.item(0, title), b);
        QVERIFY(!t.grid.item(3, title));
        QVERIFY(!t.grid.item(-1, -1));

        t.grid.sortByColumn(title, Qt::AscendingOrder);
        QCOMPARE(t.grid.row(b), 1);
        QCOMPARE(b->text(), "b");

        t.grid.resetModel();
        QCOMPARE(t.grid.row(b), -1);
        QVERIFY(!b->data(Qt::DisplayRole).isValid());
    }

    void refillAppliesStoredColumns()
    {
        TestItemList t;
        for (sFieldDesc& field : t.doc.docHeader)
            field.gridOrder = 0;
        t.doc.docHeader[Field::Rating].gridOrder = 1;
        t.doc.docHeader[Field::Title].gridOrder = 4;
        t.doc.docHeader[Field::Price].gridOrder = 4;
        t.doc.docHeader[Field::Price].gridWidth = 123;
        t.data.rebuildIconFieldList();
        t.grid.header->moveSection(0, 5);
        t.addItems({"a"});

        QCOMPARE(t.grid.header->logicalIndex(0), t.columnOf(Field::Rating));
        QCOMPARE(t.grid.header->logicalIndex(1), t.columnOf(Field::Title));
        QCOMPARE(t.grid.header->logicalIndex(2), t.columnOf(Field::Price));
        QCOMPARE(t.grid.columnWidth(t.columnOf(Field::Price)), 123);
        t.grid.selectAll();
        QCOMPARE(t.grid.selectedIndexCount(), 3);
    }

    void columnWidthsFollowTheTextScale()
    {
        TestItemList t;
        t.settings.textScale = 2;
        t.doc.docHeader[Field::Price].gridWidth = 123;
        t.data.rebuildIconFieldList();
        t.addItems({"a"});

        QCOMPARE(t.grid.columnWidth(t.columnOf(Field::Price)), 246);
        QCOMPARE(t.grid.storedColumnWidth(301), 151);
        QCOMPARE(t.grid.storedColumnWidth(3), CDataGridView::kMinColumnWidth);
    }

    void columnsOfDatesAndPicturesShowThemWhole_data()
    {
        QTest::addColumn<double>("textScale");
        QTest::addColumn<QString>("pattern");
        QTest::newRow("Normal") << 1.0 << "DD/MM/YYYY";
        QTest::newRow("Large, year first") << 1.5 << "YYYY/MM/DD";
        QTest::newRow("Big") << 2.0 << "MM/DD/YYYY";
    }
    void columnsOfDatesAndPicturesShowThemWhole()
    {
        QFETCH(double, textScale);
        QFETCH(QString, pattern);
        TestItemList t;
        t.settings.textScale = textScale;
        t.doc.curSettings.dateFormat = pattern;
        t.doc.docHeader[Field::Date].gridWidth = 40; // stored for a narrower font
        t.doc.docHeader[Field::Icon].gridWidth = 30;
        t.doc.docHeader[Field::Icon].caption = "Thumbnail";
        t.data.rebuildIconFieldList();
        t.addItems({"a", "b"});
        t.doc.records[0]->setDate(Field::Date, packDate(1978, 9, 9));
        t.doc.records[1]->setDate(Field::Date, packDate(2008, 10, 28));

        // The cells' font, which the header's style sheet gives its captions too.
        QFont font = QApplication::font();
        font.setPixelSize(int(12 * textScale));
        const QFontMetrics metrics(font);
        const int dateWidth = t.grid.columnWidth(t.columnOf(Field::Date));
        for (const auto& item : t.doc.records) {
            const QString date = t.data.getFieldValueText(item.get(), Field::Date, false, false);
            QVERIFY2(metrics.horizontalAdvance(date) + 5 < dateWidth, qPrintable(date)); // the delegate's margins
        }
        // The header leaves twice its margin on either side of a caption, else it cuts it.
        const int margins = 4 * t.grid.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, t.grid.header);
        QVERIFY(metrics.horizontalAdvance("Thumbnail") + margins <= t.grid.columnWidth(t.columnOf(Field::Icon)));
        QVERIFY(metrics.horizontalAdvance("Date") + margins <= dateWidth);
        QCOMPARE(t.doc.docHeader[Field::Date].gridWidth, 40); // what is stored stays the user's
    }

    void selectionFollowsASortAndComesInDisplayOrder()
    {
        TestItemList t;
        t.addItems({"b", "d", "a", "c"});
        QVERIFY(t.show());
        clickRow(t, 3);
        clickRow(t, 0, Qt::ControlModifier);
        QCOMPARE(t.grid.recordsInDisplayOrder(RowScope::Selected), QVector<int>({0, 3}));

        t.grid.sortByColumn(t.columnOf(Field::Title), Qt::DescendingOrder);
        QCOMPARE(t.grid.recordsInDisplayOrder(RowScope::Selected), QVector<int>({3, 0}));
        QCOMPARE(t.grid.recordsInDisplayOrder(RowScope::Visible), QVector<int>({1, 3, 0, 2}));
        QCOMPARE(t.grid.currentRow(), 2);
        QVERIFY(t.grid.cellItem(1, 0).isSelected());
        QVERIFY(!t.grid.cellItem(0, 0).isSelected());
    }

    void selectAllIsBracketedBySignals()
    {
        TestItemList t;
        t.addItems({"a", "b"});
        QString log;
        connect(&t.grid, &CDataGridView::signalSelectAllStart, this, [&log] { log += '['; });
        connect(&t.grid, &CDataGridView::itemSelectionChanged, this, [&log] { log += 's'; });
        connect(&t.grid, &CDataGridView::signalSelectAllEnd, this, [&log] { log += ']'; });
        QTest::keyClick(&t.grid, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(log, "[s]");
    }

    void leftAndRightScrollWithoutMoving()
    {
        TestItemList t;
        t.addItems({"a", "b"});
        QVERIFY(t.show());
        clickRow(t, 1);
        const QModelIndex current = t.grid.currentIndex();

        QTest::keyClick(&t.grid, Qt::Key_Right);
        QTest::keyClick(&t.grid, Qt::Key_Right);
        QTest::keyClick(&t.grid, Qt::Key_Left);
        QCOMPARE(t.grid.horizontalScrollBar()->value(), 1);
        QCOMPARE(t.grid.currentIndex(), current);
    }

    void enterInTheCardsOpensTheLastSelectedRow()
    {
        TestItemList t;
        t.addItems({"a", "b", "c"});
        QVERIFY(t.show());
        clickRow(t, 0);
        clickRow(t, 2, Qt::ControlModifier);
        t.grid.hide();
        t.list.thumbview->show();

        const QSignalSpy opened(&t.grid, &CDataGridView::itemDoubleClicked);
        QTest::keyClick(t.list.thumbview, Qt::Key_Return);
        QCOMPARE(t.list.thumbview->selectionModel()->selectedRows().size(), 2);
        QCOMPARE(opened.size(), 1);
        QCOMPARE(t.grid.row(opened[0][0].value<CTableWidgetItem*>()), 2);
    }

    void droppedPicturesAreOfferedOnce()
    {
        TestItemList t;
        t.list.setAcceptDrops(true);
        QVERIFY(t.show());
        const QSignalSpy requests(&t.list, &CListWidget::pleaseCrateItemsFromImages);

        DialogDriver driver;
        dropFiles(&t.list, {"/photos/b.txt"});
        for (const char* answer : {"No", "Yes"}) {
            driver.expect(answerBox(answer, "Create item(s) from images?"));
            dropFiles(&t.list, {"/photos/a.JPG", "/photos/b.txt"});
        }
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests[0][0].toStringList(), QStringList("/photos/a.JPG"));

        t.data.clear();
        dropFiles(&t.list, {"/photos/a.JPG"});
        QCOMPARE(requests.size(), 1);
    }

    void zoomIsStoredPerCard_data()
    {
        QTest::addColumn<QStringList>("before"); // with two cards besides the default one
        QTest::addColumn<int>("zoomBefore");
        QTest::addColumn<QStringList>("after");

        QTest::newRow("first zoom") << QStringList() << 100 << QStringList{"-1", "200[,]100[,]100"};
        QTest::newRow("short list is padded") << QStringList{"1", "50"} << 100 << QStringList{"1", "50[,]100[,]200"};
        QTest::newRow("long list is kept")
            << QStringList{"0", "50[,]60[,]70[,]80"} << 60 << QStringList{"0", "50[,]200[,]70[,]80"};
        QTest::newRow("no number") << QStringList{"-1", "x[,]60[,]70"} << 100 << QStringList{"-1", "200[,]60[,]70"};
        QTest::newRow("card out of range")
            << QStringList{"2147483647", "50[,]60[,]70"} << 100 << QStringList{"2147483647", "50[,]60[,]70"};
    }

    void zoomIsStoredPerCard()
    {
        QFETCH(QStringList, before);
        TestItemList t;
        t.doc.cardTemplates = {{}, {}};
        t.doc.cardViewSettings = before;

        t.list.updateThumbs(&t.data);
        QTEST(t.list.zoomSlider->value(), "zoomBefore");
        CListWidget::storeThumbScale(CListWidget::chosenCard(&t.data), 200, &t.data);
        QTEST(t.doc.cardViewSettings, "after");
    }

    void rowHeightPopupOpensSilentlyAtTheGivenHeight()
    {
        TestItemList t;
        t.settings.textScale = 1.5;
        QVERIFY(t.show());
        const QSignalSpy changes(t.list.rowHeightSlider, &QSlider::valueChanged);

        t.list.slotPopupScaleGrid(t.grid.header, 66);
        QVERIFY(t.list.scaleMenu->shown);
        QVERIFY(!t.list.zoomSlider->isVisible());
        QCOMPARE(t.list.rowHeightLabel->text(), "  99 px  ");
        QCOMPARE(changes.size(), 0);

        QTest::keyClick(t.list.rowHeightSlider, Qt::Key_Right);
        QCOMPARE(t.list.rowHeightLabel->text(), "100 px  ");
        QCOMPARE(changes.size(), 1);
        t.list.scaleMenu->close();
        QVERIFY(!t.list.scaleMenu->shown);
    }

    void dialogTableAnnouncesTheRowReachedByKey()
    {
        CAppSettings settings;
        CDataGrid table(&settings, "CInfoDlg");
        table.setColumnCount(2);
        table.setRowCount(2);
        for (int cell = 0; cell < 4; ++cell)
            table.setItem(cell / 2, cell % 2, new MyTableWidgetItem(nullptr, QString::number(cell)));
        table.setCurrentCell(0, 0);
        QString reached;
        connect(&table, &QTableWidget::itemClicked, this, [&](QTableWidgetItem* item) { reached += item->text(); });

        for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Right, Qt::Key_Up})
            QTest::keyClick(&table, key);
        QCOMPARE(reached, "20");
    }
};

KZ_TEST_MAIN(ItemListTest)
#include "ItemListTest.moc"

#include "support/TestMain.h"
#include "widgets/aweasome/AweasomeDropDownComboBox.h"
#include "widgets/aweasome/AweasomePopupMenu.h"

#include <QScreen>
#include <QSignalSpy>

namespace {

QRect screenRect()
{
    return QGuiApplication::primaryScreen()->geometry();
}

void addCheckableEntries(AweasomePopupMenuAbstract& menu, int count)
{
    for (int i = 0; i < count; ++i)
        menu.addAction(kCheckGlyph, QString("Column caption %1").arg(i))->setCheckable(true);
}

// One character for each entry: "x" when it is checked.
QString marksOf(const AweasomePopupMenuAbstract& menu)
{
    QString marks;
    for (const AweasomeAction* entry : menu.entries())
        marks += entry->isChecked() ? 'x' : '-';
    return marks;
}

void choose(AweasomePopupMenuColumnar& menu, int index)
{
    menu.show();
    QTest::mousePress(menu.entries().at(index)->rowWidget(), Qt::LeftButton);
}

// One character for each entry, read from the painted rows: "x" when its glyph column shows a mark.
QString paintedMarksOf(const AweasomePopupMenuAbstract& menu)
{
    QString marks;
    for (const AweasomeAction* entry : menu.entries()) {
        AweasomeMenuActionWidget* row = entry->rowWidget();
        const QImage image = row->grab().toImage();
        const QColor background = row->backgroundColor();
        bool marked = false;
        for (int y = 0; y < image.height() && !marked; ++y) {
            for (int x = 0; x < row->glyphSize().width() && !marked; ++x)
                marked = image.pixelColor(x, y) != background;
        }
        marks += marked ? 'x' : '-';
    }
    return marks;
}

} // namespace

class MenusTest : public QObject
{
    Q_OBJECT

private slots:
    void flowsIntoColumnsAboveTheScreenBottom_data()
    {
        QTest::addColumn<int>("entries");
        QTest::addColumn<int>("separatorBefore");
        QTest::addColumn<int>("space");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("height");
        QTest::newRow("empty") << 0 << -1 << 600 << 0 << 2;
        QTest::newRow("room for all") << 5 << -1 << 600 << 1 << 202;
        QTest::newRow("six rows to a column") << 30 << -1 << 300 << 5 << 242;
        QTest::newRow("a separator is one pixel") << 3 << 2 << 600 << 1 << 123;
        QTest::newRow("a separator in a full column cuts off nothing") << 6 << 2 << 300 << 1 << 243;
        QTest::newRow("no room still gives one row") << 3 << -1 << 10 << 3 << 42;
    }

    void flowsIntoColumnsAboveTheScreenBottom()
    {
        QFETCH(int, entries);
        QFETCH(int, separatorBefore);
        QFETCH(int, space);
        AweasomePopupMenuColumnar menu;
        for (int i = 0; i < entries; ++i) {
            if (i == separatorBefore)
                menu.addSeparator();
            menu.addAction("Entry");
        }
        menu.setAnchorPoint({0, screenRect().height() - 20 - space});
        menu.updateLayout();

        QSet<int> lefts;
        QRegion covered;
        for (const AweasomeAction* entry : menu.entries()) {
            const QRect row = entry->rowWidget()->geometry();
            QVERIFY(menu.rect().contains(row));
            QVERIFY(!covered.intersects(row));
            covered += row;
            lefts << row.x();
        }
        QTEST(lefts.size(), "columns");
        QTEST(menu.height(), "height");
    }

    void columnWidthFollowsTextAndGlyphColumn()
    {
        AweasomePopupMenuColumnar menu;
        const AweasomeAction* entry = menu.addAction("Entry");
        menu.updateLayout();
        QCOMPARE(entry->width(), entry->textWidth() + 60);

        menu.setIconScale(0.8);
        menu.setGlyphColumnCollapsed(true);
        menu.updateLayout();
        QCOMPARE(entry->width(), 7 + entry->textWidth() + 15);

        menu.setMinimumWidth(300);
        menu.setStretchLastColumn(true);
        menu.updateLayout();
        QCOMPARE(entry->width(), 300);
    }

    void longMenuInTheScreenCornerStaysOnScreen()
    {
        AweasomePopupMenuColumnar menu;
        addCheckableEntries(menu, 33);
        menu.move(screenRect().bottomRight() - QPoint(5, 5));
        menu.show();
        QVERIFY(menu.isVisible());
        QVERIFY(screenRect().contains(menu.geometry()));
    }

    void choosingSetsTheMarksBeforeTheOwnerHears()
    {
        AweasomePopupMenuColumnar menu;
        addCheckableEntries(menu, 3);
        QStringList heard;
        connect(menu.entries().at(1), &QAction::triggered, this,
                [&] { heard << (menu.isVisible() ? "still open" : marksOf(menu)); });

        choose(menu, 0);
        choose(menu, 1);
        choose(menu, 1);
        menu.setExclusive(false);
        choose(menu, 2);
        choose(menu, 1);
        QCOMPARE(heard, QStringList({"-x-", "-x-", "--x"}));
    }

    // The grid header menu is emptied and filled anew at each opening, from what the last choice stored; choosing
    // the checked entry of a menu that is not exclusive takes the mark from its own row.
    void refilledMenuPaintsTheStoredChoice()
    {
        AweasomePopupMenuColumnar menu;
        menu.setExclusive(false);
        menu.setIconScale(0.5);
        menu.setGlyphSizeFollowsScale(true);
        int stored = 1;
        const auto fill = [&] {
            menu.clear();
            for (int i = 0; i < 3; ++i) {
                AweasomeAction* entry = menu.addAction(kCheckGlyph, QString("Alignment %1").arg(i));
                entry->setCheckable(true);
                entry->setChecked(i == stored);
                connect(entry, &QAction::triggered, &menu, [&stored, i] { stored = i; });
            }
            menu.updateLayout();
        };

        fill();
        QCOMPARE(paintedMarksOf(menu), "-x-");
        choose(menu, 1);
        QCOMPARE(paintedMarksOf(menu), "---");
        fill();
        QCOMPARE(paintedMarksOf(menu), "-x-");
        choose(menu, 2);
        fill();
        QCOMPARE(paintedMarksOf(menu), "--x");
        QCOMPARE(marksOf(menu), "--x");
    }

    void groupTakesTheMarkFromTheOtherRows()
    {
        AweasomePopupMenuColumnar menu;
        addCheckableEntries(menu, 2);
        QActionGroup group(nullptr);
        for (AweasomeAction* entry : menu.entries()) {
            group.addAction(entry);
            entry->setChecked(true);
        }
        QCOMPARE(marksOf(menu), "-x");
    }

    void entryAddedAgainTriggersOnce()
    {
        AweasomePopupMenuColumnar menu;
        AweasomeAction entry("Manager", menu.itemFont());
        QSignalSpy triggered(&entry, &QAction::triggered);
        menu.addAction(&entry);
        menu.clearActions();
        QCOMPARE(menu.actionCount(), 0);
        menu.addAction(&entry);
        choose(menu, 0);
        QCOMPARE(triggered.count(), 1);
    }

    void commandMayEmptyTheMenuThatItWasChosenFrom()
    {
        AweasomePopupMenuColumnar menu;
        const QPointer<AweasomeAction> entry = menu.addAction("Entry");
        connect(entry, &QAction::triggered, &menu, &AweasomePopupMenuColumnar::clear);
        choose(menu, 0);
        QVERIFY(!entry);
        QVERIFY(!menu.isVisible());
    }

    void deletedAndRemovedEntriesLeaveTheMenu()
    {
        AweasomePopupMenu menu;
        AweasomeAction kept("Manager", menu.itemFont());
        menu.addAction(&kept);
        addCheckableEntries(menu, 2);
        delete menu.entries().last();
        QCOMPARE(menu.entries().size(), 2);

        menu.clearActions();
        menu.setHighlightColor(Qt::red);
        QVERIFY(menu.entries().isEmpty());
        QCOMPARE(kept.text(), "Manager");
    }

    void dropDownOpensUnderItselfAndLeavesNoButtonDown()
    {
        QWidget window;
        window.resize(400, 100);
        AweasomeDropDownList list("  Save As ", &window);
        list.move(100, 0);
        list.addItem("Save Template");
        list.setPopupCentred(false);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QCOMPARE(list.title(), "  Save As");

        QTest::mousePress(list.titleButton(), Qt::LeftButton);
        QVERIFY(list.popupMenu()->isVisible());
        QCOMPARE(list.popupMenu()->pos(), list.mapToGlobal({0, list.height()}));
        QTest::keyClick(list.popupMenu(), Qt::Key_Escape);
        QTRY_VERIFY(!list.popupMenu()->isVisible());
        QVERIFY(!list.titleButton()->isDown());
    }

    void comboReportsEachNewChoiceOnce()
    {
        AweasomeDropDownComboBox combo;
        for (const char* text : {"Title", "Year", "Price"})
            combo.addItem(text);
        QList<int> heard;
        connect(&combo, &AweasomeDropDownComboBox::currentIndexChanged, this, [&](int index) { heard << index; });

        combo.setCurrentIndex(2);
        combo.setCurrentIndex(5);
        QCOMPARE(combo.currentIndex(), 5);
        QCOMPARE(combo.title(), "  Price");
        for (const int index : {1, 1, 0, 2})
            choose(*combo.popupMenu(), index);
        QCOMPARE(heard, QList<int>({2, 1, 0, 2}));

        combo.clear();
        QCOMPARE(combo.count(), 0);
        QCOMPARE(combo.currentIndex(), 2);
        QVERIFY(!combo.itemData(2).isValid());
    }

    void comboShortensTheCaptionButNotTheSuffix()
    {
        AweasomeDropDownComboBox combo;
        combo.addItem(QString("Catalogue number ").repeated(4), "(Z-A)", -1);
        combo.setCurrentIndex(0);
        QVERIFY(combo.title().startsWith("  Catalogue"));
        QVERIFY(combo.title().endsWith("...(Z-A)"));
        QCOMPARE(combo.itemData(0), QVariant(-1));
        QCOMPARE(combo.width(),
                 combo.titleButton()->fontMetrics().horizontalAdvance(combo.title()) + combo.extraWidth());
    }
};

KZ_TEST_MAIN(MenusTest)
#include "MenusTest.moc"

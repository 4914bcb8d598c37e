#include "support/TestMain.h"
#include "support/settings/TestSettings.h"
#include "widgets/CheckBoxListWidget.h"
#include "widgets/Glide.h"
#include "widgets/IconFont.h"
#include "widgets/MassEdit.h"
#include "widgets/MaterializeItemDelegate.h"
#include "widgets/TreeWidget.h"

#include <QScrollBar>
#include <QSignalSpy>

class ItemViewsTest : public QObject
{
    Q_OBJECT

private slots:
    void tileGridReportsRowSteps_data()
    {
        QTest::addColumn<int>("perRow");
        QTest::addColumn<int>("selected");
        QTest::addColumn<int>("reported");
        QTest::addColumn<int>("offset");
        QTest::newRow("inside a row") << 4 << 5 << 2 << 3;
        QTest::newRow("start of a row") << 4 << 4 << 1 << 0;
        QTest::newRow("nothing selected") << 4 << -1 << 0 << 1;
        QTest::newRow("plain list") << -1 << 5 << -1 << -1;
        QTest::newRow("too narrow for one tile") << 0 << 5 << -1 << -1;
    }

    void tileGridReportsRowSteps()
    {
        QFETCH(int, perRow);
        QFETCH(int, selected);
        CEListWidget list(&m_settings, "");
        list.addItems(QString("abcdefghijkl").split("", Qt::SkipEmptyParts));
        list.setItemsPerRow(perRow);
        list.setCurrentRow(selected);
        const QSignalSpy down(&list, &CEListWidget::signalSelectedRowDown);

        QTest::keyClick(&list, Qt::Key_Down);

        QTEST(down.isEmpty() ? -1 : down.first().first().toInt(), "reported");
        QTEST(list.keyRowOffset(), "offset");
    }

    void rightKeyStaysInItsRow()
    {
        CEListWidget list(&m_settings, "");
        list.setFlow(QListView::LeftToRight);
        list.addItems({"a", "b", "c", "d", "e", "f"});
        list.setItemsPerRow(4);
        list.setCurrentRow(2);
        QTest::keyClick(&list, Qt::Key_Right);
        QTest::keyClick(&list, Qt::Key_Right);
        QCOMPARE(list.selectedRow(), 3);
    }

    void clickTogglesARowAndMarksTheOwner()
    {
        bool control = false;
        QWidget owner;
        MassEdit::setState(&owner, MassEdit::State::Unchanged);
        CheckBoxCEListWidget list(&m_settings, &control, "", &owner, &owner);
        auto* item = new CheckboxListWidgetItem("Mint");
        list.addCheckboxItem(item, true);
        owner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&owner));
        const QSignalSpy changed(&list, &CheckBoxCEListWidget::valuesCustomChanged);

        QTest::mouseClick(item->rowWidget(), Qt::LeftButton);
        QVERIFY(item->isChecked() && item->rowWidget()->isChecked());
        QCOMPARE(changed.count(), 1);
        QCOMPARE(item->text(), "Mint");
        QCOMPARE(MassEdit::state(&owner), MassEdit::State::Edited);

        item->setCheckState(Qt::Unchecked);
        QVERIFY2(item->isChecked(), "the row is locked again");
        list.setAllChecked(false, false);
        QVERIFY(!item->isChecked() && !item->rowWidget()->isChecked());
        QCOMPARE(changed.count(), 1);

        control = true;
        QTest::mouseClick(item->rowWidget(), Qt::LeftButton);
        QCOMPARE(MassEdit::state(&owner), MassEdit::State::Unchanged);
    }

    void checkRowsAreHighEnoughForTheirText_data()
    {
        QTest::addColumn<double>("scale");
        QTest::addColumn<bool>("newItem");
        QTest::newRow("normal text") << 1.0 << false;
        QTest::newRow("big text of a listed item") << 2.0 << false;
        QTest::newRow("big text of a new item") << 2.0 << true;
    }
    void checkRowsAreHighEnoughForTheirText()
    {
        QFETCH(double, scale);
        QFETCH(bool, newItem);
        m_settings.textScale = scale;
        CheckBoxCEListWidget list(&m_settings, nullptr, "");
        QFont font = list.font();
        if (scale > 1) {
            font = awesomeFont();
            font.setPointSizeF(9 * scale); // the glyph font at its point size x s x 0.75
        }
        for (const char* text : {"Mint", "Used"})
            list.addCheckboxItem(new CheckboxListWidgetItem(text), newItem);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));

        const QRect first = list.visualItemRect(list.item(0));
        QVERIFY2(first.height() >= QFontMetrics(font).height(), qPrintable(QString::number(first.height())));
        QCOMPARE(list.visualItemRect(list.item(1)).top(), first.bottom() + 1);
        QVERIFY(!list.horizontalScrollBar()->isVisible());
        m_settings.textScale = 1;
    }

    // Rows beyond the first get their widgets as they come into view, and tell their list of a change themselves.
    void aLongCheckListWorksInEveryRow()
    {
        constexpr int kRows = 3 * CheckBoxCEListWidget::kRowsMadeAtOnce;
        CheckBoxCEListWidget list(&m_settings, nullptr, "");
        for (int row = 0; row < kRows; ++row)
            list.addCheckboxItem(new CheckboxListWidgetItem(QString("Tag %1").arg(row)), false);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        const QSignalSpy changed(&list, &CheckBoxCEListWidget::valuesCustomChanged);

        CheckboxListWidgetItem* last = list.checkboxItem(kRows - 1);
        QVERIFY(!last->rowWidget());
        list.scrollToBottom();
        QVERIFY(last->rowWidget());
        QCOMPARE(list.visualItemRect(last).height(), list.visualItemRect(list.item(0)).height());
        QTest::mouseClick(last->rowWidget(), Qt::LeftButton);
        QVERIFY(last->isChecked() && last->rowWidget()->isChecked());

        CheckboxListWidgetItem* hidden = list.checkboxItem(kRows / 2);
        QVERIFY(!hidden->rowWidget());
        hidden->setChecked(true);
        QCOMPARE(hidden->text(), QString("Tag %1").arg(kRows / 2));
        QCOMPARE(changed.count(), 2);
    }

    void listenerMayRefillTheCheckList()
    {
        CheckBoxCEListWidget list(&m_settings, nullptr, "");
        list.addCheckboxItem(new CheckboxListWidgetItem("Mint"), false);
        connect(&list, &CheckBoxCEListWidget::valuesCustomChanged, &list, &QListWidget::clear);
        emit list.itemClicked(list.item(0));
        QCOMPARE(list.count(), 0);
        QVERIFY(list.isEnabled());
    }

    void treeItemIsLockedButForSetChecked()
    {
        AweasomeTreeWidget tree(&m_settings, "");
        auto* field = new CheckboxTreeWidgetItem(&tree, QStringList{"Colour"});
        field->setFlags(field->flags() | Qt::ItemIsAutoTristate);
        auto* value = new CheckboxTreeWidgetItem(field, QStringList{"Red"});
        value->setCheckState(0, Qt::Checked);
        QCOMPARE(value->checkState(0), Qt::Unchecked);

        tree.itemClickedSlot(value, 0);
        QVERIFY(value->isChecked() && value->isCheckLocked());
        QCOMPARE(field->checkState(0), Qt::Checked);
        field->setChecked(false);
        QCOMPARE(value->checkState(0), Qt::Unchecked);
    }

    void clearedTristateRowIsRedrawn()
    {
        // As the tag filter builds it: the field row is given "unchecked", its value rows are ticked on their own.
        AweasomeTreeWidget tree(&m_settings, "");
        auto* field = new CheckboxTreeWidgetItem(&tree, QStringList{"Themes"});
        field->setFlags(field->flags() | Qt::ItemIsAutoTristate);
        field->setChecked(false);
        auto* sea = new CheckboxTreeWidgetItem(field, QStringList{"Sea"});
        sea->setChecked(true);
        (new CheckboxTreeWidgetItem(field, QStringList{"Birds"}))->setChecked(false);
        QCOMPARE(field->checkState(0), Qt::PartiallyChecked);

        QSignalSpy changes(tree.model(), &QAbstractItemModel::dataChanged);
        field->setChecked(false);
        QCOMPARE(sea->checkState(0), Qt::Unchecked);
        const QModelIndex row = tree.model()->index(0, 0);
        QVERIFY(std::any_of(changes.begin(), changes.end(), [&](const QList<QVariant>& change) {
            return QItemSelectionRange(change[0].toModelIndex(), change[1].toModelIndex()).contains(row);
        }));
    }

    void keysThatMoveInATreeEndInOneClick_data()
    {
        QTest::addColumn<int>("startRow");
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QString>("expected");
        QTest::newRow("three Downs click only the last row")
            << 0 << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Down} << "d";
        QTest::newRow("Down at the end clicks the row again") << 3 << QList<int>{Qt::Key_Down} << "d";
        QTest::newRow("End clicks the last row") << 0 << QList<int>{Qt::Key_End} << "d";
        QTest::newRow("Home clicks the first row") << 2 << QList<int>{Qt::Key_Home} << "a";
        QTest::newRow("a typed letter clicks the row it finds") << 0 << QList<int>{Qt::Key_C} << "c";
    }

    void keysThatMoveInATreeEndInOneClick()
    {
        QFETCH(int, startRow);
        QFETCH(QList<int>, keys);
        CTreeWidget tree(&m_settings, "");
        for (const char* name : {"a", "b", "c", "d"})
            tree.addItem(new QTreeWidgetItem(QStringList{name}));
        tree.setCurrentItem(tree.topLevelItem(startRow));
        QStringList clicked;
        connect(&tree, &QTreeWidget::itemClicked, this, [&](QTreeWidgetItem* item) { clicked << item->text(0); });

        for (const int key : keys) {
            const bool letter = key >= Qt::Key_A && key <= Qt::Key_Z;
            QKeyEvent press(QEvent::KeyPress, key, {}, letter ? QString(QChar(key)).toLower() : QString());
            tree.keyPressEvent(&press);
        }
        QVERIFY(clicked.isEmpty());
        QFETCH(QString, expected);
        QTRY_COMPARE(clicked, QStringList{expected});
    }

    void cardHasItsPictureAndAFadingShadow()
    {
        QListWidget list;
        QImage picture(10, 30, QImage::Format_RGB32);
        picture.fill(Qt::red);
        (new QListWidgetItem(&list))->setData(MaterializeItemDelegate::PictureRole, picture);
        QStyleOptionViewItem option;
        option.rect = QRect(30, 30, 242, 65);
        QImage canvas(300, 130, QImage::Format_ARGB32);
        canvas.fill(Qt::transparent);

        QPainter painter(&canvas);
        MaterializeItemDelegate().paint(&painter, option, list.model()->index(0, 0));
        painter.end();

        QCOMPARE(canvas.pixelColor(212, 35), QColor(Qt::red));
        QCOMPARE(canvas.pixelColor(266, 89), QColor(Qt::red));
        QVERIFY(canvas.pixelColor(267, 90) != QColor(Qt::red));
        const auto alphaBelow = [&](int distance) { return canvas.pixelColor(150, 95 + distance).alpha(); };
        QVERIFY(alphaBelow(1) > alphaBelow(12) && alphaBelow(12) > alphaBelow(22));
        QCOMPARE(alphaBelow(MaterializeItemDelegate::kReach), 0);
    }

    // Each tick covers half of the way that is left, rounded up, so that the last one lands exactly.
    void glideHalvesTheRemainingWay_data()
    {
        QTest::addColumn<QPoint>("target");
        QTest::addColumn<QList<QPoint>>("steps");
        QTest::newRow("already there") << QPoint(0, 0) << QList<QPoint>{};
        QTest::newRow("one pixel in one tick") << QPoint(1, 0) << QList<QPoint>{{1, 0}};
        QTest::newRow("ten pixels in four ticks") << QPoint(0, 10) << QList<QPoint>{{0, 5}, {0, 3}, {0, 1}, {0, 1}};
        QTest::newRow("backwards as forwards") << QPoint(-10, 10) << QList<QPoint>{{-5, 5}, {-3, 3}, {-1, 1}, {-1, 1}};
    }
    void glideHalvesTheRemainingWay()
    {
        QFETCH(QPoint, target);
        QWidget parent;
        QWidget tile(&parent);
        Glide glide(&tile);
        glide.glideTo(target);

        QList<QPoint> steps;
        for (int tick = 0; tick < 6; ++tick) {
            const QPoint before = tile.pos();
            QTimerEvent event(0);
            QCoreApplication::sendEvent(&glide, &event);
            if (tile.pos() != before)
                steps.append(tile.pos() - before);
        }
        QTEST(steps, "steps");
        QCOMPARE(tile.pos(), target);
    }

private:
    TestSettings m_settings;
};

KZ_TEST_MAIN(ItemViewsTest)
#include "ItemViewsTest.moc"

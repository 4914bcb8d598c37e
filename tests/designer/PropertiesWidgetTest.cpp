#include "designer/window/PropertiesWidget.h"
#include "support/TestMain.h"
#include "support/Wheel.h"
#include "support/database/TestCollection.h"
#include "widgets/Styling.h"
#include "widgets/WheelRule.h"
#include "widgets/aweasome/AweasomeComboBox.h"
#include "widgets/aweasome/AweasomeItemViews.h"

#include <QScrollBar>
#include <QSignalSpy>

class PropertiesWidgetTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { installWheelRule(*qApp); } // as the program does

    // The grid is taller than its pane: the wheel scrolls it, over a list as anywhere else.
    void aWheelOverAListScrollsTheGridAndChangesNoProperty()
    {
        TestCollection collection;
        CPropertiesWidget grid(&collection.data, &collection.settings, nullptr);
        QVector<CPWItem> rows;
        for (int row = 0; row < 30; ++row) {
            CPWItem item(QString("Row %1").arg(row), row == 0 ? CPWItem::Text : CPWItem::List);
            item.values = QStringList{"None", "Solid"};
            rows.append(item);
        }
        grid.setItems(rows);
        grid.resize(300, 200);
        grid.show();
        QVERIFY(QTest::qWaitForWindowActive(&grid));
        grid.table->setFocus();
        const QSignalSpy changes(&grid, &CPropertiesWidget::dataChanged);

        auto* list = qobject_cast<AweasomeComboBox*>(grid.table->cellWidget(1, 1));
        QVERIFY(list);
        turnWheel(list, -1);
        QCOMPARE(list->currentIndex(), 0);
        QVERIFY(grid.table->verticalScrollBar()->value() > 0);
        QCOMPARE(changes.count(), 0);
        QCOMPARE(grid.items().at(1).index, 0);
    }

    // In a window grown with the text, the rows and the editors that each item brings grow alike.
    void theRowsGrowWithTheirWindow()
    {
        TestCollection collection;
        QVector<CPWItem> rows{CPWItem("Border", CPWItem::List)};
        rows[0].values = QStringList{"None", "Solid"};
        const auto measure = [&](double scale) {
            QWidget window;
            setOwnTextScale(&window, scale);
            auto* grid = new CPropertiesWidget(&collection.data, &collection.settings, &window);
            grid->setItems(rows);
            window.show();
            QWidget* list = grid->table->cellWidget(0, 1);
            list->ensurePolished();
            return std::pair(grid->table->rowHeight(0), QFontInfo(list->font()).pixelSize());
        };
        const auto [plainHeight, plainFont] = measure(1.0);
        const auto [height, font] = measure(2.0);
        QCOMPARE(height, plainHeight * 2);
        QVERIFY(qAbs(font - plainFont * 2) <= 1);
    }
};

KZ_TEST_MAIN(PropertiesWidgetTest)
#include "PropertiesWidgetTest.moc"

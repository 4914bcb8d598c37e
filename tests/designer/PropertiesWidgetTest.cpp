#include "designer/window/PropertiesWidget.h"
#include "support/TestMain.h"
#include "support/Wheel.h"
#include "support/database/TestCollection.h"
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
};

KZ_TEST_MAIN(PropertiesWidgetTest)
#include "PropertiesWidgetTest.moc"

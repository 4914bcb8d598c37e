#include "database/layouts/PreviewSettings.h"
#include "support/TestMain.h"
#include "support/database/TestCollection.h"
#include "support/dialogs/BoxAnswers.h"
#include "views/layouts/LayoutManagerDlg.h"
#include "widgets/FieldTiles.h"
#include "widgets/aweasome/AweasomeCheckBox.h"
#include "widgets/aweasome/AweasomeComboBox.h"
#include "widgets/aweasome/AweasomeItemViews.h"

#include <QProcess>
#include <QSignalSpy>
#include <QTest>

namespace {

// One layout: Title, Notes and Images in the centre, and an entry for a field that is gone.
struct Fixture : TestCollection {
    Fixture()
    {
        layoutType layout;
        layout.name = layoutType::kDefaultName;
        for (const char* key : {"title", "gone", "notes", "images"}) {
            layout.fields.append(layoutFieldType());
            layout.fields.last().key = key;
        }
        layout.fields.first().auxValue = 7;
        layout.fields.first().valueColor = Qt::red;
        data.layoutList = {layout};
    }

    CLayoutManagerDlg& open()
    {
        window = std::make_unique<CLayoutManagerDlgWin>(&data, &settings, nullptr);
        QObject::connect(window->mainWidget, &CLayoutManagerDlg::previewData,
                         [this](const layoutType* layout) { previewed = *layout; });
        window->show();
        if (!QTest::qWaitForWindowActive(window.get()))
            qFatal("The layout manager did not appear");
        return *window->mainWidget;
    }

    // As "key@zone".
    QStringList previewedPlaces() const
    {
        QStringList places;
        for (const layoutFieldType& entry : previewed.fields)
            places.append(entry.key + '@' + QString::number(entry.zone));
        return places;
    }

    layoutType previewed;
    std::unique_ptr<CLayoutManagerDlgWin> window;
};

// A drag runs on the window system's pointer, which QTest's events do not move.
void movePointer(const QStringList& commands)
{
    QProcess xdotool;
    xdotool.start("xdotool", commands);
    QTRY_COMPARE(xdotool.state(), QProcess::NotRunning);
}

QStringList moveTo(const QPoint& point)
{
    return {"mousemove", QString::number(point.x()), QString::number(point.y())};
}

} // namespace

class LayoutManagerTest : public QObject
{
    Q_OBJECT

private slots:
    void tileIsDragged_data()
    {
        QTest::addColumn<QPoint>("target"); // in the dialog
        QTest::addColumn<QStringList>("places");
        QTest::newRow("to another zone") << QPoint(100, 100) << QStringList{"notes@0", "images@0", "title@4"};
        QTest::newRow("within its zone") << QPoint(300, 202) << QStringList{"notes@0", "title@0", "images@0"};
        QTest::newRow("outside the zones") << QPoint(400, 480) << QStringList{"title@0", "notes@0", "images@0"};
    }

    void tileIsDragged()
    {
        QFETCH(QPoint, target);
        QFETCH(QStringList, places);
        Fixture coins;
        CLayoutManagerDlg& manager = coins.open();
        const FieldTileColumn* centre = manager.zones[ZONE_CENTER];
        const QPointer<FieldTile> tile = centre->tiles().first();
        const QPoint start = tile->mapToGlobal(tile->rect().center());
        const QPoint end = manager.mapToGlobal(target);

        // The drag has its own event loop, so a timer carries on once the tile is lifted.
        QTimer hand;
        connect(&hand, &QTimer::timeout, this, [&] {
            if (!tile->isHidden())
                return;
            hand.stop();
            movePointer(moveTo(end + QPoint(2, 0)));
            movePointer(moveTo(end));
            QProcess::startDetached("xdotool", {"mouseup", "1"});
        });
        hand.start(10);
        QSignalSpy dropped(centre, &FieldTileColumn::signalDroped);
        QProcess::startDetached("xdotool", moveTo(start) << "mousedown"
                                                         << "1" << moveTo(start + QPoint(30, 0)));
        QTRY_COMPARE_WITH_TIMEOUT(dropped.size(), 1, 30000);

        QCOMPARE(coins.previewedPlaces(), places);
        const layoutFieldType title = coins.previewed.fields.at(places.indexOf(QRegularExpression("title.*")));
        QCOMPARE(title.auxValue, 7);
        QCOMPARE(title.valueColor, QColor(Qt::red));
    }

    void controlsChangeOnlyTheSelectedTile()
    {
        Fixture coins;
        CLayoutManagerDlg& manager = coins.open();
        const QList<FieldTile*> tiles = manager.zones[ZONE_CENTER]->tiles();
        QVERIFY(!manager.alignmentCombo->isEnabled());

        QTest::mouseClick(tiles[0], Qt::LeftButton);
        QVERIFY(!manager.imageNameCombo->isEnabled());
        manager.alignmentCombo->setCurrentText("Right");
        QTest::keyClick(manager.valueControls.hidden, Qt::Key_Space);
        QTest::mouseClick(tiles[2], Qt::LeftButton);
        manager.imageNameCombo->setCurrentText("Top");
        clickButton(&manager, "Ok");

        QList<layoutType> stored;
        QVERIFY(CDataFile::parseLayoutString(&coins.data, &stored));
        const QList<layoutFieldType> entries = stored.first().fields;
        QCOMPARE(entries.size(), 3);
        QVERIFY(entries[0].alignment == "right" && entries[0].titleVisible && !entries[0].valueVisible);
        QVERIFY(entries[2].alignment == "none" && entries[2].valueVisible && entries[2].imageNamePos == "top");
    }

    void cancelLeavesTheDatabaseAsItWas()
    {
        Fixture coins;
        const QStringList before = coins.doc.layoutStrings;
        CLayoutManagerDlg& manager = coins.open();
        clickButton(&manager, "Hide Empty Fields");
        QVERIFY(coins.data.hideEmptyFields);
        clickButton(&manager, "Cancel");
        coins.window.reset();
        QVERIFY(!coins.data.hideEmptyFields);
        QCOMPARE(coins.doc.layoutStrings, before);
    }

    void layoutsAreAddedAndDeleted()
    {
        Fixture coins;
        for (const char* name : {"Big", "Bigger one"})
            setItemPreviewSetting(coins.doc.dbSettings, name, "default", "left", false, true, {}, "40%");
        CLayoutManagerDlg& manager = coins.open();
        DialogDriver driver;
        driver.expect(fillBox({"Big"}));
        driver.expect(fillBox({"  "})).expect(answerBox("Ok", "Wrong name!"));
        driver.expect(fillBox({"Big[,]One"})).expect(answerBox("Ok", "Wrong name!"));
        driver.expect(fillBox({"My Default"})).expect(answerBox("Ok", "are forbidden!"));
        driver.expect(fillBox({" Bigger   one "}));
        driver.expect(fillBox({"BIG"})).expect(answerBox("Ok", "Name is occupied!"));
        driver.expect([](QWidget* box) { box->close(); });
        for (int attempt = 0; attempt < 3; ++attempt)
            clickButton(&manager, "New");
        QCOMPARE(manager.layoutList->count(), 3);

        manager.layoutList->setCurrentRow(1);
        clickButton(&manager, "Delete");
        QCOMPARE(coins.previewed.name, "Bigger one");
        clickButton(&manager, "Ok");
        QCOMPARE(coins.doc.currentLayout, 1u);
        QVERIFY(getItemPreviewSetting(coins.doc.dbSettings, "Big", "default", "left").isEmpty());
        QVERIFY(!getItemPreviewSetting(coins.doc.dbSettings, "Bigger one", "default", "left").isEmpty());
    }

    void databaseWithoutLayoutsIsSafe()
    {
        Fixture coins;
        coins.data.layoutList.clear();
        CLayoutManagerDlg& manager = coins.open();
        clickButton(&manager, "Hide Empty Fields");
        manager.slotDelSetting();
        clickButton(&manager, "Ok");
        QVERIFY(coins.previewed.name.isEmpty());
        QCOMPARE(coins.doc.currentLayout, 0u);
    }
};

KZ_TEST_MAIN(LayoutManagerTest)
#include "LayoutManagerTest.moc"

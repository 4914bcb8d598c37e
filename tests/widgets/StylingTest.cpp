#include "widgets/Styling.h"
#include "support/TestMain.h"

#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QWindow>

#include <algorithm>

class StylingTest : public QObject
{
    Q_OBJECT

private slots:
    // Big, then Big again, then Normal: each from the plain sheet, whoever scales it and whatever its owner adds.
    void aStyleSheetScaledTwiceGrowsOnceAndGoesBackToNormal()
    {
        QWidget window;
        auto* label = new QLabel(&window);
        const QString plain = "QLabel { font-size: 10pt; } QLabel:hover { font-size: 12px; }";
        label->setStyleSheet(plain);

        scaleStyleSheetFonts(&window, 2.0);
        const QString big = "QLabel { font-size: 20pt; } QLabel:hover { font-size: 24px; }";
        QCOMPARE(label->styleSheet(), big);
        scaleStyleSheetFonts(&window, 2.0);
        QCOMPARE(label->styleSheet(), big);
        scaleStyleSheetFonts(label, 2.0);
        QCOMPARE(label->styleSheet(), big);
        scaleStyleSheetFonts(&window, 1.0);
        QCOMPARE(label->styleSheet(), plain);

        // A rule that the owner adds to the scaled sheet is at the plain size, and grows with the rest.
        scaleStyleSheetFonts(&window, 2.0);
        appendStyleSheet(label, " QLabel:disabled { font-size: 9pt; }");
        scaleStyleSheetFonts(&window, 1.5);
        QCOMPARE(label->styleSheet(),
                 "QLabel { font-size: 15pt; } QLabel:hover { font-size: 18px; } QLabel:disabled { font-size: 14pt; }");
        // A sheet that the owner sets anew is its new plain one.
        label->setStyleSheet("QLabel { font-size: 8pt; }");
        scaleStyleSheetFonts(&window, 1.5);
        QCOMPARE(label->styleSheet(), "QLabel { font-size: 12pt; }");
        scaleStyleSheetFonts(&window, 1.0);
        QCOMPARE(label->styleSheet(), "QLabel { font-size: 8pt; }");
    }

    // The rows of a tree hold a line of text, and are as much higher as the text is larger; other heights keep theirs.
    void aTreesRowsGrowWithItsText()
    {
        QWidget window;
        auto* tree = new QWidget(&window);
        const QString plain =
            "QTreeWidget { font-size: 12px; } QTreeWidget::item { height: 22px; /*TREE_ITEM_HEIGHT_22PX*/ } "
            "QHeaderView::section { min-height: 25px; height: 30px; }";
        tree->setStyleSheet(plain);
        scaleStyleSheetFonts(&window, 2.0);
        QCOMPARE(tree->styleSheet(),
                 "QTreeWidget { font-size: 24px; } QTreeWidget::item { height: 44px; /*TREE_ITEM_HEIGHT_22PX*/ } "
                 "QHeaderView::section { min-height: 25px; height: 30px; }");
        scaleStyleSheetFonts(&window, 1.0);
        QCOMPARE(tree->styleSheet(), plain);
    }

    // A window built before it is placed, as the entry dialog is, is measured on the screen of the window it opens
    // over; once placed, on its own. Its test is run on a display of two X screens of different sizes, which shows the
    // choice.
    void aWindowIsMeasuredOnTheScreenItOpensOn()
    {
        const QList<QScreen*> screens = QGuiApplication::screens();
        QScreen* other = screens.last();
        QWidget owner;
        owner.resize(400, 300);
        owner.winId(); // makes its native window
        owner.windowHandle()->setScreen(other);
        owner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&owner));
        QCOMPARE(owner.screen(), other);

        QDialog dialog(&owner);
        auto* content = new QWidget(&dialog);
        QCOMPARE(screenOf(content), other);
        QCOMPARE(roomOnScreen(content), other->geometry().size() - QSize(100, 100));

        // Placed by hand, it is measured where it is.
        QScreen* first = screens.first();
        dialog.move(first->geometry().topLeft() + QPoint(10, 10));
        QCOMPARE(screenOf(content), first);
        if (screens.size() < 2) {
            QVERIFY2(qEnvironmentVariableIsEmpty("KZ_SECOND_SCREEN"), "the second screen asked for is missing");
            QSKIP("One screen: the owner's and the window's are the same");
        }
        QCOMPARE(roomOnScreen(content), first->geometry().size() - QSize(100, 100));
    }
};

KZ_TEST_MAIN(StylingTest)
#include "StylingTest.moc"

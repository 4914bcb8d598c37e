#include "widgets/Styling.h"
#include "support/TestMain.h"

#include <QLabel>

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
};

KZ_TEST_MAIN(StylingTest)
#include "StylingTest.moc"

#include "settings/FieldStyle.h"
#include "settings/Geometry.h"
#include "support/TestMain.h"
#include "support/settings/TestSettings.h"

#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

namespace {

constexpr int kBlue = 1;
constexpr QColor kBlueBase(200, 220, 255);

QColor backgroundOf(QWidget& widget)
{
    widget.resize(80, 24);
    return widget.grab().toImage().pixelColor(60, 12);
}

} // namespace

class StyleTest : public QObject
{
    Q_OBJECT

private slots:
    void tintsStyleTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("tinted");
        QTest::newRow("greys") << "#AAAAAA #888888;#C0C0C0"
                               << "#98a5bd #6e81a2;#b3bdce";
        QTest::newRow("a colour counts by its mean") << "a: #6086C5; b: gray"
                                                     << "a: #7688a7; b: gray";
        QTest::newRow("white and black stay") << "#FFFFFF#000000"
                                              << "#ffffff#000000";
        QTest::newRow("no colour after the sign") << "#button { }"
                                                  << "#000000 { }";
        QTest::newRow("text ends early") << "a #z"
                                         << "a #000000";
    }

    void tintsStyleTexts()
    {
        QFETCH(QString, text);
        QTEST(CAppStyle::tintStyleSheet(text, kBlueBase), "tinted");
    }

    void onlyTintedSchemesChangeAColour()
    {
        CAppStyle style("/nowhere/");
        const QColor translucent(160, 170, 180, 50);
        QCOMPARE(style.tintColor(translucent), translucent);
        QCOMPARE(style.tintHexColor("AAAAAA", 50), QColor(85, 85, 85));

        style.selectScheme(kBlue);
        QCOMPARE(style.tintColor(translucent), QColor(152, 165, 189));
        QVERIFY(style.styleSheetOf(StyleKind::Edit).contains("#7688a7"));
        QVERIFY(style.styleSheetOf(StyleKind::OkButton).contains("#c0f731"));

        for (const int outside : {-1, 7}) {
            style.selectScheme(6);
            style.selectScheme(outside);
            QCOMPARE(style.currentScheme, 0);
            QCOMPARE(style.schemeColor, Qt::white);
        }
    }

    // Qt drops a sheet from its first mistake on, so the button rule at the end shows that all of it was understood.
    void everyKindEndsInTheButtonColourOfTheScheme()
    {
        CAppStyle style("/a \"quoted\" folder #1/");
        for (const auto& [scheme, color] : {std::pair{0, QColor(170, 170, 170)}, {kBlue, QColor(152, 165, 189)}}) {
            style.selectScheme(scheme);
            QVERIFY(style.styleSheetOf(StyleKind::ComboBox).contains("folder #1/images/darrow.png"));
            for (int kind = -1; kind <= 31; ++kind) {
                QPushButton button;
                button.setStyleSheet("background: red; border: none;");
                style.applyWidgetStyle(&button, StyleKind(kind));
                QCOMPARE(backgroundOf(button), StyleKind(kind) == StyleKind::Unchanged ? Qt::red : color);
            }
        }
    }

    void anEditorIsGreyUntilMassEditChangesIt()
    {
        const CAppStyle style("/nowhere/");
        for (const auto& [state, color] : {std::pair{"true", "#c0c0c0"}, {"true|edited", "#ffffff"}}) {
            QLineEdit edit;
            edit.setProperty("isMassEdit", state);
            style.applyWidgetStyle(&edit, StyleKind::Edit);
            QCOMPARE(backgroundOf(edit).name(), color);
        }
    }

    void anEmptyCheckBoxIsVisible()
    {
        QWidget dialog;
        dialog.setFixedSize(40, 30);
        QCheckBox box(&dialog);
        const CAppStyle style("/nowhere/");
        style.applyWidgetStyle(&dialog, StyleKind::Dialog);
        style.applyWidgetStyle(&box, StyleKind::CheckBox);

        const QImage shown = dialog.grab().toImage();
        box.hide();
        QVERIFY(shown != dialog.grab().toImage());
    }

    // Dialogs colour all their text black, which would leave a disabled caption as it was.
    void aDisabledCheckBoxLooksDisabled()
    {
        QWidget panel;
        panel.setFixedSize(120, 30);
        QCheckBox box("Page Numbers", &panel);
        box.resize(panel.size());
        const CAppStyle style("/nowhere/");
        style.applyWidgetStyle(&panel, StyleKind::SmallDialog);
        style.applyWidgetStyle(&box, StyleKind::CheckBox);

        const auto darkestOfCaption = [&box] {
            const QImage shown = box.grab().toImage();
            int darkest = 255;
            for (int y = 0; y < shown.height(); ++y)
                for (int x = shown.width() / 4; x < shown.width(); ++x)
                    darkest = qMin(darkest, shown.pixelColor(x, y).lightness());
            return darkest;
        };
        QVERIFY(darkestOfCaption() < 60);
        box.setEnabled(false);
        QVERIFY(darkestOfCaption() > 90);
    }

    void markersTakeTheTextScale()
    {
        const QString sheet = scaleStyleSheet(CAppStyle("/nowhere/").styleSheetOf(StyleKind::Tree), 1.5);
        QVERIFY(sheet.contains("font-size: 18px;"));
        QVERIFY(sheet.contains("height: 33px;"));
    }

    void theDeskColoursAreTheOutermostCornerPixels()
    {
        const QTemporaryDir data;
        QVERIFY(QDir().mkdir(data.filePath("images")));
        QImage corner(3, 2, QImage::Format_RGB32);
        corner.fill(Qt::black);
        corner.setPixelColor(2, 0, Qt::green);
        corner.setPixelColor(0, 1, Qt::blue);
        for (const QString name : {"lt", "rt", "lb"})
            QVERIFY(corner.save(data.filePath("images/repage-" + name + ".png")));

        const CAppStyle style(data.path() + '/');
        QCOMPARE(style.pageFrameColors, (std::array<QColor, 4>{Qt::black, Qt::green, Qt::blue, QColor()}));
        QCOMPARE(style.statisticPixmaps.size(), 15);
    }

    void aPanelHasAGripWhenFlatOrAskedFor()
    {
        const CAppStyle style("/nowhere/");
        QWidget panel;
        panel.resize(40, 30);
        style.applyWidgetStyle(&panel, StyleKind::Dialog);
        panel.ensurePolished();

        for (const auto& [styled, withGrip] : {std::pair{true, false}, {true, true}, {false, false}}) {
            QImage image(panel.size(), QImage::Format_RGB32);
            image.fill(Qt::red);
            QPainter painter(&image);
            style.paintPanel(&painter, &panel, styled, withGrip);
            QCOMPARE(image.pixelColor(5, 5).name(), styled ? "#ffffff" : "#808080");
            QCOMPARE(image.pixel(34, 24) != image.pixel(5, 5), withGrip || !styled);
        }
    }

    void fieldFontsReachCaptionAndEditor()
    {
        QFont font("Courier New", 10, QFont::Bold, true);
        font.setUnderline(true);
        QWidget title;
        QWidget editor;
        editor.setStyleSheet("A { /*STYLE_MOD*/ } B { /*STYLE_MOD*/ }");

        applyTitleEditFonts(&title, &editor, {{"Title/Font", font.toString()}, {"Title/Color", "red"}}, 1.5);
        QCOMPARE(title.styleSheet(), "color:#ff0000; font-size:15px; font-family:Courier New; font-weight: bold;"
                                     " font-style: italic; text-decoration: underline;");
        QCOMPARE(editor.styleSheet(),
                 QString("A { %1 } B { %1 }").arg("color:#000000; font-size:18px; font-family:Arial;"));
    }

    void aFontNameCannotAddRules()
    {
        QCOMPARE(fontToStyleSheet(QFont("x;} *{image:url(y)", 9), Qt::black, 1, false),
                 "color:#000000; font-size:9px; font-family:x imageurly;");
    }

    void alignmentWordsAreExact()
    {
        const QMap<QString, QString> properties{{"Title/Align", "center"}, {"Edit/Align", "Left"}};
        QCOMPARE(alignmentFromSettings(properties, true), Qt::AlignHCenter);
        QCOMPARE(alignmentFromSettings(properties, false), Qt::Alignment());
    }

    void windowsAreKeptOnTheScreen()
    {
        QWidget window;
        const QRect area = window.screen()->availableGeometry();
        const auto placed = [&window](const QRect& geometry) {
            window.setGeometry(geometry);
            keepWidgetOnScreen(&window);
            return window.pos();
        };
        QCOMPARE(placed({50, 60, 400, 100}), QPoint(50, 60));
        QCOMPARE(placed({area.right() - 10, -30, 400, 100}), QPoint(area.right() - 400, area.top()));
        QCOMPARE(placed({QPoint(50, 60), area.size() * 2}), area.topLeft());
    }

    void planeGeometry()
    {
        QCOMPARE(roundToDecimals(3.14159, 3), 3.142);
        QCOMPARE(roundToDecimals(1250, -2), 1300);
        QCOMPARE(roundToDecimals(-2.5, 0), -2);

        const QPointF centre(5, 5), below(5, 9), right(7, 5);
        QCOMPARE(angleAtPoint(centre, below, right), 90);
        QCOMPARE(angleAtPoint(centre, right, below), 270);
        QCOMPARE(angleAtPoint(centre, centre, right), 0);

        QPoint offset;
        QCOMPARE(calcFitScale(200, 100, 400, 401, &offset.rx(), &offset.ry()), 2);
        QCOMPARE(offset, QPoint(0, 100));
        QCOMPARE(calcFitScale(0, 0, 400, 400), 1);
    }
};

KZ_TEST_MAIN(StyleTest)
#include "StyleTest.moc"

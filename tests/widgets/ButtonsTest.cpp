#include "support/TestMain.h"
#include "support/settings/TestSettings.h"
#include "widgets/IconButtons.h"
#include "widgets/ScrollArea.h"
#include "widgets/aweasome/AweasomeBox.h"
#include "widgets/aweasome/AweasomeDoubleButtonVertical.h"
#include "widgets/aweasome/AweasomeFastSearch.h"

namespace {

constexpr int kSquareGlyph = 0xF0C8;

void send(QWidget* widget, QEvent::Type type)
{
    QEvent event(type);
    QApplication::sendEvent(widget, &event);
}

QColor colorAt(QWidget& widget, int x, int y)
{
    return widget.grab().toImage().pixelColor(x, y);
}

} // namespace

class ButtonsTest : public QObject
{
    Q_OBJECT

private slots:
    void paintsEachStateInItsColors_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<QColor>("glyph");
        QTest::addColumn<QColor>("background");
        const auto row = [](const char* state, const QColor& glyph, const QColor& background) {
            QTest::newRow(state) << state << glyph << background;
        };
        row("normal", Qt::blue, Qt::white);
        row("hovered", Qt::green, Qt::red);
        row("hovered, left", Qt::blue, Qt::white);
        row("hovered, down", Qt::green, QColor(200, 184, 184));
        row("hovered, disabled", Qt::gray, Qt::white);
        row("checked, hovered", Qt::cyan, Qt::yellow);
        row("checked, hovered, overriding", Qt::cyan, Qt::red);
        row("restyled", Qt::blue, Qt::white);
    }

    void paintsEachStateInItsColors()
    {
        QFETCH(QString, state);
        QWidget window;
        AweasomePushButton button(&window, kSquareGlyph, Qt::blue);
        button.resize(60, 60);
        button.setGlyphCentered(true);
        button.setHoverColors(Qt::green, Qt::green, Qt::red);
        button.setCheckedColors(Qt::yellow, Qt::cyan);
        button.setDisabledColor(Qt::gray);
        button.setHoverOverridesChecked(state.contains("overriding"));
        button.setChecked(state.contains("checked"));
        button.setEnabled(!state.contains("disabled"));
        button.setDown(state.contains("down"));
        if (state.contains("hovered"))
            button.enterEvent();
        if (state.contains("left"))
            button.leaveEvent();
        if (state.contains("restyled"))
            button.setStyleSheet("QToolButton { border: none; background-color: black; }");
        window.setAttribute(Qt::WA_DontShowOnScreen);
        window.show();

        QTEST(colorAt(button, 30, 30), "glyph");
        QTEST(colorAt(button, 3, 3), "background");
    }

    void hoveringNeitherGrowsTheStyleSheetNorLosesTheOwnersRules()
    {
        AweasomePushButton button(nullptr, kSquareGlyph, Qt::blue);
        button.setHoverBackgroundColor(Qt::red);
        button.addStyleSheet("QToolButton { margin: 3px; }");
        const int length = button.styleSheet().size();
        for (int i = 0; i < 5; ++i) {
            button.enterEvent();
            button.leaveEvent();
        }
        QCOMPARE(button.styleSheet().size(), length);
        QVERIFY(button.styleSheet().contains("margin: 3px"));
    }

    void noGlyphLeavesTheButtonBlank()
    {
        AweasomePushButton button(nullptr, kNoGlyph, Qt::black);
        button.resize(40, 40);
        const QImage image = button.grab().toImage();
        QImage blank = image;
        blank.fill(Qt::white);
        QCOMPARE(image, blank);
    }

    void iconSizeFollowsTheButtonWithinItsLimits()
    {
        AweasomePushButton button(nullptr, kSquareGlyph, Qt::black);
        button.resize(60, 40);
        button.setMaximumIconHeight(30);
        QCOMPARE(button.iconSize(), QSize(44, 40));
        button.resize(60, 40);
        QCOMPARE(button.iconSize(), QSize(34, 30));
        button.setMinimumIconHeight(35);
        QCOMPARE(button.iconSize(), QSize(39, 35));

        const AweasomePushButton copy(&button, nullptr);
        QCOMPARE(copy.size(), QSize(60, 40));
        QCOMPARE(copy.iconSize(), QSize(39, 35));
    }

    void widensToItsTextInTheFontThatTheWindowGivesIt()
    {
        QWidget window;
        AweasomePushButton button(&window, kSquareGlyph, Qt::black);
        button.resize(20, 40);
        button.setText("Authors Manager");
        const int plainWidth = button.width();
        QCOMPARE(plainWidth, button.fontMetrics().horizontalAdvance("Authors Manager") + 16);

        window.setStyleSheet("QWidget { font-size: 30px; }");
        button.ensurePolished();
        QVERIFY(button.width() > 2 * plainWidth);
    }

    void splitButtonSharesHeightHoverAndCheck()
    {
        QWidget page;
        auto* upper = new AweasomePushButton(nullptr, kSquareGlyph, Qt::black);
        auto* split = new AweasomeDoubleButtonVertical_PopupMenu(upper);
        AweasomePushButton* lower = split->secondButton();
        split->resizeParts(50, 60);
        QCOMPARE(upper->size(), QSize(50, 48));
        QCOMPARE(lower->size(), QSize(50, 12));
        split->setLowerShown(false);
        QCOMPARE(upper->height(), 60);
        QCOMPARE(lower->height(), 0);

        send(lower, QEvent::Enter);
        QVERIFY(upper->isHovered());
        send(lower, QEvent::Leave);
        QVERIFY(!upper->isHovered());
        upper->setChecked(true);
        QVERIFY(lower->isShownChecked());

        AweasomeButtonBox box(&page);
        box.setHoverColors(Qt::white, Qt::white, QColor(200, 200, 200));
        box.addSplitButton(split);
        QCOMPARE(lower->backgroundHoverColor().value(), 150);
        QCOMPARE(upper->glyphColor(), QColor(Qt::black)); // the box has none to give
    }

    // The ribbon's pages give every button the colours of their box; one that the box lacks must not turn black.
    void aBoxGivesOnlyTheColoursItHasToTheButtonsAddedAfterThem()
    {
        QWidget page;
        AweasomeButtonBox box(&page);
        auto* early = new AweasomePushButton(nullptr, kSquareGlyph, Qt::blue);
        box.addButton(early);
        box.setGlyphColor(Qt::darkGreen);
        auto* button = new AweasomePushButton(nullptr, kSquareGlyph, Qt::blue);
        button->resize(60, 60);
        button->setGlyphCentered(true);
        button->setTextColors(Qt::red, Qt::magenta);
        button->setHoverBackgroundColor(Qt::yellow);
        box.addButton(button);
        box.addButton(nullptr);

        QCOMPARE(early->glyphColor(), QColor(Qt::blue));
        QCOMPARE(button->glyphColor(), QColor(Qt::darkGreen));
        QCOMPARE(button->textColor(), QColor(Qt::red));
        QCOMPARE(button->textHoverColor(), QColor(Qt::magenta));
        QCOMPARE(button->backgroundHoverColor(), QColor(Qt::yellow));
        button->setEnabled(false);
        QCOMPARE(colorAt(*button, 30, 30), QColor(Qt::darkGreen)); // no disabled colour of its own either

        TestSettings settings;
        auto* search = new AweasomeFastSearch(&settings);
        const QColor hover = search->searchButton()->backgroundHoverColor();
        box.addSearchBox(search);
        QCOMPARE(search->searchButton()->backgroundHoverColor(), hover);
        box.setHoverColors(Qt::white, Qt::white, Qt::darkRed);
        auto* later = new AweasomeFastSearch(&settings);
        box.addSearchBox(later);
        QCOMPARE(later->searchButton()->backgroundHoverColor(), QColor(Qt::darkRed));
    }

    void roundButtonsShowTheirDiscAtRestOrUnderTheMouse()
    {
        const QColor disc(0xEC, 0xEC, 0xEC);
        QWidget window;
        window.setStyleSheet("background: white");
        const IconButtonHolder holder(new AweasomePushButton(new QWidget(&window), kNoGlyph, Qt::black));
        auto* single = new AweasomePushButton(&window, kNoGlyph, Qt::black);
        single->move(50, 0);
        styleIconButtonRow({holder}, 1.25);
        styleIconButtons({single}, 1.25);
        QCOMPARE(holder.container->size(), QSize(31, 31));

        QCOMPARE(colorAt(window, 15, 15), disc);
        QCOMPARE(colorAt(window, 65, 15), QColor(Qt::white));
        holder.button->enterEvent();
        single->enterEvent();
        QCOMPARE(colorAt(window, 15, 15), QColor(Qt::white));
        QCOMPARE(colorAt(window, 65, 15), disc);
    }

    void scrollAreaTurnsKeysIntoSignals()
    {
        TestSettings settings;
        ScrollArea area(&settings, {});
        QStringList heard;
        connect(&area, &ScrollArea::signalKeyPressed, this, [&] { heard << "arrow"; });
        connect(&area, &ScrollArea::enterPressedSignal, this, [&] { heard << "enter"; });
        connect(&area, &ScrollArea::deletePressedSignal, this, [&] { heard << "delete"; });
        connect(&area, &ScrollArea::keyPressEventSignal, this, [&] { heard << "key"; });

        for (const Qt::Key key : {Qt::Key_PageDown, Qt::Key_Left, Qt::Key_Return, Qt::Key_Enter})
            QTest::keyClick(&area, key);
        area.setEmitKeyPressEvents(true);
        QTest::keyClick(&area, Qt::Key_Delete);
        QCOMPARE(heard.join(' '), "arrow enter enter delete key");
    }
};

KZ_TEST_MAIN(ButtonsTest)
#include "ButtonsTest.moc"

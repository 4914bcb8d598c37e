#include "support/TestMain.h"
#include "support/Wheel.h"
#include "support/settings/TestSettings.h"
#include "widgets/FastEdit.h"
#include "widgets/PasswordLineEdit.h"
#include "widgets/PasteLineEdit.h"
#include "widgets/RatingWidget.h"
#include "widgets/WheelRule.h"
#include "widgets/aweasome/AweasomeCheckBox.h"
#include "widgets/aweasome/AweasomeComboBox.h"
#include "widgets/aweasome/AweasomeFastSearch.h"
#include "widgets/aweasome/AweasomePushButton.h"
#include "widgets/aweasome/AweasomeSpinBox.h"
#include "widgets/aweasome/AweasomeTimeEdit.h"

#include <QAbstractItemView>
#include <QClipboard>
#include <QDateEdit>
#include <QMessageBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QVBoxLayout>

namespace {

// A value control of each kind, and what it shows. Each starts in the middle of its range, so that the wheel can move
// it either way.
struct ValueControl {
    const char* name;
    QWidget* (*make)(CAppSettings* settings, QWidget* parent);
    QString (*value)(const QWidget* control);
    bool takesWheel; // with the focus
};

QWidget* makeCombo(CAppSettings* settings, QWidget* parent, bool editable)
{
    auto* combo = new AweasomeComboBox(false, {}, settings, parent);
    combo->addItems({"1 Franc", "1 Ounce", "1 Pound"});
    combo->setCurrentIndex(1);
    combo->setEditable(editable);
    return combo;
}

QString comboText(const QWidget* control)
{
    return static_cast<const QComboBox*>(control)->currentText();
}

QString spinText(const QWidget* control)
{
    return static_cast<const QAbstractSpinBox*>(control)->text();
}

const ValueControl kValueControls[] = {
    {"list", [](CAppSettings* s, QWidget* p) { return makeCombo(s, p, false); }, comboText, true},
    {"editable combo box", [](CAppSettings* s, QWidget* p) { return makeCombo(s, p, true); }, comboText, true},
    {"font combo box",
     [](CAppSettings* s, QWidget* p) -> QWidget* {
         auto* fonts = new AweasomeFontComboBox({}, s, p);
         fonts->setCurrentIndex(fonts->count() / 2);
         return fonts;
     },
     comboText, true},
    {"spin box",
     [](CAppSettings* s, QWidget* p) -> QWidget* {
         auto* spin = new AweasomeSpinBox({}, s, p);
         spin->setValue(50);
         return spin;
     },
     spinText, true},
    {"time editor",
     [](CAppSettings* s, QWidget* p) -> QWidget* {
         auto* time = new AweasomeTimeEdit({}, nullptr, s, p);
         time->setTime({12, 30});
         return time;
     },
     spinText, true},
    {"date editor", [](CAppSettings*, QWidget* p) -> QWidget* { return new QDateEdit(QDate(2000, 6, 15), p); },
     spinText, true},
    {"star rating",
     [](CAppSettings*, QWidget* p) -> QWidget* {
         auto* stars = new CRatingWidget(nullptr, p);
         stars->editable = true;
         stars->setFocusPolicy(Qt::StrongFocus);
         return stars;
     },
     [](const QWidget* control) { return QString::number(static_cast<const CRatingWidget*>(control)->rating()); },
     false},
};

} // namespace

class InputControlsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { installWheelRule(*qApp); } // as the program does

    void passwordTakesLettersAndDigitsOnly_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("warns");
        QTest::newRow("letters, digits, erasing") << "a, 7, z, Backspace"
                                                  << ""
                                                  << "a7" << false;
        QTest::newRow("hyphen") << "a, -"
                                << ""
                                << "a" << true;
        QTest::newRow("Return, which confirms the box") << "Return"
                                                        << ""
                                                        << "" << false;
        QTest::newRow("clean paste") << "Ctrl+V"
                                     << "Abc123"
                                     << "Abc123" << false;
        QTest::newRow("paste with a blank") << "Ctrl+V"
                                            << "Abc 123"
                                            << "" << true;
        QTest::newRow("paste beyond Latin-1") << "Ctrl+V" << QString(QChar(0x0141)) << "" << true;
        QTest::newRow("plain v pastes nothing") << "v"
                                                << "Abc 123"
                                                << "v" << false;
    }

    void passwordTakesLettersAndDigitsOnly()
    {
        QFETCH(QString, keys);
        QFETCH(QString, clipboard);
        QApplication::clipboard()->setText(clipboard);
        CPasswordLineEdit edit(&m_settings);

        QTest::keySequence(&edit, QKeySequence(keys));

        QTEST(edit.text(), "text");
        QTEST(edit.findChild<QMessageBox*>() != nullptr, "warns");
    }

    void passwordRefusesTextThatComesWithoutAKey()
    {
        CPasswordLineEdit edit(&m_settings);
        for (const char* text : {"ab", "c d", "é"}) {
            QInputMethodEvent event;
            event.setCommitString(text);
            QApplication::sendEvent(&edit, &event);
        }
        QCOMPARE(edit.text(), "ab");
    }

    void codeIsPastedOnFocus_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("pasted");
        QTest::newRow("too short") << 21 << true << false;
        QTest::newRow("shortest") << 22 << true << true;
        QTest::newRow("longest") << 64 << true << true;
        QTest::newRow("too long") << 65 << true << false;
        QTest::newRow("switched off") << 43 << false << false;
    }

    void codeIsPastedOnFocus()
    {
        QFETCH(int, length);
        QFETCH(bool, enabled);
        QFETCH(bool, pasted);
        QApplication::clipboard()->setText(QString(length, 'x'));
        PasteLineEdit edit;
        edit.setAutoPasteEnabled(enabled);
        const QSignalSpy announced(&edit, &PasteLineEdit::textPastedAutoSignal);

        QFocusEvent focus(QEvent::FocusIn);
        QApplication::sendEvent(&edit, &focus);

        QCOMPARE(edit.text().size(), pasted ? length : 0);
        QCOMPARE(announced.count(), pasted ? 1 : 0);
    }

    void checkBoxTogglesOncePerClickOnThePress()
    {
        AweasomeCheckBox box("Tick");
        const QSignalSpy clicked(&box, &QCheckBox::clicked);
        const QPoint indicator(6, box.height() / 2);
        QTest::mousePress(&box, Qt::LeftButton, {}, indicator);
        QVERIFY(box.isChecked());
        QTest::mouseRelease(&box, Qt::LeftButton, {}, indicator);
        QVERIFY(box.isChecked());
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(clicked.first().first(), true);

        box.setEmitsClicked(false);
        QTest::mouseClick(&box, Qt::LeftButton, {}, indicator);
        QVERIFY(!box.isChecked());
        QCOMPARE(clicked.count(), 1);
    }

    void comboPopupIsAsWideAsTheBoxAndOfLimitedHeight()
    {
        QWidget page;
        AweasomeComboBox combo(false, "", &m_settings, &page);
        combo.setGeometry(0, 0, 150, 22);
        for (int number = 0; number < 100; ++number)
            combo.addItem(QString::number(number));
        page.show();
        QVERIFY(QTest::qWaitForWindowActive(&page));

        QTest::mouseClick(&combo, Qt::LeftButton);
        const QWidget* popup = combo.view()->window();
        QTRY_VERIFY(popup->isVisible());
        QCOMPARE(popup->width(), 150);
        QVERIFY(popup->height() <= 190);
        QVERIFY(popup->y() >= combo.mapToGlobal(combo.rect().bottomLeft()).y());
    }

    void comboPopupWidensToItsLongestEntry()
    {
        QWidget page;
        AweasomeComboBox combo(false, "", &m_settings, &page);
        combo.setGeometry(0, 0, 60, 22);
        combo.addItems({"EAN 8", "Interleaved 2 of 5"});
        page.show();
        QVERIFY(QTest::qWaitForWindowActive(&page));

        QTest::mouseClick(&combo, Qt::LeftButton);
        const QWidget* popup = combo.view()->window();
        QTRY_VERIFY(popup->isVisible());
        QVERIFY(popup->width() > combo.view()->fontMetrics().horizontalAdvance("Interleaved 2 of 5"));
    }

    void quickSearchReportsTypingAndClearing()
    {
        AweasomeFastSearch search(&m_settings);
        search.setFixedSize(150, 61);
        search.show();
        QVERIFY(QTest::qWaitForWindowExposed(&search));
        auto* clear = search.findChildren<AweasomePushButton*>().last();
        const QSignalSpy searched(search.lineEdit, &QLineEdit::textEdited);
        QVERIFY(!clear->isVisible());

        QTest::keyClick(search.lineEdit, Qt::Key_A);
        QVERIFY(clear->isVisible());
        QTRY_VERIFY(search.lineEdit->geometry().contains(clear->geometry()));
        QTest::mouseClick(clear, Qt::LeftButton);

        QVERIFY(!clear->isVisible());
        QCOMPARE(search.lineEdit->text(), "");
        QCOMPARE(QList<QVariantList>(searched), (QList<QVariantList>{{"a"}, {""}}));
    }

    void quickSearchIsUnderlinedAndTakesANearbyClick()
    {
        QWidget window;
        QLineEdit other(&window);
        AweasomeFastSearch search(&m_settings, &window);
        search.setGeometry(0, 40, 150, 61);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        const QRect edit = search.lineEdit->geometry();
        const QImage picture = search.grab(edit).toImage();
        for (int y = 0; y < picture.height(); ++y) {
            if (picture.pixelColor(picture.width() / 2, y) == search.lineEdit->lineColor())
                QVERIFY(y >= picture.height() - 3);
        }
        QCOMPARE(picture.pixelColor(picture.width() / 2, picture.height() - 2), search.lineEdit->lineColor());

        other.setFocus();
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {},
                          search.mapToParent({edit.center().x(), edit.bottom() + 4}));
        QTRY_VERIFY(search.lineEdit->hasFocus());
    }

    void lockedLineEditFixesItsSizeUntilUnlocked()
    {
        AweasomeLineEdit edit;
        edit.setWidthLocked(true);
        edit.resize(120, 24);
        edit.resize(90, 24);
        QCOMPARE(edit.maximumSize(), QSize(90, QWIDGETSIZE_MAX));
        edit.setWidthLocked(false);
        QCOMPARE(edit.minimumWidth(), 0);
        QCOMPARE(edit.maximumWidth(), QWIDGETSIZE_MAX);
    }

    void fastEditKeepsItsSizeAndTheLeftEdge()
    {
        QWidget area;
        CFastEdit label(&area);
        area.show();
        label.setMinimumSize(200, 50);
        label.setFreeSize(false);
        label.setMinimumSize(10, 10);
        label.setMinimumWidth(10);
        label.resize(100, 80);
        QCOMPARE(label.size(), QSize(200, 80));
        label.setFreeSize(true);
        label.setMinimumWidth(10);
        label.resize(100, 80);
        QCOMPARE(label.size(), QSize(100, 80));

        label.move(30, 10);
        QCOMPARE(label.pos(), QPoint(0, 10));
        label.move(-20, 10);
        QCOMPARE(label.pos(), QPoint(-20, 10));
    }

    void wheelChangesOnlyTheFocusedValueAndElseScrolls_data()
    {
        QTest::addColumn<int>("kind");
        for (int kind = 0; kind < int(std::size(kValueControls)); ++kind)
            QTest::newRow(kValueControls[kind].name) << kind;
    }
    void wheelChangesOnlyTheFocusedValueAndElseScrolls()
    {
        QFETCH(int, kind);
        const ValueControl& kindOf = kValueControls[kind];
        QScrollArea area;
        auto* page = new QWidget;
        auto* rows = new QVBoxLayout(page);
        auto* before = new QLineEdit(page); // where the user has been typing
        rows->addWidget(before);
        QWidget* control = kindOf.make(&m_settings, page);
        control->setMinimumHeight(24);
        rows->addWidget(control);
        rows->addSpacing(2000);
        area.setWidget(page);
        area.resize(300, 200);
        area.show();
        QVERIFY(QTest::qWaitForWindowActive(&area));
        before->setFocus();
        const QString value = kindOf.value(control);

        turnWheel(control, -1);
        QCOMPARE(kindOf.value(control), value);
        QVERIFY(before->hasFocus());
        QVERIFY(area.verticalScrollBar()->value() > 0);

        area.verticalScrollBar()->setValue(0); // the control under the pointer again
        QTest::keyClick(before, Qt::Key_Tab);
        QVERIFY(control->hasFocus());
        turnWheel(control, -1);
        QCOMPARE(kindOf.value(control) != value, kindOf.takesWheel);
    }

    // Shift held in a control that the program gave the focus leaves it to the wheel rule; an arrow that it takes
    // chooses it.
    void onlyAKeyThatTheControlTakesChoosesIt_data() { wheelChangesOnlyTheFocusedValueAndElseScrolls_data(); }
    void onlyAKeyThatTheControlTakesChoosesIt()
    {
        QFETCH(int, kind);
        const ValueControl& kindOf = kValueControls[kind];
        QWidget window;
        QWidget* control = kindOf.make(&m_settings, &window);
        control->setGeometry(10, 10, 200, 24);
        window.resize(220, 44);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        control->setFocus();
        const QString value = kindOf.value(control);

        pressKey(&window, Qt::Key_Shift);
        turnWheel(control, -1);
        releaseKey(&window, Qt::Key_Shift, Qt::ShiftModifier);
        QCOMPARE(kindOf.value(control), value);

        typeKey(&window, Qt::Key_Up);
        const QString keyed = kindOf.value(control);
        turnWheel(control, -1);
        QCOMPARE(kindOf.value(control) != keyed, kindOf.takesWheel);
    }

    // The choice lasts as long as the focus: gone, even for a moment, it is not the user's choice when it comes back.
    void aControlLeftByTheFocusIsNoLongerChosen_data() { wheelChangesOnlyTheFocusedValueAndElseScrolls_data(); }
    void aControlLeftByTheFocusIsNoLongerChosen()
    {
        QFETCH(int, kind);
        const ValueControl& kindOf = kValueControls[kind];
        QWidget window;
        auto* before = new QLineEdit(&window);
        before->setGeometry(10, 10, 200, 24);
        QWidget* control = kindOf.make(&m_settings, &window);
        control->setGeometry(10, 44, 200, 24);
        window.resize(220, 78);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        before->setFocus();
        QTest::keyClick(before, Qt::Key_Tab);
        QVERIFY(control->hasFocus());

        control->clearFocus();
        control->setFocus(); // the program's, not the user's
        const QString value = kindOf.value(control);
        turnWheel(control, -1);
        QCOMPARE(kindOf.value(control), value);
    }

    // Only the user's own choice of a list lets the wheel change it: a click, which keeps it chosen while its
    // pop-up is open, and not the focus that the program or an opening window gives.
    void aListTakesTheWheelOnceTheUserChoseIt()
    {
        QWidget window;
        auto* list = static_cast<QComboBox*>(makeCombo(&m_settings, &window, false));
        list->setGeometry(10, 10, 200, 24);
        window.resize(220, 44);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QVERIFY(list->hasFocus()); // the window's own choice
        turnWheel(list, -1);
        QCOMPARE(list->currentIndex(), 1);

        QTest::mouseClick(list, Qt::LeftButton);
        QWidget* popUp = QApplication::activePopupWidget();
        QVERIFY(popUp);
        QTest::keyClick(popUp, Qt::Key_Escape);
        QTRY_VERIFY(list->hasFocus());
        turnWheel(list, -1);
        QCOMPARE(list->currentIndex(), 2);
    }

private:
    TestSettings m_settings;
};

KZ_TEST_MAIN(InputControlsTest)
#include "InputControlsTest.moc"

#include "support/TestMain.h"
#include "support/settings/TestSettings.h"
#include "widgets/LineEdit.h"
#include "widgets/MassEdit.h"
#include "widgets/RatingWidget.h"
#include "widgets/aweasome/AweasomeTimeEdit.h"

#include <QSignalSpy>

namespace {

QString markOf(const QWidget& editor)
{
    return editor.property("isMassEdit").toString();
}

QColor colorAt(QWidget& widget, int x, int y)
{
    return widget.grab().toImage().pixelColor(x, y);
}

} // namespace

// The editors that keep the mass-edit mark.
class FieldEditorsTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_control = false; }

    void lineEditMarksItsOwner_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<bool>("control");
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<QString>("after");
        QTest::newRow("typing") << "true" << Qt::Key_A << false << false << "true|edited";
        QTest::newRow("erasing nothing") << "true" << Qt::Key_Delete << false << false << "true|edited";
        QTest::newRow("erasing with Control") << "true" << Qt::Key_Backspace << true << false << "true";
        QTest::newRow("erasing where read-only") << "true" << Qt::Key_Backspace << false << true << "true";
        QTest::newRow("moving the cursor") << "true" << Qt::Key_Left << false << false << "true";
        QTest::newRow("single item") << "false" << Qt::Key_A << false << false << "false";
    }

    void lineEditMarksItsOwner()
    {
        QFETCH(QString, before);
        QFETCH(Qt::Key, key);
        QFETCH(bool, control);
        QFETCH(bool, readOnly);
        QFETCH(QString, after);
        QWidget owner;
        owner.setProperty("isMassEdit", before);
        CLineEdit edit(&control, &owner, &owner);
        edit.setReadOnly(readOnly);
        const QSignalSpy marked(&edit, &CLineEdit::signalMouseClickEv);

        QTest::keyClick(&edit, key);

        QCOMPARE(markOf(owner), after);
        QCOMPARE(markOf(edit), QString());
        QCOMPARE(marked.count(), before == after ? 0 : 1);
    }

    void controlClickTakesAChangeBack()
    {
        CLineEdit edit(&m_control);
        MassEdit::setState(&edit, MassEdit::State::Edited);
        QTest::mouseClick(&edit, Qt::LeftButton);
        m_control = true;
        QTest::mouseClick(&edit, Qt::RightButton);
        QCOMPARE(markOf(edit), "true|edited");
        QTest::mouseClick(&edit, Qt::LeftButton);
        QCOMPARE(markOf(edit), "true");
    }

    void markShowsEvenUnderAnInheritedStyleSheet()
    {
        QWidget page;
        page.setStyleSheet("QLineEdit { background: white; border: none }"
                           "QLineEdit[isMassEdit=\"true\"] { background: #C0C0C0 }");
        CLineEdit edit(&m_control, &page);
        QCOMPARE(colorAt(edit, 80, 10), QColor(Qt::white));
        MassEdit::setState(&edit, MassEdit::State::Unchanged);
        QCOMPARE(colorAt(edit, 80, 10), QColor("#C0C0C0"));
        QTest::keyClick(&edit, Qt::Key_A);
        QCOMPARE(colorAt(edit, 80, 10), QColor(Qt::white));
    }

    void timeEditMarksOnlyInAMassEdit()
    {
        AweasomeTimeEdit edit("", &m_control, &m_settings);
        edit.setDisplayFormat("HH:mm");
        m_settings.appstyle->applyWidgetStyle(&edit, StyleKind::Edit);
        edit.addStyleSheet(edit.baseStyleSheet());
        edit.resize(160, 24);
        edit.show();
        QVERIFY(QTest::qWaitForWindowActive(&edit));
        MassEdit::setState(&edit, MassEdit::State::Off);
        QTest::keyClicks(&edit, "0930");
        edit.ready();
        QCOMPARE(edit.time(), QTime(9, 30));
        QCOMPARE(markOf(edit), "false");

        MassEdit::setState(&edit, MassEdit::State::Unchanged);
        edit.setTime(QTime(11, 0));
        edit.ready();
        QCOMPARE(markOf(edit), "true");
        QCOMPARE(colorAt(edit, 100, 10), QColor("#C0C0C0"));

        QTest::keyClick(&edit, Qt::Key_Up);
        QCOMPARE(markOf(edit), "true|edited");
        QCOMPARE(colorAt(edit, 100, 10), QColor(Qt::white));
        m_control = true;
        QTest::mouseClick(edit.findChild<CLineEdit*>(), Qt::LeftButton);
        QCOMPARE(markOf(edit), "true");
    }

    void clickSetsTheRating_data()
    {
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("rating");
        QTest::newRow("far left") << 24 << 11 << 0;
        QTest::newRow("start of the first star") << 24 << 12 << 1;
        QTest::newRow("end of the first star") << 24 << 27 << 1;
        QTest::newRow("start of the second star") << 24 << 28 << 2;
        QTest::newRow("beyond the last star") << 24 << 190 << 5;
        QTest::newRow("no room for stars") << 8 << 40 << 0;
    }

    void clickSetsTheRating()
    {
        QFETCH(int, height);
        QFETCH(int, x);
        CRatingWidget stars(nullptr);
        stars.editable = true;
        stars.resize(200, height);
        QTest::mouseClick(&stars, Qt::LeftButton, {}, QPoint(x, 4));
        QTEST(stars.rating(), "rating");
    }

    void ratingDrawsItsStarsAndIgnoresClicksUnlessEditable()
    {
        CRatingWidget stars(nullptr);
        stars.resize(200, 24);
        stars.setRating(2);
        QTest::mouseClick(&stars, Qt::LeftButton, {}, QPoint(100, 4));
        const auto filledStars = [&](const QColor& color) {
            int count = 0;
            for (int place = 0; place < 10; ++place)
                count += colorAt(stars, 14 + 16 * place, 12) == color;
            return count;
        };
        QCOMPARE(filledStars(QColor(144, 186, 36)), 2);

        stars.useDefaultColour = false;
        stars.starColor = Qt::blue;
        stars.setRating(10);
        QCOMPARE(filledStars(Qt::blue), 5);
    }

    void ratingMarksOnLeftClicksAndReportsLeaving()
    {
        QWidget page;
        QLineEdit other(&page);
        CRatingWidget stars(&m_control, &page);
        stars.editable = true;
        page.show();
        QVERIFY(QTest::qWaitForWindowActive(&page));
        MassEdit::setState(&stars, MassEdit::State::Unchanged);
        const QSignalSpy left(&stars, &CRatingWidget::focusOut);

        QTest::mouseClick(&stars, Qt::RightButton);
        QCOMPARE(markOf(stars), "true");
        QTest::mouseClick(&stars, Qt::LeftButton);
        QCOMPARE(markOf(stars), "true|edited");
        m_control = true;
        QTest::mouseClick(&stars, Qt::LeftButton);
        QCOMPARE(markOf(stars), "true");

        other.setFocus();
        QCOMPARE(left.count(), 1);
    }

private:
    TestSettings m_settings;
    bool m_control = false;
};

KZ_TEST_MAIN(FieldEditorsTest)
#include "FieldEditorsTest.moc"

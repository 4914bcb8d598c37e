#include "editing/fields/DateEdit.h"

#include "support/PackedDate.h"
#include "support/TestMain.h"
#include "widgets/MassEdit.h"
#include "widgets/aweasome/AweasomePushButton.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QClipboard>
#include <QMenu>

using MassEdit::State;

namespace {

// A date editor that has the focus, beside another field.
struct Form : QWidget {
    Form(const QString& format, int packed)
    {
        date.setGeometry(10, 10, 150, 24);
        other.setGeometry(10, 50, 150, 24);
        date.setDisplayFormat(format);
        date.setPackedDate(packed);
        show();
        QApplication::setActiveWindow(this);
        other.setFocus();
        date.setFocus();
    }

    // Characters are typed as they are, but for the keys in the table.
    void type(const QString& keys)
    {
        static const QHash<QChar, Qt::Key> special{
            {'^', Qt::Key_Up},     {'v', Qt::Key_Down},      {'>', Qt::Key_Right}, {'<', Qt::Key_Left},
            {'E', Qt::Key_Return}, {'B', Qt::Key_Backspace}, {'D', Qt::Key_Delete}};
        for (const QChar key : keys) {
            if (key == 'A')
                QTest::keyClick(&date, Qt::Key_A, Qt::ControlModifier);
            else if (special.contains(key))
                QTest::keyClick(&date, special[key]);
            else
                QTest::keyClick(&date, key.toLatin1());
        }
    }

    bool control = false;
    CDateEdit date{&control, this};
    QLineEdit other{this};
};

} // namespace

class DateEditTest : public QObject
{
    Q_OBJECT

private slots:
    void showsWhatItStores_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<int>("loaded");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("stored");
        const auto row = [](const char* name, const char* format, int loaded, const char* keys, const char* text,
                            int stored) { QTest::newRow(name) << format << loaded << keys << text << stored; };
        const char* us = "MM/dd/yyyy";
        const char* eu = "DD/MM/YYYY";
        const char* iso = "yyyy/MM/dd";
        const int may = packDate(2001, 5, 12);

        row("block by block, day cut", us, may, "4312001", "04/30/2001", packDate(2001, 4, 30));
        row("day before a short month", eu, may, "3142001", "30/04/2001", packDate(2001, 4, 30));
        row("day before a long month", eu, packDate(2001, 5, 1), "3112", "31/12/2001", packDate(2001, 12, 31));
        row("the 31st over a date in April", eu, packDate(2001, 4, 1), "3112", "30/12/2001", packDate(2001, 12, 30));
        row("into an empty date", iso, 0, "19650307", "1965/03/07", packDate(1965, 3, 7));
        row("only the year", us, may, "-EE1965", "-/-/1965", packDate(1965, 0, 0));
        row("month 13 keeps the blocks missing", us, 0, "13", "-/-/-", 0);
        row("month 13 is refused", us, may, "13", "05/12/2001", may);
        row("a lone 1 is a month", us, may, "1", "01/12/2001", packDate(2001, 1, 12));
        row("no two-digit years", iso, may, "99E", "0099/05/12", packDate(99, 5, 12));
        row("fifth digit in front", iso, may, "<1", "1200/05/12", packDate(1200, 5, 12));
        row("fifth digit behind", iso, may, ">5", "2001/05/12", may);
        row("letters", us, may, "x .", "05/12/2001", may);
        row("digit over a slash", us, may, "A7", "05/12/2001", may);
        row("erasing a slash", us, may, ">D>B", "05/12/2001", may);
        row("emptied block", us, may, "D", "05/12/2001", may);
        row("emptied text", us, may, "AB", "05/12/2001", may);
        row("up and down", us, may, "^^Ev", "07/11/2001", packDate(2001, 7, 11));
        row("one step per press", "yyyy/dd/MM", may, "^", "2002/12/05", packDate(2002, 5, 12));
        row("up at December moves on", us, packDate(2001, 12, 5), "^^", "12/06/2001", packDate(2001, 12, 6));
        row("down at 1 is not missing", us, packDate(1, 1, 1), "vEvEv", "01/01/0001", packDate(1, 1, 1));
        row("leap day", eu, packDate(2000, 2, 28), "^", "29/02/2000", packDate(2000, 2, 29));
        row("no leap day", eu, packDate(2001, 2, 28), "^", "28/02/2001", packDate(2001, 2, 28));
        row("up at the last year", us, packDate(9998, 0, 0), "EE^", "-/-/9998", packDate(9998, 0, 0));
        row("up at the last year, first", iso, packDate(9998, 3, 1), "^", "9998/04/01", packDate(9998, 4, 1));
        row("untouched, no year", iso, packDate(0, 5, 12), "EEE<>", "-/05/12", packDate(0, 5, 12));
        row("untouched, impossible", eu, packDate(2001, 2, 31), "EE<", "31/02/2001", packDate(2001, 2, 31));
        row("untouched, negative year", eu, packDate(-44, 3, 15), "EEE", "15/03/-0044", packDate(-44, 3, 15));
        row("unknown pattern", "dd.MM.yyyy", may, "", "2001/05/12", may);
    }
    void showsWhatItStores()
    {
        QFETCH(QString, format);
        QFETCH(int, loaded);
        QFETCH(QString, keys);
        Form form(format, loaded);
        form.type(keys);
        form.other.setFocus();
        form.date.setFocus();
        form.other.setFocus();
        QTEST(form.date.text(), "text");
        QTEST(form.date.packedDate(), "stored");
    }

    void pastes_data()
    {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<int>("stored");
        QTest::newRow("day cut") << "2001/02/31" << packDate(2001, 2, 28);
        QTest::newRow("display order") << "12/05/2001" << packDate(12, 5, 31);
        QTest::newRow("year capped") << "8000/02/29" << packDate(7999, 2, 28);
        QTest::newRow("dots") << "2001.02.03" << 0;
        QTest::newRow("month 13") << "2001/13/03" << 0;
    }
    void pastes()
    {
        QFETCH(QString, pasted);
        Form form("yyyy/MM/dd", 0);
        QGuiApplication::clipboard()->setText(pasted);
        form.type("A");
        QTest::keyClick(&form.date, Qt::Key_V, Qt::ControlModifier);
        QTEST(form.date.packedDate(), "stored");
    }

    void onlyTheUserMarks()
    {
        Form form("MM/dd/yyyy", 0);
        MassEdit::setState(&form.date, State::Unchanged);
        form.date.setPackedDate(packDate(2000, 1, 1));
        form.type("E<>v");
        form.other.setFocus();
        QCOMPARE(MassEdit::state(&form.date), State::Unchanged);

        form.date.setFocus();
        form.type("1");
        QCOMPARE(MassEdit::state(&form.date), State::Edited);

        // The first click into the field, which only selects a block, takes the mark back as well.
        form.other.setFocus();
        form.control = true;
        QTest::mouseClick(&form.date, Qt::LeftButton);
        QCOMPARE(form.date.selectedText(), "01");
        form.other.setFocus();
        QCOMPARE(MassEdit::state(&form.date), State::Unchanged);
    }

    void calendar()
    {
        Form form("MM/dd/yyyy", packDate(1965, 0, 0));
        QTest::mouseClick(form.date.calendarButton(), Qt::LeftButton);
        auto* box = form.date.findChild<QCheckBox*>();
        auto* calendar = form.date.findChild<QCalendarWidget*>();
        QVERIFY(calendar->isVisible() && !box->isVisible());
        QTest::keyClick(calendar->focusProxy(), Qt::Key_Right);
        QTest::keyClick(calendar->focusProxy(), Qt::Key_Return);
        QVERIFY(!calendar->isVisible());
        QCOMPARE(form.date.packedDate(), packDate(1965, 1, 2));

        form.date.setCurrentDateOption(true, false);
        QTest::mouseClick(form.date.calendarButton(), Qt::LeftButton);
        QVERIFY(box->isVisible());
        QTest::mouseClick(box, Qt::LeftButton, {}, {10, box->height() / 2});
        form.date.findChild<QMenu*>()->close();
        QCOMPARE(form.date.packedDate(), CDateEdit::kCurrentDate);
    }
};

KZ_TEST_MAIN(DateEditTest)
#include "DateEditTest.moc"

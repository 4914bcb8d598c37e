#include "designer/PaperSizeDlg.h"
#include "support/TestMain.h"
#include "support/dialogs/BoxAnswers.h"
#include "support/settings/TestSettings.h"
#include "widgets/aweasome/AweasomeComboBox.h"

#include <QLineEdit>

using Variant = CPaperSizeDlg::Variant;

namespace {

QString shown(const CPaperSizeDlg* dialog)
{
    return QStringList{dialog->presetCombo->currentText().section(" (", 0, 0), dialog->orientationCombo->currentText(),
                       dialog->widthEdit->text(), dialog->heightEdit->text(), dialog->unitsCombo->currentText()}
        .join(' ');
}

} // namespace

class PaperSizeDlgTest : public QObject
{
    Q_OBJECT

    TestSettings m_settings;

private slots:
    void anUnchangedDialogKeepsTheSize_data()
    {
        QTest::addColumn<QSizeF>("size");
        QTest::addColumn<QString>("expected");
        QTest::newRow("upright") << QSizeF(840, 1188) << "A4 Vertical 210.00 297.00 mm";
        QTest::newRow("turned") << QSizeF(1188, 840) << "A4 Horizontal 297.00 210.00 mm";
        QTest::newRow("a wide preset") << QSizeF(812.8, 508) << "Junior Legal Horizontal 8.00 5.00 inches";
        QTest::newRow("a wide preset, turned") << QSizeF(508, 812.8) << "Junior Legal Vertical 5.00 8.00 inches";
        QTest::newRow("upright before turned") << QSizeF(1117.6, 1727.2) << "Tabloid Vertical 11.00 17.00 inches";
        QTest::newRow("a wide size of its own") << QSizeF(406.4, 203.2) << "Custom Horizontal 4.00 2.00 inches";
    }
    void anUnchangedDialogKeepsTheSize()
    {
        QFETCH(QSizeF, size);
        CPaperSizeDlgWin window(&m_settings, nullptr, Variant::Report);
        window.dialog->setPageSize(size);
        window.show();
        QTest::keyClick(window.dialog->widthEdit, Qt::Key_Return);
        QTEST(shown(window.dialog), "expected");
        clickButton(&window, "Ok");
        QCOMPARE(window.dialog->pageSize(), size);
    }

    void presetsAndUnitsFillTheFields()
    {
        CPaperSizeDlgWin window(&m_settings, nullptr, Variant::Report);
        const CPaperSizeDlg* dialog = window.dialog;
        QCOMPARE(shown(dialog), "Letter Vertical 8.50 11.00 inches");
        QVERIFY(!dialog->widthEdit->isEnabled());

        QTest::keyClick(dialog->presetCombo, Qt::Key_Up); // an empty row
        QTest::keyClick(dialog->unitsCombo, Qt::Key_Down);
        QTest::keyClick(dialog->orientationCombo, Qt::Key_Down);
        QCOMPARE(shown(dialog), "Custom Horizontal 279.40 215.90 mm");
        QVERIFY(dialog->widthEdit->isEnabled());
    }

    void typedNumbersStayWhereTheyWereTyped_data()
    {
        QTest::addColumn<bool>("turnFirst");
        QTest::addColumn<bool>("intoHeight");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QSizeF>("inches");
        QTest::newRow("a wide width under Vertical") << false << false << "20"
                                                     << "Custom Horizontal 20 11.00 inches" << QSizeF(20, 11);
        QTest::newRow("a tall height under Horizontal") << true << true << "30"
                                                        << "Custom Vertical 11.00 30 inches" << QSizeF(11, 30);
        QTest::newRow("a number that agrees") << false << true << "14"
                                              << "Custom Vertical 8.50 14 inches" << QSizeF(8.5, 14);
        QTest::newRow("a decimal comma") << false << false << "21,5"
                                         << "Custom Horizontal 21,5 11.00 inches" << QSizeF(21.5, 11);
    }
    void typedNumbersStayWhereTheyWereTyped()
    {
        QFETCH(bool, turnFirst);
        QFETCH(bool, intoHeight);
        QFETCH(QString, typed);
        CPaperSizeDlgWin window(&m_settings, nullptr, Variant::Report);
        CPaperSizeDlg* dialog = window.dialog;
        window.show();
        QTest::keyClick(dialog->presetCombo, Qt::Key_Up); // an empty row gives "Custom"
        if (turnFirst)
            QTest::keyClick(dialog->orientationCombo, Qt::Key_Down);

        QLineEdit* field = intoHeight ? dialog->heightEdit : dialog->widthEdit;
        QVERIFY(field->isEnabled());
        field->selectAll();
        QTest::keyClicks(field, typed);
        QTest::keyClick(field, Qt::Key_Return);
        QTEST(shown(dialog), "expected");
        clickButton(&window, "Ok");
        QTEST(QSizeF(dialog->paperWidth, dialog->paperHeight), "inches");
    }

    void aBlockOfAPaperSizeIsNeitherTurnedNorLocked()
    {
        CPaperSizeDlgWin window(&m_settings, nullptr, Variant::Block);
        window.dialog->setPageSize({1188, 840});
        QCOMPARE(window.dialog->widthEdit->text(), "11.69");
        QVERIFY(window.dialog->widthEdit->isEnabled());
    }

    void okNeedsATitleAndLimitsTheNumbers()
    {
        CPaperSizeDlgWin window(&m_settings, nullptr, Variant::Block);
        CPaperSizeDlg* dialog = window.dialog;
        dialog->widthEdit->setText("nan");
        dialog->heightEdit->setText("70");
        dialog->titleEdit->clear();
        dialog->showPagesField();
        window.show();
        clickButton(&window, "Ok");
        QVERIFY(window.isVisible() && dialog->result == -1);
        QVERIFY(!dialog->titleEdit->styleSheet().contains("solid red"));

        dialog->titleEdit->setText("Cover");
        for (const auto& [typed, count] : {std::pair("All", 0), {"7", 7}, {"-3", 0}, {"250000", 100000}}) {
            dialog->pagesCombo->setEditText(typed);
            dialog->OnOk();
            QCOMPARE(dialog->repeatCount, count);
        }
        QCOMPARE(QSizeF(dialog->paperWidth, dialog->paperHeight), QSizeF(0.1, 50));
    }
};

KZ_TEST_MAIN(PaperSizeDlgTest)
#include "PaperSizeDlgTest.moc"

#include "designer/TextDlg.h"

#include "support/TestMain.h"
#include "support/dialogs/BoxAnswers.h"
#include "support/settings/TestSettings.h"
#include "widgets/aweasome/AweasomeComboBox.h"

#include <QLineEdit>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>

namespace {

struct StyleWindow {
    explicit StyleWindow(const QFont& font)
    {
        panel->setTextFont(font);
        panel->setText("Example Text");
        window.show();
    }

    QFont confirm()
    {
        clickButton(&window, "Ok");
        return panel->textFont();
    }

    TestSettings settings;
    CTextDlgWin window{nullptr, &settings, nullptr};
    CTextDlg* const panel = window.content;
};

} // namespace

class TextDlgTest : public QObject
{
    Q_OBJECT

private slots:
    void typedSizeCountsWithoutEnter_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("expected");
        QTest::newRow("not in the list") << "13" << 13;
        QTest::newRow("start of a listed size") << "3" << 3;
        QTest::newRow("letters") << "abc" << 16;
        QTest::newRow("negative") << "-4" << 16;
    }

    void typedSizeCountsWithoutEnter()
    {
        QFETCH(QString, typed);
        StyleWindow style(QFont("Arial", 10));
        style.panel->sizeBox->lineEdit()->selectAll();
        QTest::keyClicks(style.panel->sizeBox, typed);
        QTest::mouseClick(style.window.findChild<QToolButton*>(), Qt::LeftButton);
        QVERIFY(QTextCursor(style.window.findChild<QTextEdit*>()->document()).charFormat().font().bold());

        const QFont font = style.confirm();
        QCOMPARE(style.panel->result, 0);
        QVERIFY(font.bold());
        QTEST(font.pointSize(), "expected");
    }

    void untouchedFontComesBackAsGiven()
    {
        QFont given("No Such Family", 13, QFont::DemiBold, true);
        given.setUnderline(true);
        QCOMPARE(StyleWindow(given).confirm(), given);
    }

    void fontWithoutFamilyIsArial()
    {
        const QFont font = StyleWindow(QFont(QString(), 20)).confirm();
        QCOMPARE(font.family(), "Arial");
        QCOMPARE(font.pointSize(), 9);
    }

    void onlyTheButtonsClose()
    {
        StyleWindow style(QFont("Arial", 10));
        QTest::keyClick(style.panel->sizeBox, Qt::Key_Return);
        QTest::keyClick(style.panel->sizeBox, Qt::Key_Escape);
        QVERIFY(style.window.isVisible());
        clickButton(&style.window, "Cancel");
        QVERIFY(!style.window.isVisible());
        QCOMPARE(style.panel->result, -1);
    }
};

KZ_TEST_MAIN(TextDlgTest)
#include "TextDlgTest.moc"

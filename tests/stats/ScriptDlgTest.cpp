#include "stats/ScriptDlg.h"

#include "support/TestMain.h"
#include "support/dialogs/BoxAnswers.h"
#include "support/settings/TestSettings.h"
#include "widgets/aweasome/AweasomePlainTextEdit.h"

class ScriptDlgTest : public QObject
{
    Q_OBJECT

private slots:
    void onlyOkChangesTheScript()
    {
        TestSettings settings;
        CSDLItem item;
        item.script = "2";
        for (const bool confirm : {false, true}) {
            CScriptDlgWin window(&settings, &item, nullptr);
            window.show();
            QTest::keyClicks(window.mainWidget->scriptEdit, "1+");
            QTest::keyClick(window.mainWidget->scriptEdit, Qt::Key_Return);
            clickButton(&window, confirm ? "Ok" : "Cancel");
            QCOMPARE(window.mainWidget->result == CScriptDlg::Confirmed, confirm);
            QCOMPARE(item.script, confirm ? "1+\n2" : "2");
        }
    }
};

KZ_TEST_MAIN(ScriptDlgTest)
#include "ScriptDlgTest.moc"

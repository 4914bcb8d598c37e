#include "dialogs/DialogWindow.h"

#include "support/TestMain.h"

#include <QLineEdit>

class DialogWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void aDialogReopenedAtOnceHasTheFocusAgain()
    {
        QWidget owner;
        owner.show();
        QTRY_VERIFY(owner.isActiveWindow());
        DialogWindow dialog(&owner);
        QLineEdit edit(&dialog);
        dialog.setModal(true);
        dialog.show();
        QTRY_VERIFY(edit.hasFocus());

        dialog.close();
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QTRY_VERIFY(dialog.isActiveWindow() && edit.hasFocus());

        dialog.close();
        QTRY_VERIFY(owner.isActiveWindow());
    }
};

KZ_TEST_MAIN(DialogWindowTest)
#include "DialogWindowTest.moc"

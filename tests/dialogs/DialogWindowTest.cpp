#include "dialogs/DialogWindow.h"

#include "support/TestMain.h"

#include <QLineEdit>

namespace {

// The window manager activates windows in its own time, which a loaded machine stretches.
constexpr int kActivationTimeoutMs = 30'000;

} // namespace

class DialogWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void aDialogReopenedAtOnceHasTheFocusAgain()
    {
        QWidget owner;
        owner.show();
        QTRY_VERIFY_WITH_TIMEOUT(owner.isActiveWindow(), kActivationTimeoutMs);
        DialogWindow dialog(&owner);
        QLineEdit edit(&dialog);
        dialog.setModal(true);
        dialog.show();
        QTRY_VERIFY_WITH_TIMEOUT(edit.hasFocus(), kActivationTimeoutMs);

        dialog.close();
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QTRY_VERIFY_WITH_TIMEOUT(dialog.isActiveWindow() && edit.hasFocus(), kActivationTimeoutMs);

        dialog.close();
        QTRY_VERIFY_WITH_TIMEOUT(owner.isActiveWindow(), kActivationTimeoutMs);
    }
};

KZ_TEST_MAIN(DialogWindowTest)
#include "DialogWindowTest.moc"

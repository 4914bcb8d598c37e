#include "dialogs/FileDialogs.h"
#include "support/DialogDriver.h"
#include "support/TestMain.h"
#include "widgets/Styling.h"

#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>

class FileDialogsTest : public QObject
{
    Q_OBJECT

    // Types `path` into the file name box of the dialog and presses Enter.
    static DialogDriver::Step typeAndAccept(const QString& path, QString* startedIn = nullptr, int* fontSize = nullptr)
    {
        return [=](QWidget* dialog) {
            auto* files = qobject_cast<QFileDialog*>(dialog);
            QVERIFY(files);
            if (startedIn)
                *startedIn = files->directory().absolutePath();
            if (fontSize)
                *fontSize = QFontInfo(files->font()).pixelSize();
            auto* name = files->findChild<QLineEdit*>("fileNameEdit");
            QVERIFY(name);
            name->selectAll();
            QTest::keyClicks(name, path);
            QTest::keyClick(name, Qt::Key_Return);
        };
    }

private slots:
    // A save window asked to start in a folder that is missing, as the documents folder may be, starts in the nearest
    // one that exists, and a path typed in full is taken as it stands.
    void aSaveWindowStartsInAFolderThatExists()
    {
        QTemporaryDir root;
        QVERIFY(QDir(root.path()).mkpath("labels"));
        const QString typed = root.filePath("labels/c128.pdf");
        QString startedIn;
        DialogDriver driver;
        driver.expect(typeAndAccept(typed, &startedIn));
        const QString chosen =
            askSaveFileName(nullptr, "Save", root.filePath("Documents/Cards.pdf"), "PDF (*.pdf)", "pdf");
        QCOMPARE(chosen, typed);
        QCOMPARE(startedIn, QDir(root.path()).absolutePath());
    }

    // Qt's own window takes no style sheet, so it is given the text size of the window that asks.
    void aFileWindowTakesTheTextSizeOfItsOwner()
    {
        QTemporaryDir root;
        QWidget owner;
        setOwnTextScale(&owner, 2.0);
        int fontSize = 0;
        DialogDriver driver;
        driver.expect(typeAndAccept(root.filePath("a.pdf"), nullptr, &fontSize));
        QVERIFY(!askSaveFileName(&owner, "Save", root.path(), "PDF (*.pdf)", "pdf").isEmpty());
        const int plain = QFontInfo(QApplication::font()).pixelSize();
        QVERIFY2(fontSize >= 2 * plain - 1, qPrintable(QString("%1 px against %2").arg(fontSize).arg(plain)));
    }
};

KZ_TEST_MAIN(FileDialogsTest)
#include "FileDialogsTest.moc"

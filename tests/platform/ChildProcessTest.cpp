#include "platform/ChildProcess.h"
#include "support/Descriptors.h"
#include "support/TestMain.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

class ChildProcessTest : public QObject
{
    Q_OBJECT

private slots:
    // A program started to live on by itself, as an installer or another maker's program is, keeps nothing of this
    // program's: not a socket or a file held open without closing it on exec, as the web engine's are.
    void aProgramOnItsOwnInheritsOnlyTheStandardDescriptors()
    {
        const HeldDescriptors held;
        QVERIFY(held.areHeld());
        const QTemporaryDir folder;
        const QString listing = folder.filePath("descriptors");
        QVERIFY(startOnItsOwn("/bin/sh", {"-c", "ls -l /proc/self/fd >\"$0.new\" && mv \"$0.new\" \"$0\"", listing}));
        QTRY_VERIFY(QFile::exists(listing));
        QFile listed(listing);
        QVERIFY(listed.open(QIODevice::ReadOnly));
        const QStringList inherited = inheritedOf(listed.readAll());
        QVERIFY2(inherited.isEmpty(), qPrintable(inherited.join(", ")));
    }

    void aProgramThatCannotStartIsTold()
    {
        const QTemporaryDir folder;
        QVERIFY(!startOnItsOwn(folder.filePath("missing"), {}));
        QFile notExecutable(folder.filePath("plain"));
        QVERIFY(notExecutable.open(QIODevice::WriteOnly));
        notExecutable.close();
        QVERIFY(!startOnItsOwn(notExecutable.fileName(), {}));
    }
};

KZ_TEST_MAIN(ChildProcessTest)
#include "ChildProcessTest.moc"

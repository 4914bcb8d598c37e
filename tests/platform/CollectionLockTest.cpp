#include "platform/CollectionLock.h"
#include "support/TestFiles.h"
#include "support/TestMain.h"

#include <QProcess>
#include <QSysInfo>

class CollectionLockTest : public QObject
{
    Q_OBJECT

private slots:
    void namesItsHolderAndGoesWithIt()
    {
        const QTemporaryDir folder;
        const QString database = folder.filePath("Coins.kz");
        const QString lockFile = CollectionLock::lockPathOf(database);
        {
            const CollectionLock lock(database);
            QVERIFY(lock.isHeld() && !lock.holder());
            const QList<QByteArray> lines = contentOf(lockFile).split('\n');
            QCOMPARE(lines.value(1), QSysInfo::machineHostName().toUtf8());
            QCOMPARE(lines.value(2).toLongLong(), QCoreApplication::applicationPid());
            QVERIFY(!lines.value(0).isEmpty());
            QCOMPARE(QFileInfo(lockFile).permissions() & QFile::ReadOther, QFile::ReadOther);

            const std::optional<CollectionLock::Holder> asked = CollectionLock::holderOf(database);
            QVERIFY(asked && asked->isThisProgram());
            QVERIFY(lock.isHeld()); // asking took nothing away
        }
        QVERIFY(!QFileInfo::exists(lockFile));
        QVERIFY(!CollectionLock::holderOf(database));
    }

    void aLockLeftBehindIsTakenOver()
    {
        const QTemporaryDir folder;
        const QString database = folder.filePath("Coins.kz");
        putFile(CollectionLock::lockPathOf(database), "ann\nfar\n42\n"); // a program that crashed
        QVERIFY(!CollectionLock::holderOf(database));
        const CollectionLock lock(database);
        QVERIFY(lock.isHeld());
        QVERIFY(!contentOf(CollectionLock::lockPathOf(database)).startsWith("ann"));
    }

    void anotherProgramKeepsItUntilItDies()
    {
        const QTemporaryDir folder;
        const QString database = folder.filePath("Coins.kz");
        const QString lockFile = CollectionLock::lockPathOf(database);
        putFile(lockFile, "ann\nfar\n42\n");
        QProcess other;
        // The shell itself holds the lock, and becomes the sleep.
        other.start("sh", {"-c", R"(exec 9<"$0" && flock 9 && echo held && exec sleep 60)", lockFile});
        QVERIFY(other.waitForReadyRead(10'000));

        {
            const CollectionLock lock(database);
            QVERIFY(!lock.isHeld() && lock.holder());
            QCOMPARE(lock.holder()->user, "ann");
            QCOMPARE(lock.holder()->host, "far");
            QCOMPARE(lock.holder()->pid, 42);
            QVERIFY(!lock.holder()->isThisProgram());
            QCOMPARE(CollectionLock::holderOf(database)->user, "ann");
        }
        QVERIFY(QFileInfo::exists(lockFile)); // not ours to remove

        other.kill();
        QVERIFY(other.waitForFinished());
        const CollectionLock lock(database);
        QVERIFY(lock.isHeld());
    }

    // Asking who holds a lock takes it for a moment, shared: an opener that meets that waits it out.
    void anOpenerWaitsForSomeoneAsking()
    {
        const QTemporaryDir folder;
        const QString database = folder.filePath("Coins.kz");
        const QString lockFile = CollectionLock::lockPathOf(database);
        putFile(lockFile, "");
        QProcess asker;
        asker.start("sh", {"-c", R"(exec 9<"$0" && flock -s 9 && echo asking && exec sleep 0.05)", lockFile});
        QVERIFY(asker.waitForReadyRead(10'000));

        const CollectionLock lock(database);
        QVERIFY(lock.isHeld());
        QVERIFY(asker.waitForFinished());
    }

    // A helper program or the web engine that outlived this program would keep the collection locked.
    void noChildProgramInheritsIt()
    {
        const QTemporaryDir folder;
        const CollectionLock lock(folder.filePath("Coins.kz"));
        QVERIFY(lock.isHeld());
        QProcess child;
        child.start("sh", {"-c", "ls -l /proc/$$/fd/"});
        QVERIFY(child.waitForFinished());
        const QByteArray openFiles = child.readAllStandardOutput();
        QVERIFY(openFiles.contains(" -> ")); // it did list them
        QVERIFY2(!openFiles.contains("Coins.kz.lock"), openFiles.constData());
    }
};

KZ_TEST_MAIN(CollectionLockTest)
#include "CollectionLockTest.moc"

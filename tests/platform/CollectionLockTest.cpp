#include "platform/CollectionLock.h"
#include "support/TestFiles.h"
#include "support/TestMain.h"

#include <QProcess>
#include <QSysInfo>

namespace {

// A collection whose lock file, holding `holder`, another program holds with `flock` (exclusively, or shared with
// "-s") and then sleeps for `seconds`; the shell itself holds the lock, and becomes the sleep.
struct LockHeldElsewhere {
    LockHeldElsewhere(const QByteArray& holder, const QString& sharing, const QString& seconds)
    {
        putFile(lockFile, holder);
        other.start("sh",
                    {"-c", R"(exec 9<"$0" && flock $1 9 && echo held && exec sleep "$2")", lockFile, sharing, seconds});
    }
    [[nodiscard]] bool isHeld() { return other.waitForReadyRead(10'000); }

    const QTemporaryDir folder;
    const QString database = folder.filePath("Coins.kz");
    const QString lockFile = CollectionLock::lockPathOf(database);
    QProcess other;
};

} // namespace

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
        LockHeldElsewhere held("ann\nfar\n42\n", "-x", "60");
        QVERIFY(held.isHeld());
        const QString& database = held.database;
        QProcess& other = held.other;

        {
            const CollectionLock lock(database);
            QVERIFY(!lock.isHeld() && lock.holder());
            QCOMPARE(lock.holder()->user, "ann");
            QCOMPARE(lock.holder()->host, "far");
            QCOMPARE(lock.holder()->pid, 42);
            QVERIFY(!lock.holder()->isThisProgram());
            QCOMPARE(CollectionLock::holderOf(database)->user, "ann");
        }
        QVERIFY(QFileInfo::exists(held.lockFile)); // not ours to remove

        other.kill();
        QVERIFY(other.waitForFinished());
        const CollectionLock lock(database);
        QVERIFY(lock.isHeld());
    }

    // Asking who holds a lock takes it for a moment, shared: an opener that meets that waits it out.
    void anOpenerWaitsForSomeoneAsking()
    {
        LockHeldElsewhere asker({}, "-s", "0.05");
        QVERIFY(asker.isHeld());

        const CollectionLock lock(asker.database);
        QVERIFY(lock.isHeld());
        QVERIFY(asker.other.waitForFinished());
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

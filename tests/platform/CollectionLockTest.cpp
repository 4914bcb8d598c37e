#include "platform/CollectionLock.h"
#include "support/TestFiles.h"
#include "support/TestMain.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QProcess>
#include <QScopeGuard>
#include <QSysInfo>
#include <QThread>

#include <memory>

#include <fcntl.h>
#include <sched.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr uid_t kNobody = 65534;
constexpr int kPatienceMs = 10'000;

// A descriptor of the file at this path, locked as `operation` asks (0: not locked).
int openLocked(const QString& path, int operation)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd >= 0 && operation != 0 && ::flock(fd, operation | LOCK_NB) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// How many descriptors of this process are open on the file at this path.
int descriptorsOn(const QString& path)
{
    int count = 0;
    for (const QFileInfo& entry :
         QDir("/proc/self/fd").entryInfoList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot))
        count += entry.symLinkTarget() == path;
    return count;
}

// A FAT medium, which keeps no modes: changing one fails, even for root. Mounted for the calling thread alone, as
// SmallDisk does, where the test may mount and the system has the tools.
class FatDisk
{
public:
    FatDisk()
    {
        const QString image = m_image.filePath("fat.img");
        QProcess make;
        make.start("mkfs.vfat", {"-C", image, "1024"});
        if (!make.waitForFinished() || make.exitStatus() != QProcess::NormalExit || make.exitCode() != 0)
            return;
        if (::unshare(CLONE_NEWNS) != 0 || ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            return;
        QProcess mount; // in this thread's namespace, which the child shares
        mount.start("mount", {"-o", "loop", image, m_folder.path()});
        m_mounted = mount.waitForFinished() && mount.exitStatus() == QProcess::NormalExit && mount.exitCode() == 0;
    }
    ~FatDisk()
    {
        if (m_mounted)
            ::umount2(QFile::encodeName(m_folder.path()).constData(), MNT_DETACH);
    }
    Q_DISABLE_COPY_MOVE(FatDisk)

    [[nodiscard]] bool isValid() const { return m_mounted; }
    [[nodiscard]] QString path() const { return m_folder.path(); }

private:
    QTemporaryDir m_image;
    QTemporaryDir m_folder;
    bool m_mounted = false;
};

// Takes the lock as another user would, in a child process that ends holding it, so that its file stays with the
// name it was given. The child's process id, or 0 when it could not take the lock.
pid_t takeAsNobody(const QString& database)
{
    const pid_t child = ::fork();
    if (child == 0) {
        if (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)
            ::_exit(2);
        const CollectionLock lock(database);
        ::_exit(lock.isHeld() ? 0 : 1); // without letting go
    }
    int status = 0;
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0 ? child
                                                                                                               : 0;
}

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

    // A folder removed from outside is no folder that the user may not write to: taking the lock again there fails
    // for what it is, and succeeds once the folder is back.
    void aLockWhoseFolderWentIsNotTakenForUnwritable()
    {
        const QTemporaryDir root;
        const QString folder = root.filePath("Coins.kz");
        QVERIFY(QDir().mkdir(folder));
        const QString database = folder + "/Coins.kz";
        putFile(database, "coins");
        CollectionLock lock(database);
        QVERIFY(lock.isHeld());

        QVERIFY(QDir(folder).removeRecursively());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("was removed or replaced"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("No lock can be made"));
        QVERIFY(!lock.reassert());
        QCOMPARE(lock.state(), CollectionLock::State::NotMade);
        QCOMPARE(lock.error(), ENOENT);

        QVERIFY(QDir().mkdir(folder));
        putFile(database, "coins");
        QVERIFY(lock.reassert());
        QVERIFY(QFileInfo::exists(CollectionLock::lockPathOf(database)));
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

    void aTakerThatWaitedHoldsTheFileUnderTheName_data()
    {
        QTest::addColumn<int>("operation");
        QTest::addColumn<bool>("removed");
        QTest::addColumn<bool>("replaced");
        QTest::addColumn<bool>("held");
        QTest::newRow("someone asking who holds it") << LOCK_SH << false << false << true;
        QTest::newRow("a holder that lets go and removes the file") << LOCK_EX << true << false << true;
        QTest::newRow("a holder that lets go to another program") << LOCK_EX << true << true << false;
    }

    // The taker opens the file and then waits for the lock: what it gets at last may be a file that has lost its name
    // meanwhile, which would be a lock that nobody else sees.
    void aTakerThatWaitedHoldsTheFileUnderTheName()
    {
        QFETCH(int, operation);
        QFETCH(bool, removed);
        QFETCH(bool, replaced);
        QFETCH(bool, held);
        const QTemporaryDir folder;
        const QString database = folder.filePath("Coins.kz");
        const QString lockFile = CollectionLock::lockPathOf(database);
        const int first = openLocked(lockFile, operation);
        QVERIFY(first >= 0);

        std::unique_ptr<CollectionLock> taken;
        const std::unique_ptr<QThread> taker(
            QThread::create([&taken, database] { taken = std::make_unique<CollectionLock>(database); }));
        taker->start();
        // Not QTRY: the taker waits only a moment for the first to let go.
        for (const QDeadlineTimer patience(kPatienceMs); descriptorsOn(lockFile) < 2 && !patience.hasExpired();)
            QThread::usleep(200);
        QCOMPARE(descriptorsOn(lockFile), 2);
        int next = -1;
        if (removed)
            QVERIFY(QFile::remove(lockFile));
        if (replaced)
            QVERIFY((next = openLocked(lockFile, LOCK_EX)) >= 0);
        ::close(first);
        QVERIFY(taker->wait(kPatienceMs));

        QCOMPARE(taken->isHeld(), held);
        const int third = openLocked(lockFile, LOCK_EX);
        QVERIFY2(third < 0, "the lock under the name is nobody's");
        if (held)
            QVERIFY(CollectionLock::holderOf(database)->isThisProgram());
        if (next >= 0)
            ::close(next);
    }

    void askingTakesNothing_data()
    {
        QTest::addColumn<bool>("fileThere");
        QTest::addColumn<int>("operation");
        QTest::addColumn<bool>("held");
        QTest::newRow("no file") << false << 0 << false;
        QTest::newRow("a file left behind") << true << 0 << false;
        QTest::newRow("another asker looking") << true << LOCK_SH << false;
        QTest::newRow("a holder") << true << LOCK_EX << true;
    }

    // Two programs asking at once both learn that nobody holds it, and leave it to whoever takes it.
    void askingTakesNothing()
    {
        QFETCH(bool, fileThere);
        QFETCH(int, operation);
        QFETCH(bool, held);
        const QTemporaryDir folder;
        const QString database = folder.filePath("Coins.kz");
        const QString lockFile = CollectionLock::lockPathOf(database);
        const int other = fileThere ? openLocked(lockFile, operation) : -1;
        QVERIFY(!fileThere || other >= 0);
        if (held)
            QVERIFY(::pwrite(other, "ann\nfar\n42\n", 11, 0) == 11);

        const std::optional<CollectionLock::Holder> holder = CollectionLock::holderOf(database);
        QCOMPARE(holder.has_value(), held);
        if (held)
            QCOMPARE(holder->user, "ann");
        if (fileThere)
            QVERIFY2(::flock(other, LOCK_SH | LOCK_NB) == 0, "asking left a lock behind");
        if (other >= 0)
            ::close(other);
    }

    void aHolderIsNamedWhereItsModeCannotBeSet_data()
    {
        QTest::addColumn<bool>("fat");
        QTest::newRow("a file of another user's that anyone may write") << false;
        QTest::newRow("a FAT medium") << true;
    }

    // Only the mode cannot be changed there: the lock is taken, and names its holder.
    void aHolderIsNamedWhereItsModeCannotBeSet()
    {
        QFETCH(bool, fat);
        if (::geteuid() != 0)
            QSKIP("The test needs to be root, to mount or to be another user");
        std::optional<FatDisk> disk;
        // Not below the test's own temporary folder, which the other user may not enter.
        QTemporaryDir shared("/tmp/kz-lock-XXXXXX");
        QString folder = shared.path();
        if (fat) {
            disk.emplace();
            if (!disk->isValid())
                QSKIP("No FAT medium can be mounted here: it needs mkfs.vfat and the system's vfat");
            folder = disk->path();
        } else {
            QVERIFY(QFile::setPermissions(folder, QFileDevice::Permissions(0x7777)));
        }
        const QString database = folder + "/Coins.kz";
        const QString lockFile = CollectionLock::lockPathOf(database);

        qint64 pid = QCoreApplication::applicationPid();
        QByteArray named;
        if (fat) {
            const CollectionLock lock(database);
            QVERIFY(lock.isHeld());
            named = contentOf(lockFile);
        } else {
            putFile(lockFile, {}); // root's: the other user may write it, but not change its mode
            QVERIFY(QFile::setPermissions(lockFile, QFileDevice::Permissions(0x6666)));
            QVERIFY((pid = takeAsNobody(database)) != 0);
            named = contentOf(lockFile);
        }
        const QList<QByteArray> lines = named.split('\n');
        QVERIFY(!lines.value(0).isEmpty());
        QCOMPARE(lines.value(2).toLongLong(), pid);
    }

    void aLockIsWrittenOnlyIntoAFileOfItsOwn_data()
    {
        QTest::addColumn<QString>("lying");
        QTest::newRow("a hard link to an outside file") << "link";
        QTest::newRow("a hard link that an archive made") << "tar";
        QTest::newRow("a file of another user's") << "theirs";
        QTest::newRow("a file whose mode would be widened") << "private";
    }

    // A file with a second name, another user's, or one that others may not read, is replaced by a fresh lock: what
    // it held, and its mode, stay as they were.
    void aLockIsWrittenOnlyIntoAFileOfItsOwn()
    {
        QFETCH(QString, lying);
        const QTemporaryDir home;
        QString database = home.filePath("Gift/Gift.kz");
        QString outside = home.filePath("letter.txt");
        putFile(database, "a received collection");
        putFile(outside, "Dear Ann, ...");
        QVERIFY(QFile::setPermissions(outside, QFile::ReadOwner | QFile::WriteOwner));
        if (lying == "link") {
            QCOMPARE(::link(QFile::encodeName(outside).constData(),
                            QFile::encodeName(CollectionLock::lockPathOf(database)).constData()),
                     0);
        } else if (lying == "tar") {
            // The archive names a file that it does not hold, which is looked for where it is unpacked.
            outside = home.filePath("MyBooks/MyBooks.kz");
            putFile(outside, QByteArray(50'040, 'b'));
            QVERIFY(QFile::setPermissions(outside, QFile::ReadOwner | QFile::WriteOwner));
            QVERIFY(unpackHardLink(home.path(), "Gift/Gift.kz.lock", "MyBooks/MyBooks.kz"));
            QCOMPARE(QFileInfo(outside).size(), 50'040); // still the user's, with a second name in Gift
            QCOMPARE(contentOf(home.filePath("Gift/Gift.kz.lock")), contentOf(outside));
        } else {
            outside = CollectionLock::lockPathOf(database);
            putFile(outside, "ann\nfar\n42\n");
            if (lying == "theirs") {
                if (::geteuid() != 0)
                    QSKIP("The test needs to be root, to give a file to another user");
                QCOMPARE(::chown(QFile::encodeName(outside).constData(), kNobody, kNobody), 0);
                QVERIFY(QFile::setPermissions(outside, QFileDevice::Permissions(0x6666)));
            } else {
                QVERIFY(QFile::setPermissions(outside, QFile::ReadOwner | QFile::WriteOwner));
            }
        }
        // Held open, so that the file is looked at after the lock was taken, whatever name it has then.
        const int before = ::open(QFile::encodeName(outside).constData(), O_RDONLY | O_CLOEXEC);
        QVERIFY(before >= 0);
        const auto closeBefore = qScopeGuard([before] { ::close(before); });
        struct stat was = {};
        QCOMPARE(::fstat(before, &was), 0);
        const QByteArray content = contentOf(outside);

        const CollectionLock lock(database);
        QVERIFY(lock.isHeld());
        struct stat is = {};
        QCOMPARE(::fstat(before, &is), 0);
        QCOMPARE(is.st_mode, was.st_mode);
        QCOMPARE(is.st_uid, was.st_uid);
        QByteArray now(int(is.st_size), '\0');
        QCOMPARE(::pread(before, now.data(), size_t(now.size()), 0), ssize_t(now.size()));
        QCOMPARE(now, content);
        if (lying == "link" || lying == "tar")
            QCOMPARE(contentOf(outside), content);

        const QString lockFile = CollectionLock::lockPathOf(database);
        struct stat named = {};
        QCOMPARE(::lstat(QFile::encodeName(lockFile).constData(), &named), 0);
        QVERIFY(named.st_ino != was.st_ino && named.st_nlink == 1 && named.st_uid == ::geteuid());
        QCOMPARE(named.st_mode & 0777, mode_t(0644));
        QCOMPARE(contentOf(lockFile).split('\n').value(2).toLongLong(), QCoreApplication::applicationPid());
        QVERIFY(CollectionLock::holderOf(database));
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

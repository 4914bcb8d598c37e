#include "backup/Copies.h"
#include "controller/CollectionAccess.h"
#include "controller/DatabaseSaving.h"
#include "database/backups/BackupCopy.h"
#include "database/backups/RestoreJournal.h"
#include "designer/ReportDocument.h"
#include "platform/AtomicFile.h"
#include "platform/CollectionLock.h"
#include "reports/custom/ReportFiles.h"
#include "support/DialogDriver.h"
#include "support/FileSizes.h"
#include "support/HangGuard.h"
#include "support/KilledRun.h"
#include "support/TestFiles.h"
#include "support/TestMain.h"
#include "support/database/TestCollection.h"
#include "support/platform/Leftovers.h"

#include <QFileDialog>
#include <QLoggingCategory>

#include <sys/stat.h>
#include <sys/time.h>

// The names that the program keeps beside a collection, in a folder that may have come from someone else with links
// and FIFOs in it.

namespace {

// Three items with a picture each, a backup of two and an old version of one at ".005".
struct Coins : TestCollection {
    Coins()
    {
        settings.backupCount = 2;
        settings.backupFolder = rotating.path() + '/';
        for (const QColor color : {Qt::red, Qt::green, Qt::blue}) {
            addPicture(addItem(color.name()), color);
            QVERIFY(save());
            if (doc.recordCount() == 1)
                QVERIFY(QFile::copy(path(), path() + ".005"));
            if (doc.recordCount() == 2)
                QVERIFY(data.createBackupIn(backups.path()));
        }
    }

    QString backup() const
    {
        const QString folder = QDir(backups.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).value(0);
        return QDir(backups.filePath(folder)).entryInfoList({"*.kz"}).value(0).filePath();
    }

    // A version waits a day in the first slot's work copy, so that a save moves it on to ".001".
    void letAVersionWait()
    {
        const QDateTime now = QDateTime::currentDateTime();
        putFile(path(), contentOf(path()), now);
        if (const QFileInfo waiting(path() + ".000.tmpkz");
            !waiting.isSymLink() && (waiting.isFile() || !waiting.exists()))
            putFile(waiting.filePath(), contentOf(path()), now.addDays(-1));
    }

    QTemporaryDir backups;
    QTemporaryDir rotating;
};

// What the program names beside a database but never reads as a collection's own: what lies there after a step.
QStringList temporariesBeside(const QString& databasePath)
{
    return temporariesIn(QFileInfo(databasePath).path());
}

} // namespace

class OwnedNamesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QLoggingCategory::setFilterRules("default.debug=false\ndefault.warning=false"); }

    void aLinkAtAnOwnedNameIsReplacedNotWrittenThrough_data()
    {
        QTest::addColumn<QString>("name");  // beside Coins.kz
        QTest::addColumn<bool>("dangling"); // a link to a file that is not there yet
        for (const char* name : {".000", ".000.tmpkz", ".001", ".001.tmpkz", ".restoring", ".tmp", ".lock"}) {
            QTest::newRow(qPrintable(QString("%1 to a file").arg(name))) << name << false;
            QTest::newRow(qPrintable(QString("%1 to no file yet").arg(name))) << name << true;
        }
    }

    void aLinkAtAnOwnedNameIsReplacedNotWrittenThrough()
    {
        QFETCH(QString, name);
        QFETCH(bool, dangling);
        Coins coins;
        const QTemporaryDir outside;
        const QString target = outside.filePath("theirs");
        if (!dangling)
            putFile(target, "someone else's");
        const QString link = coins.path() + name;

        // Each step that writes beside a collection, with the link put back before it.
        const std::pair<const char*, std::function<bool()>> steps[] = {
            {"save",
             [&] {
                 coins.letAVersionWait();
                 coins.data.guard.open(coins.path()); // takes the lock
                 const bool saved = bool(writeDatabase(coins.data, false));
                 coins.data.guard.close();
                 return saved;
             }},
            {"version restore", [&] { return restoreVersion(coins.path() + ".005", coins.path(), &coins.settings); }},
            {"backup restore",
             [&] {
                 return restoreCollection(coins.path(), {coins.backup(), imagesFolderOf(coins.backup())}, nullptr);
             }},
            {"backup", [&] { return coins.data.createBackup(); }},
        };
        // A link at the journal's name may be a journal that names a folder kept beside the collection: no restore
        // takes its place.
        const auto refuses = [&name](const QString& step) { return name == ".restoring" && step.contains("restore"); };
        for (const auto& [step, run] : steps) {
            QFile::remove(link);
            QVERIFY(QFile::link(target, link));
            QVERIFY2(run() != refuses(step), step);
            QVERIFY2(!refuses(step) || QFileInfo(link).isSymLink(), step);
            QVERIFY2(dangling ? !QFileInfo::exists(target) : contentOf(target) == "someone else's", step);
            QVERIFY2(QDir(outside.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden) ==
                         (dangling ? QStringList() : QStringList{"theirs"}),
                     step);
        }
        QVERIFY(coins.reopen());
        QCOMPARE(coins.doc.recordCount(), name == ".restoring" ? 3 : 2); // the backup's
    }

    // A backup's folder is named for the second it is made in.
    void aLinkAtABackupsNameIsReplacedNotCopiedInto()
    {
        Coins coins;
        const QTemporaryDir outside;
        const QTemporaryDir chosen;
        const qint64 now = QDateTime::currentSecsSinceEpoch();
        for (qint64 second = now; second < now + 3; ++second)
            QVERIFY(QFile::link(outside.path(), chosen.filePath(QString("Coins_%1.kz0").arg(second, 0, 16))));

        QString written;
        QVERIFY(coins.data.createBackupIn(chosen.path(), &written));
        QVERIFY(QDir(outside.path()).isEmpty());
        QVERIFY(!QFileInfo(written).isSymLink());
        QCOMPARE(QDir(written).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size(), 2);

        // The daily copies: the one that is being made, and the oldest, which goes.
        putFile(outside.filePath("theirs"), "someone else's");
        for (const char* name : {".Coins.incomplete", "Coins.kz1"})
            QVERIFY(QFile::link(outside.path(), coins.rotating.filePath(name)));
        QVERIFY(coins.data.createBackup(&written));
        QCOMPARE(QDir(outside.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"theirs"});
        QCOMPARE(contentOf(outside.filePath("theirs")), "someone else's");
        QVERIFY(!QFileInfo(written).isSymLink());
    }

    // A folder in the place of an owned file is refused with its kind; a FIFO is replaced as the name it is.
    void aFolderAtAnOwnedNameIsRefused()
    {
        const QTemporaryDir folder;
        const QString name = folder.filePath("owned");
        QVERIFY(QDir().mkdir(name));
        FileFailure failure;
        QVERIFY(!writeOwnedFile(name, "new", &failure));
        QVERIFY2(failure.cause.contains("folder"), qPrintable(failure.cause));
        QVERIFY(QFileInfo(name).isDir());
        QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList{"owned"});

        QVERIFY(QDir().rmdir(name));
        QCOMPARE(::mkfifo(QFile::encodeName(name).constData(), 0600), 0);
        QVERIFY(writeOwnedFile(name, "new"));
        QCOMPARE(contentOf(name), "new");

        QVERIFY(QFile::setPermissions(name, QFile::ReadOwner | QFile::WriteOwner));
        QVERIFY(writeOwnedFile(name, "newer"));
        QCOMPARE(QFile::permissions(name), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
    }

    void aFifoAtAnOpenedNameIsRefusedAtOnce_data()
    {
        QTest::addColumn<QString>("name"); // beside Coins.kz, or in its pictures folder after a "/"
        QTest::newRow("database") << "";
        QTest::newRow("lock") << ".lock";
        QTest::newRow("version") << ".000";
        QTest::newRow("work copy of a version") << ".000.tmpkz";
        QTest::newRow("a name of the user's") << ".tmp";
        QTest::newRow("report layout") << "/report1.kzr";
    }

    void aFifoAtAnOpenedNameIsRefusedAtOnce()
    {
        QFETCH(QString, name);
        Coins coins;
        const QString path = name.startsWith('/') ? imagesFolderOf(coins.path()) + name : coins.path() + name;
        const QByteArray database = contentOf(coins.path());
        QFile::remove(path);
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        // A day old, so that a save moves it on as a version.
        const timeval aDayAgo[2] = {{time(nullptr) - 86400, 0}, {time(nullptr) - 86400, 0}};
        QCOMPARE(::utimes(QFile::encodeName(path).constData(), aDayAgo), 0);
        const QByteArray what = ("a FIFO at " + path).toUtf8();
        const HangGuard guard(what.constData());

        if (name.isEmpty()) {
            FileFailure failure;
            QCOMPARE(coins.data.loadFile(path, nullptr, &failure), CDataFile::LOAD_ERROR);
            QVERIFY2(failure.cause.contains("FIFO"), qPrintable(failure.cause));
            sDBFileInfo head;
            QVERIFY(!CDataFile::readFileHeader(path, &head));
            QVERIFY(!CDataFile::readsWhole(path, &coins.settings));
            return;
        }
        if (name == ".lock") {
            QVERIFY(!CollectionLock::holderOf(coins.path()));
            const CollectionLock lock(coins.path());
            QCOMPARE(lock.state(), CollectionLock::State::NotMade);
            QVERIFY2(lock.cause().contains("FIFO"), qPrintable(lock.cause()));
            return;
        }
        if (name.endsWith(".kzr")) {
            sDBFile entry;
            QVERIFY(!readReportHeader(path, entry, &coins.settings));
            QVERIFY(!ReportDocument(&coins.data, &coins.settings).loadFile(path));
            return;
        }
        if (name == ".000") {
            QCOMPARE(findVersions(coins.path(), &coins.settings).size(), 1); // ".005"
            QVERIFY(!restoreVersion(path, coins.path(), &coins.settings));
            QCOMPARE(contentOf(coins.path()), database);
        }
        // A save replaces the names that it writes, or removes what cannot be a version, and leaves the user's alone.
        coins.letAVersionWait();
        QVERIFY(writeDatabase(coins.data, false));
        if (name == ".tmp")
            QVERIFY(QFileInfo(path).exists() && !QFileInfo(path).isFile());
        else
            QVERIFY(!QFileInfo(path).exists() || QFileInfo(path).isFile());
        QCOMPARE(findVersions(coins.path(), &coins.settings).size(), name == ".000.tmpkz" ? 2 : 3);
    }

    void leftoversOfStoppedWritesGoAndNothingElse()
    {
        Coins coins;
        const QTemporaryDir outside;
        putFile(outside.filePath("theirs"), "someone else's");
        const QString base = coins.path();
        // What writers of the database, its versions, its journal and its lock leave when they are stopped.
        QStringList leftovers;
        for (const char* owned : {"", ".000", ".013.tmpkz", ".restoring", ".lock"})
            leftovers.append(leftTemporaryOf(base + owned));
        // A person's copies, named as people name them, and what another collection's write left.
        const QStringList kept{base + ".000",
                               base + ".000.Backup",
                               base + ".013.201231",
                               base + ".001.BEFORE",
                               base + ".restoring.old123",
                               base + ".002.tmpkz.Copy01",
                               base + ".000.Ab12Cd",
                               base + ".tmp",
                               leftTemporaryOf(coins.folder.filePath("Other.kz"))};
        for (const QString& path : kept)
            putFile(path, "x");
        const QString link = leftTemporaryOf(base + ".001");
        QVERIFY(QFile::remove(link) && QFile::link(outside.filePath("theirs"), link));
        const QString folder = leftTemporaryOf(base + ".002");
        QVERIFY(QFile::remove(folder) && QDir().mkdir(folder));

        removeLeftovers(base);
        for (const QString& path : leftovers)
            QVERIFY2(!QFileInfo::exists(path), qPrintable(path));
        for (const QString& path : kept + QStringList{link, folder})
            QVERIFY2(QFileInfo(path).exists(), qPrintable(path));
        QCOMPARE(contentOf(outside.filePath("theirs")), "someone else's");

        // Not one that a writer is filling, in this program or another.
        QVERIFY(QFile::remove(kept.last()));
        QVERIFY(writeOwnedFile(base + ".000", [&](QIODevice& file) {
            removeLeftovers(base);
            return temporariesBeside(base).size() == 1 && file.write("whole") == 5;
        }));
        QCOMPARE(contentOf(base + ".000"), "whole");
    }

    void aFolderOfTheUsersStaysWhateverItsName_data()
    {
        QTest::addColumn<QString>("step");
        for (const char* step : {"open", "version restore", "backup restore", "backup restore into a new place"})
            QTest::newRow(step) << step;
    }

    // Each step that clears away what restores left beside a collection.
    void aFolderOfTheUsersStaysWhateverItsName()
    {
        QFETCH(QString, step);
        Coins coins;
        coins.settings.knownDatabases = QStringList{coins.path()};
        const QTemporaryDir newPlace;
        const QString folder = step.endsWith("new place") ? newPlace.path() : coins.folder.path();
        const QStringList users{".restoring-photos/trip/notes.txt", ".restoring-photos/trip/beach.jpg",
                                ".restoring-backup/README"};
        for (const QString& file : users)
            putFile(QDir(folder).filePath(file), "the user's");

        DialogDriver driver;
        if (step == "open") {
            settleInterruptedRestore(coins.path(), &coins.settings, nullptr);
            removeLeftovers(coins.path());
        } else if (step == "version restore") {
            QVERIFY(restoreVersion(coins.path() + ".005", coins.path(), &coins.settings));
        } else if (step == "backup restore") {
            QCOMPARE(coins.data.restoreBackupTo(coins.backup()), CDataFile::RESTORE_OK);
        } else {
            coins.settings.knownDatabases.clear();
            driver.expect([&folder](QWidget* window) {
                auto* chooser = qobject_cast<QFileDialog*>(window);
                QVERIFY(chooser);
                chooser->setDirectory(folder);
                static_cast<QDialog*>(chooser)->accept();
            });
            QString restored;
            QCOMPARE(coins.data.restoreBackupTo(coins.backup(), &restored), CDataFile::RESTORE_OK);
            QCOMPARE(QFileInfo(restored).path(), folder);
        }
        QVERIFY(driver.isDone());
        for (const QString& file : users)
            QVERIFY2(contentOf(QDir(folder).filePath(file)) == "the user's", qPrintable(file));
        QCOMPARE(QDir(folder).entryList({".kzpart-*"}, QDir::AllEntries | QDir::Hidden), {});
    }

    // A copy before a restore takes its name only when it is whole: a kill leaves only what the next backup removes.
    void aBackupStoppedMidwayLeavesNoPartCopy()
    {
        Coins coins;
        for (int i = 0; i < 20; ++i)
            putFile(coins.folder.filePath(QString("Coins/extra%1.png").arg(i)), "a picture");
        const int pictures = int(QDir(coins.folder.filePath("Coins")).entryList(QDir::Files).size());
        const QTemporaryDir backups;
        const auto partCopies = [&] {
            QStringList part;
            for (const QFileInfo& copy : QDir(backups.path()).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot)) {
                const QString name = copy.completeBaseName();
                if (!CDataFile::readsWhole(copy.filePath() + '/' + name + ".kz", &coins.settings) ||
                    QDir(copy.filePath() + '/' + name).entryList(QDir::Files).size() != pictures)
                    part.append(copy.fileName());
            }
            return part;
        };
        int leftovers = 0;
        Run run = Run::Killed;
        for (int stops = 1; run == Run::Killed; stops += 3) {
            run = runAndKill(stops, [&] {
                std::ignore = writeBackupCopy(coins.path(), backups.path(), nullptr, QDateTime::currentDateTime());
            });
            if (run == Run::NotTraceable)
                QSKIP("This system does not let a process trace its child");
            const QByteArray where = "killed at stop " + QByteArray::number(stops);
            QVERIFY2(partCopies().isEmpty(), where + ": " + partCopies().join(' ').toUtf8());
            leftovers += int(!QDir(backups.path()).entryList({".kzpart-*"}, QDir::Dirs | QDir::Hidden).isEmpty());
            removeStoppedBackups(backups.path());
            QCOMPARE(QDir(backups.path()).entryList({".kzpart-*"}, QDir::AllEntries | QDir::Hidden), {});
        }
        QVERIFY(leftovers > 0);
        QCOMPARE(QDir(backups.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size() > 0, true);
    }

    void aStoppedSaveOrRestoreLeavesNothingThatTheNextSaveKeeps_data()
    {
        QTest::addColumn<bool>("restores");
        QTest::newRow("save") << false;
        QTest::newRow("version restore") << true;
    }

    void aStoppedSaveOrRestoreLeavesNothingThatTheNextSaveKeeps()
    {
        QFETCH(bool, restores);
        Coins coins;
        const QByteArray database = contentOf(coins.path());
        int leftBehind = 0;
        Run run = Run::Killed;
        for (int stops = 1; run == Run::Killed; stops += 3) {
            run = runAndKill(stops, [&] {
                // As a version restore does once it has backed the collection up elsewhere, behind a progress window
                // that a killed child may not show.
                if (restores)
                    std::ignore =
                        restoreCollection(coins.path(), {coins.path() + ".005", {}, true, coins.backups.path()},
                                          nullptr, keepVersionReplacedByRestore);
                else
                    std::ignore = writeDatabase(coins.data, false);
            });
            if (run == Run::NotTraceable)
                QSKIP("This system does not let a process trace its child");
            leftBehind += int(!temporariesBeside(coins.path()).isEmpty());
            std::ignore = replayRestoreJournal(coins.path(), keepVersionReplacedByRestore);
            removeLeftovers(coins.path());
            QVERIFY2(temporariesBeside(coins.path()).isEmpty(), qPrintable(temporariesBeside(coins.path()).join(' ')));
            putFile(coins.path(), database);
        }
        QVERIFY(leftBehind > 0);
    }
};

KZ_TEST_MAIN(OwnedNamesTest)
#include "OwnedNamesTest.moc"

#include "controller/DatabaseSaving.h"
#include "backup/Copies.h"
#include "backup/VersionCopies.h"
#include "dialogs/MessageBoxes.h"
#include "support/FileSizeLimit.h"
#include "support/KilledRun.h"
#include "support/TestFiles.h"
#include "support/TestMain.h"
#include "support/database/TestCollection.h"
#include "support/platform/Leftovers.h"
#include "support/platform/SmallDisk.h"

#include <QLoggingCategory>

#include <cerrno>

namespace {

constexpr int kUnreadable = -1;

// Versions of a database are told apart by the number of their items.
int itemsIn(const QString& path)
{
    CAppSettings settings;
    CStorage storage;
    CDataFile data(&storage, &settings);
    return data.loadFile(path) == CDataFile::LOAD_OK ? data.doc.recordCount() : kUnreadable;
}

struct Coins : TestCollection {
    void setItemCount(int count)
    {
        doc.records.clear();
        while (doc.recordCount() < count)
            addFullItem("Coin");
    }

    bool saveAtMinute(int count, int minute)
    {
        setItemCount(count);
        if (!writeDatabase(data, false))
            return false;
        putFile(path(), contentOf(path()), QDateTime(QDate(2020, 1, 1), QTime(0, 0), Qt::UTC).addSecs(minute * 60));
        return true;
    }

    // All that lies beside the database, as "suffix=items".
    QString copies() const
    {
        QStringList found;
        for (const QFileInfo& file : QDir(folder.path()).entryInfoList({"Coins.kz.*"}, QDir::Files, QDir::Name))
            found.append(file.completeSuffix().mid(3) + '=' + QString::number(itemsIn(file.filePath())));
        return found.join(' ');
    }
};

} // namespace

class DatabaseSavingTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QLoggingCategory::setFilterRules("default.debug=false\ndefault.warning=false"); }

    void versionsMoveThroughTheSlots_data()
    {
        QTest::addColumn<QList<int>>("minutes"); // of the saves of version 1, 2, ...
        QTest::addColumn<QString>("copies");

        QTest::newRow("first save keeps nothing") << QList{0} << "";
        QTest::newRow("replaced version is kept") << QList{0, 10} << "000=1 000.tmpkz=1";
        QTest::newRow("oldest waits in the work copy") << QList{0, 10, 20} << "000=2 000.tmpkz=1";
        QTest::newRow("old enough moves on") << QList{0, 10, 20, 30} << "000=3 000.tmpkz=3 001=1 001.tmpkz=1";
        QTest::newRow("too young leaves the slot") << QList{0, 10, 20, 30, 40} << "000=4 000.tmpkz=3 001=1 001.tmpkz=1";
        QTest::newRow("one version in three slots is pruned")
            << QList{0, 2 * 24 * 60, 2 * 24 * 60 + 1} << "000=2 000.tmpkz=2 003=1 003.tmpkz=1";
        QTest::newRow("last slot has no work copy")
            << QList{0, 3700 * 24 * 60, 3701 * 24 * 60} << "000=2 000.tmpkz=2 013=1";
    }

    void versionsMoveThroughTheSlots()
    {
        QFETCH(QList<int>, minutes);
        Coins coins;
        QVERIFY(QFile::remove(coins.path()));
        for (int version = 1; version <= minutes.size(); ++version)
            QVERIFY(coins.saveAtMinute(version, minutes[version - 1]));

        QCOMPARE(itemsIn(coins.path()), minutes.size());
        QTEST(coins.copies(), "copies");
    }

    void versionsWithoutWorkCopiesMoveOnBeforeAnythingIsWrittenOverThem_data()
    {
        // Slot i holds the version of n - i items, the database one of n + 1; the save writes one of n + 2.
        QTest::addColumn<QList<int>>("ages"); // in minutes before the database was saved, of ".000", ".001"...
        QTest::addColumn<QString>("copies");
        QTest::newRow("the first too young to move on waits") << QList{5} << "000=2 000.tmpkz=1";
        QTest::newRow("the first old enough moves on") << QList{20} << "000=2 000.tmpkz=2 001=1 001.tmpkz=1";
        QTest::newRow("each moves to its next slot")
            << QList{20, 2 * 60, 2 * 24 * 60}
            << "000=4 000.tmpkz=4 001=3 001.tmpkz=3 002=2 002.tmpkz=2 003=1 003.tmpkz=1";
    }

    // As a user copies "Coins.kz.0*", or a collection is received: the versions alone, without their work copies.
    void versionsWithoutWorkCopiesMoveOnBeforeAnythingIsWrittenOverThem()
    {
        QFETCH(QList<int>, ages);
        const int versions = ages.size();
        Coins coins;
        QVERIFY(QFile::remove(coins.path()));
        QMap<int, QByteArray> withItems;
        for (int items = 1; items <= versions + 1; ++items) {
            QVERIFY(coins.saveAtMinute(items, 0));
            withItems[items] = contentOf(coins.path());
        }
        for (const QFileInfo& copy : QDir(coins.folder.path()).entryInfoList({"Coins.kz.*"}, QDir::Files))
            QVERIFY(QFile::remove(copy.filePath()));
        const QDateTime saved = QDateTime(QDate(2020, 1, 1), QTime(0, 0), Qt::UTC).addDays(10);
        putFile(coins.path(), withItems[versions + 1], saved);
        for (int slot = 0; slot < versions; ++slot)
            putFile(versionCopyPath(coins.path(), slot), withItems[versions - slot], saved.addSecs(-ages[slot] * 60));

        QVERIFY(coins.saveAtMinute(versions + 2, 11 * 24 * 60));
        QCOMPARE(itemsIn(coins.path()), versions + 2);
        QTEST(coins.copies(), "copies");
    }

    void damagedFilesPushOutNoGoodVersion()
    {
        Coins coins;
        QVERIFY(QFile::remove(coins.path()));
        QVERIFY(coins.saveAtMinute(1, 0) && coins.saveAtMinute(2, 20) && coins.saveAtMinute(3, 40));

        putFile(coins.path() + ".000.tmpkz", "damaged", QDateTime(QDate(2019, 1, 1), QTime(0, 0)));
        QVERIFY(coins.saveAtMinute(4, 60));
        QCOMPARE(coins.copies(), "000=3 001=1 001.tmpkz=1");

        putFile(coins.path(), "damaged");
        QVERIFY(coins.saveAtMinute(5, 80));
        QCOMPARE(coins.copies(), "000=3 001=1 001.tmpkz=1");
        QCOMPARE(itemsIn(coins.path()), 5);
    }

    void versionsAreAsPrivateAsTheDatabase()
    {
        Coins coins;
        QVERIFY(QFile::setPermissions(coins.path(), QFile::ReadOwner | QFile::WriteOwner));
        QVERIFY(writeDatabase(coins.data, false));
        for (const char* suffix : {"", ".000", ".000.tmpkz"})
            QVERIFY2(!QFile::permissions(coins.path() + suffix).testFlag(QFile::ReadOther), suffix);
    }

    void writeCutShortAnywhereLeavesTheOldFile()
    {
        Coins coins;
        QVERIFY(coins.saveAtMinute(200, 0));
        const qint64 size = QFileInfo(coins.path()).size();
        QVERIFY(coins.saveAtMinute(3, 1));
        const QByteArray old = contentOf(coins.path());
        const QString copies = coins.copies();

        coins.setItemCount(200);
        for (const qint64 room : {qint64(0), qint64(100), size / 4, size / 2, size - 100, size - 1}) {
            {
                const FileSizeLimit limit(room);
                const SaveOutcome outcome = writeDatabase(coins.data, false);
                QVERIFY2(!outcome, QByteArray::number(room));
                QCOMPARE(outcome.failure->path, coins.path());
                QCOMPARE(outcome.failure->cause, "File too large");
            }
            QCOMPARE(contentOf(coins.path()), old);
            QCOMPARE(coins.copies(), copies);
        }

        const FileSizeLimit justEnough(size);
        QVERIFY(writeDatabase(coins.data, false));
        QCOMPARE(itemsIn(coins.path()), 200);
    }

    void noRoomForTheVersionsStillSavesAndSpoilsNone()
    {
        Coins coins;
        QVERIFY(QFile::remove(coins.path()));
        QVERIFY(coins.saveAtMinute(200, 0) && coins.saveAtMinute(201, 20));
        coins.setItemCount(2);
        {
            const FileSizeLimit limit(QFileInfo(coins.path()).size() / 2);
            const SaveOutcome outcome = writeDatabase(coins.data, false);
            QVERIFY(outcome && outcome.lostVersion);
            QCOMPARE(outcome.lostVersion->path, coins.path() + ".000");
            QCOMPARE(outcome.lostVersion->cause, "File too large");
        }
        QCOMPARE(itemsIn(coins.path()), 2);
        QCOMPARE(coins.copies(), "000=200 001=200");
    }

    void aFullDiskIsNamedAsTheCause()
    {
        Coins coins;
        coins.setItemCount(300);
        QVERIFY(writeDatabase(coins.data, false));
        const qint64 size = QFileInfo(coins.path()).size();
        const SmallDisk disk(size * 5 / 2);
        if (!disk.isValid())
            QSKIP("This test may not mount a file system");
        coins.data.setCFilePath(disk.path());
        const QString path = coins.data.databasePath();
        QVERIFY(writeDatabase(coins.data, false));

        // Room for the new file beside the old, but not for a copy of the old.
        const SaveOutcome saved = writeDatabase(coins.data, false);
        QVERIFY(saved && saved.lostVersion);
        QCOMPARE(saved.lostVersion->error, ENOSPC);
        QCOMPARE(fileFailureText(*saved.lostVersion),
                 "There is not enough free space on the disk for " + path + ".000.");

        coins.setItemCount(900);
        const SaveOutcome failed = writeDatabase(coins.data, false);
        QVERIFY(!failed);
        QCOMPARE(fileFailureText(*failed.failure), "There is not enough free space on the disk for " + path + ".");
        QCOMPARE(itemsIn(path), 300);
    }

    void failedCheckOrRenameLeavesTheOldFile()
    {
        Coins coins;
        const QByteArray old = contentOf(coins.path());
        coins.addItem("New");
        coins.doc.icon = {}; // such a file cannot be read
        QVERIFY(!writeDatabase(coins.data, false));
        QCOMPARE(coins.copies(), "");

        QVERIFY(!rotateVersionCopies(coins.path(), coins.path() + ".vanished", 0));
        QCOMPARE(contentOf(coins.path()), old);
    }

    void killedAtAnySystemCallLeavesAWholeFile()
    {
        Coins coins;
        QVERIFY(QFile::remove(coins.path()));
        QVERIFY(coins.saveAtMinute(1, 0) && coins.saveAtMinute(2, 20));
        coins.setItemCount(3);

        QMap<QString, std::pair<QByteArray, QDateTime>> before;
        const QDir folder(coins.folder.path());
        for (const QFileInfo& file : folder.entryInfoList(QDir::Files))
            before[file.filePath()] = {contentOf(file.filePath()), file.lastModified()};

        // Nearly every round leaves files that an earlier one has left, and loading them is what takes the time.
        QHash<QByteArray, int> itemsByContent;
        const auto itemsInFile = [&itemsByContent](const QString& path) {
            const QByteArray content = contentOf(path);
            if (!itemsByContent.contains(content))
                itemsByContent.insert(content, itemsIn(path));
            return itemsByContent.value(content);
        };

        QSet<int> outcomes;
        Run run = Run::Killed;
        for (int stops = 1; run == Run::Killed; stops += 2) {
            for (const QFileInfo& file : folder.entryInfoList(QDir::Files | QDir::Hidden))
                QFile::remove(file.filePath());
            for (auto file = before.cbegin(); file != before.cend(); ++file)
                putFile(file.key(), file->first, file->second);

            run = runAndKill(stops, [&coins] { std::ignore = writeDatabase(coins.data, false); });
            if (run == Run::NotTraceable)
                QSKIP("This system does not let a process trace its child");

            const int items = itemsInFile(coins.path());
            outcomes.insert(items);
            QVERIFY2(items == 2 || (items == 3 && itemsInFile(coins.path() + ".000") == 2), QByteArray::number(stops));
            for (const QFileInfo& copy : folder.entryInfoList({"*.00?", "*.tmpkz"}, QDir::Files))
                QVERIFY2(itemsInFile(copy.filePath()) != kUnreadable, qPrintable(copy.fileName()));
        }
        QCOMPARE(outcomes, QSet({2, 3}));
    }

    void leftoverOfAKilledSaveGoesAtTheNextSave()
    {
        Coins coins;
        const QString leftover = leftTemporaryOf(coins.path(), QByteArray(100'000, 'x'));
        coins.data.guard.open(coins.path()); // takes the lock
        QVERIFY(coins.saveAtMinute(1, 0));
        coins.data.guard.close();
        QVERIFY(!QFileInfo::exists(leftover));
        QCOMPARE(coins.copies(), "000=0 000.tmpkz=0");
    }

    void copyGoesIntoAFolderOfItsName()
    {
        QCOMPARE(pathOfCopy("/a.b/coins.kz"), "/a.b/coins.kz/coins.kz");
        QCOMPARE(pathOfCopy("/a/my.coins"), "/a/my_coins.kz/my_coins.kz");
        QCOMPARE(pathOfCopy("/a/1*2?\"3\".kz"), "/a/1_2__3_.kz/1_2__3_.kz");
        QCOMPARE(pathOfCopy("/a/.kz"), "");
        QCOMPARE(pathOfCopy(""), "");
    }
};

KZ_TEST_MAIN(DatabaseSavingTest)
#include "DatabaseSavingTest.moc"

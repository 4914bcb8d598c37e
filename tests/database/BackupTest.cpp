#include "database/FolderProgress.h"
#include "database/images/PicturePlace.h"
#include "platform/AtomicFile.h"
#include "support/DialogDriver.h"
#include "support/Files.h"
#include "support/TestFiles.h"
#include "support/TestMain.h"
#include "support/database/TestCollection.h"
#include "support/dialogs/BoxAnswers.h"

#include <QDirIterator>
#include <QFileDialog>
#include <QLabel>

namespace {

QString namesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name).join(' ');
}

// Every file below the folder, with its content.
QMap<QString, QByteArray> snapshotOf(const QString& folder)
{
    QMap<QString, QByteArray> files;
    for (QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); it.hasNext();) {
        const QString path = it.next();
        files.insert(path, readFile(path).value_or(QByteArray()));
    }
    return files;
}

int itemCountOf(const QString& file)
{
    sDBFileInfo info;
    return CDataFile::readFileHeader(file, &info) ? info.itemCount : -1;
}

DialogDriver::Step message(const QString& text)
{
    return [text](QWidget* box) {
        const auto labels = box->findChildren<QLabel*>();
        QVERIFY(std::any_of(labels.begin(), labels.end(), [&](QLabel* label) { return label->text() == text; }));
    };
}

DialogDriver::Step chooseFolder(const QString& folder)
{
    return [folder](QWidget* window) {
        auto* chooser = qobject_cast<QFileDialog*>(window);
        QVERIFY(chooser);
        chooser->setDirectory(folder);
        static_cast<QDialog*>(chooser)->accept();
    };
}

// A known database with three rotating copies in a folder of their own.
struct BackedUpCollection : TestCollection {
    BackedUpCollection()
    {
        settings.backupCount = 3;
        settings.backupFolder = backups.path();
        settings.knownDatabases = QStringList{path()};
    }

    // Adds an item with a picture, saves, and makes the next copy.
    [[nodiscard]] bool grow()
    {
        addPicture(addItem({}));
        return data.saveFile(data.databasePath()) && data.createBackup();
    }

    [[nodiscard]] QString copy(int number) const
    {
        return backups.filePath(QString("%1.kz%2/%1.kz").arg(doc.fileName).arg(number));
    }

    QTemporaryDir backups;
};

} // namespace

class BackupTest : public QObject
{
    Q_OBJECT

private slots:
    void rotatesAndRestores()
    {
        BackedUpCollection collection;
        for (int i = 0; i < 4; ++i)
            QVERIFY(collection.grow());
        QCOMPARE(namesIn(collection.backups.path()), "Coins.kz0 Coins.kz1 Coins.kz2");
        QCOMPARE(namesIn(collection.backups.filePath("Coins.kz0")), "Coins Coins.kz");
        QCOMPARE(itemCountOf(collection.copy(0)), 4);

        QString restored;
        QCOMPARE(collection.data.restoreBackupTo(collection.copy(2), &restored), CDataFile::RESTORE_OK);
        QCOMPARE(restored, collection.path());
        QCOMPARE(itemCountOf(collection.path()), 2);
        QCOMPARE(namesIn(collection.storage.imageFolder()), "img00000001.jpg img00000002.jpg");
        QCOMPARE(namesIn(collection.folder.path()), "Coins Coins.kz");
    }

    void usesTheRealFileNameOncePerDay()
    {
        BackedUpCollection collection;
        const QString path = collection.folder.filePath("Coins [old].2020.skz");
        QVERIFY(QFile::rename(collection.path(), path));
        QCOMPARE(collection.data.loadFile(path), CDataFile::LOAD_OK);
        collection.settings.knownDatabases = QStringList{path};
        QVERIFY(!collection.data.isBackupDue()); // no items

        collection.addItem({});
        QVERIFY(QDir(collection.backups.path()).mkdir("Coins [old].kz"));
        QVERIFY(collection.data.isBackupDue());
        QVERIFY(collection.grow());
        QVERIFY(!collection.data.isBackupDue());

        QVERIFY(collection.grow());
        QCOMPARE(collection.data.restoreBackupTo(collection.copy(1)), CDataFile::RESTORE_OK);
        QCOMPARE(itemCountOf(path), 2);
    }

    void failedBackupCostsNoOlderCopy()
    {
        BackedUpCollection collection;
        collection.settings.backupCount = 1;
        QVERIFY(collection.grow());
        const auto before = snapshotOf(collection.backups.path());
        QVERIFY(QFile::remove(collection.path()));

        DialogDriver driver;
        const QString cause = "Can't create Backup!\n" + collection.path() + " could not be read.";
        driver.expect(answerBox("Ok", cause + "\nNo such file or directory"));
        QVERIFY(!collection.data.createBackup());
        QCOMPARE(snapshotOf(collection.backups.path()), before);

        // Nor are the pictures left there without their items. The command tells why.
        const BackupOutcome outcome = collection.data.createBackupIn(collection.backups.path());
        QVERIFY(!outcome && outcome.copy == BackupCopy::Failed);
        QCOMPARE(outcome.failure.path, collection.path());
        QCOMPARE(outcome.failure.error, ENOENT);
        QCOMPARE(snapshotOf(collection.backups.path()), before);
    }

    void refusesWrongFolders()
    {
        BackedUpCollection collection;
        QVERIFY(collection.grow());
        QCOMPARE(collection.data.createBackupIn(collection.folder.filePath("COINS/old")).copy, BackupCopy::WrongPlace);
        DialogDriver driver;

        // Rotating would move, and in the end delete, a database that was opened inside a backup.
        QCOMPARE(collection.data.loadFile(collection.copy(0)), CDataFile::LOAD_OK);
        driver.expect(message("Wrong backup folder!"));
        QVERIFY(!collection.data.createBackup());
        QCOMPARE(namesIn(collection.backups.path()), "Coins.kz0");
    }

    // A second copy within the same second must not be written into the first: a restore backs up the collection it
    // replaces just before it reads the backup, which may be one made a moment ago.
    void copiesMadeWithinOneSecondAreEachWhole()
    {
        BackedUpCollection collection;
        collection.addPicture(collection.addItem("first"));
        QVERIFY(collection.save());
        QString first, second;
        QVERIFY(collection.data.createBackupOfFile(collection.path(), collection.backups.path(), &first));
        const QByteArray firstDatabase = contentOf(collection.path());
        collection.addPicture(collection.addItem("second"), Qt::blue);
        QVERIFY(collection.save());
        QVERIFY(collection.data.createBackupOfFile(collection.path(), collection.backups.path(), &second));

        QVERIFY(first != second);
        const auto databaseIn = [](const QString& backup) {
            return QDir(backup).entryInfoList({"*.kz"}, QDir::Files).value(0).filePath();
        };
        QCOMPARE(contentOf(databaseIn(first)), firstDatabase);
        QCOMPARE(contentOf(databaseIn(second)), contentOf(collection.path()));
        const auto picturesIn = [](const QString& backup) {
            return QDir(QDir(backup).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot).value(0).filePath())
                .entryList(QDir::Files)
                .size();
        };
        QCOMPARE(picturesIn(first), 1);
        QCOMPARE(picturesIn(second), 2);
    }

    void unknownDatabaseIsRestoredUnderAFreeName()
    {
        BackedUpCollection collection;
        collection.addPicture(collection.addItem({}));
        QVERIFY(collection.save());
        QVERIFY(collection.data.createBackupOfFile(collection.path(), collection.backups.path()));
        const QString folder = namesIn(collection.backups.path());
        QVERIFY(folder.contains(QRegularExpression("^Coins_[0-9a-f]{8}\\.kz0$")));
        const QString backup = collection.backups.filePath(folder + '/' + folder.chopped(1));
        collection.settings.knownDatabases.clear();

        DialogDriver driver;
        driver.expect([](QWidget* chooser) { chooser->close(); });
        QCOMPARE(collection.data.restoreBackupTo(backup), CDataFile::RESTORE_CANCELLED);
        driver.expect(chooseFolder(collection.folder.path()));
        QCOMPARE(collection.data.restoreBackupTo(backup), CDataFile::RESTORE_OK);
        QCOMPARE(collection.settings.knownDatabases, {collection.folder.filePath("Coins1.kz")});
        QCOMPARE(namesIn(collection.folder.filePath("Coins1")), "img00000001.jpg");

        collection.settings.knownDatabases.append(collection.path());
        QString restored;
        QCOMPARE(collection.data.restoreBackupTo(backup, &restored), CDataFile::RESTORE_OK);
        QCOMPARE(restored, collection.path());
        collection.data.clear();
        QCOMPARE(collection.data.restoreBackupTo(backup), CDataFile::RESTORE_AMBIGUOUS);
    }

    // A time-stamped copy adds "_" and its time in hexadecimal seconds; only that comes off the name.
    void restoresAnUnknownDatabaseUnderItsName_data()
    {
        QTest::addColumn<QString>("backupName");
        QTest::addColumn<QString>("restoredName");
        // 5f5e1000 is 1,600,000,000 seconds: September 2020.
        QTest::newRow("time stamp comes off") << "Coins_5f5e1000"
                                              << "Coins";
        QTest::newRow("underscore of the name stays") << "my_shop"
                                                      << "my_shop";
        QTest::newRow("date is no stamp") << "coins_20231231"
                                          << "coins_20231231";
        QTest::newRow("future is no stamp") << "shop_deadbeef"
                                            << "shop_deadbeef";
        QTest::newRow("capitals are no stamp") << "shop_5F5E1000"
                                               << "shop_5F5E1000";
        QTest::newRow("name is never empty") << "_5f5e1000"
                                             << "_5f5e1000";
    }
    void restoresAnUnknownDatabaseUnderItsName()
    {
        QFETCH(QString, backupName);
        QFETCH(QString, restoredName);
        BackedUpCollection collection;
        QVERIFY(collection.save());
        const QString backup = collection.backups.filePath(backupName + ".kz0/" + backupName + ".kz");
        QVERIFY(QDir().mkpath(QFileInfo(backup).path()) && QFile::copy(collection.path(), backup));
        collection.settings.knownDatabases.clear();
        const QTemporaryDir place;

        DialogDriver driver;
        driver.expect(chooseFolder(place.path()));
        QCOMPARE(collection.data.restoreBackupTo(backup), CDataFile::RESTORE_OK);
        QCOMPARE(collection.settings.knownDatabases, {place.filePath(restoredName + ".kz")});
    }

    // A picture folder is named by its database's name up to the first dot: Coins.Gift.kz takes Coins as well. A
    // restore chooses no name whose folder another database there takes, and replaces no such folder unasked.
    void aRestoreTakesNoPictureFolderThatAnotherDatabaseTakes()
    {
        BackedUpCollection collection;
        for (int i = 0; i < 2; ++i)
            QVERIFY(collection.grow());
        const QTemporaryDir place;
        putFile(place.filePath("Coins.Gift.kz"), "a gift");
        collection.settings.knownDatabases.clear();
        DialogDriver driver;
        driver.expect(chooseFolder(place.path()));
        QCOMPARE(collection.data.restoreBackupTo(collection.copy(1)), CDataFile::RESTORE_OK);
        QCOMPARE(collection.settings.knownDatabases, {place.filePath("Coins1.kz")});
        QCOMPARE(namesIn(place.path()), "Coins.Gift.kz Coins1 Coins1.kz");

        collection.settings.knownDatabases = QStringList{collection.path()};
        putFile(collection.folder.filePath("Coins.Gift.kz"), "a gift");
        const auto before = snapshotOf(collection.folder.path());
        const auto backups = snapshotOf(collection.settings.backupFolder); // a refused restore backs up nothing first
        FileFailure failure;
        QCOMPARE(collection.data.restoreBackupTo(collection.copy(1), nullptr, {}, &failure), CDataFile::RESTORE_FAILED);
        QVERIFY2(failure.cause.contains("its picture folder is also that of Coins.Gift.kz"), qPrintable(failure.cause));
        QCOMPARE(snapshotOf(collection.folder.path()), before);
        QCOMPARE(snapshotOf(collection.settings.backupFolder), backups);

        // Unless the user took the folder for the collection's own.
        rememberPictureAnswer(collection.path(), picturesOutside(collection.path()), PictureAnswer::Own,
                              collection.settings);
        QCOMPARE(collection.data.restoreBackupTo(collection.copy(1)), CDataFile::RESTORE_OK);
        QCOMPARE(itemCountOf(collection.path()), 1);
    }

    void failedRestoreChangesNothing()
    {
        BackedUpCollection collection;
        for (int i = 0; i < 3; ++i)
            QVERIFY(collection.grow());
        const auto before = snapshotOf(collection.folder.path());

        QCOMPARE(collection.data.restoreBackupTo(collection.path()), CDataFile::RESTORE_FAILED);

        QVERIFY(QFile::resize(collection.copy(2), QFileInfo(collection.copy(2)).size() - 1));
        QCOMPARE(collection.data.restoreBackupTo(collection.copy(2)), CDataFile::RESTORE_FAILED);

        // The backup vanishes while its pictures are being copied, so the last step fails.
        QTimer::singleShot(0, this, [&collection] { QFile::remove(collection.copy(1)); });
        QCOMPARE(collection.data.restoreBackupTo(collection.copy(1)), CDataFile::RESTORE_FAILED);
        QCOMPARE(snapshotOf(collection.folder.path()), before);
    }

    void folderCopyNeverHarmsItsSource()
    {
        const QTemporaryDir root;
        const QString source = root.filePath("source");
        const QString target = root.filePath("target");
        QVERIFY(QDir().mkpath(source + "/sub") && QDir().mkpath(target + "/old"));
        QVERIFY(writeFileAtomically(source + "/sub/.hidden", QByteArray("x")));
        const auto before = snapshotOf(source);

        QVERIFY(copyFolderWithProgress(source, source + '/'));
        QVERIFY(!copyFolderWithProgress(source, source + "/sub"));
        QVERIFY(!copyFolderWithProgress(source + "/sub", source));
        QVERIFY(copyFolderWithProgress(source, target));
        QCOMPARE(namesIn(target) + '/' + namesIn(target + "/sub"), "sub/.hidden");

        QVERIFY(!removeFolderWithProgress(target + "/sub/.hidden"));
        QVERIFY(QFile::link(source, target + "/link") && QFile::link(source, root.filePath("link")));
        QVERIFY(removeFolderWithProgress(target));
        QVERIFY(removeFolderWithProgress(root.filePath("link/")));
        QCOMPARE(namesIn(root.path()), "source");
        QCOMPARE(snapshotOf(source), before);
    }

    void passwordGuardsTheFile()
    {
        TestCollection collection;
        collection.data.setPassword("sécret");
        QVERIFY(collection.saveAndReopen());
        QVERIFY(collection.data.checkPassword("sécret"));
        QVERIFY(!collection.data.checkPassword("secret"));
        QVERIFY(!collection.data.checkPassword({}));

        const QString stored = collection.doc.password;
        collection.data.setPassword({});
        QVERIFY(collection.data.checkPassword("anything"));
        QVERIFY(collection.data.checkPassword("sécret", stored));
        QVERIFY(!collection.data.checkPassword(stored, stored));
    }
};

KZ_TEST_MAIN(BackupTest)
#include "BackupTest.moc"

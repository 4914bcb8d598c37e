#include "backup/BackupManagerDlg.h"
#include "backup/Copies.h"
#include "backup/CopyList.h"
#include "backup/RestoreManagerDlg.h"
#include "support/FileSizeLimit.h"
#include "support/FileSizes.h"
#include "support/TestFiles.h"
#include "support/TestMain.h"
#include "support/database/TestCollection.h"
#include "support/dialogs/BoxAnswers.h"
#include "support/platform/Leftovers.h"
#include "support/platform/SmallDisk.h"
#include "widgets/aweasome/AweasomeComboBox.h"

#include "database/FolderProgress.h"

#include <QDir>
#include <QDirIterator>
#include <QRandomGenerator>
#include <QScopeGuard>

namespace {

QMap<QString, QByteArray> filesBeside(const QString& databasePath)
{
    QMap<QString, QByteArray> files;
    for (const QFileInfo& entry : QFileInfo(databasePath).dir().entryInfoList(QDir::Files | QDir::Hidden))
        files.insert(entry.fileName(), contentOf(entry.filePath()));
    return files;
}

// Every name under a folder with a file's content, but those left out.
QMap<QString, QByteArray> treeOf(const QString& folder, const QStringList& leftOut = {})
{
    QMap<QString, QByteArray> tree;
    for (QDirIterator entries(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                              QDirIterator::Subdirectories);
         entries.hasNext();) {
        const QString path = entries.next();
        const QString name = QDir(folder).relativeFilePath(path);
        if (!leftOut.contains(name))
            tree.insert(name, entries.fileInfo().isFile() ? contentOf(path) : QByteArray("folder"));
    }
    return tree;
}

void cutEndOff(const QString& path)
{
    QFile::resize(path, QFileInfo(path).size() - 100);
}

// A known collection with three daily backups: of one, two and three items, each item with a picture.
struct BackedUp : TestCollection {
    BackedUp()
    {
        settings.backupCount = 3;
        settings.backupFolder = backups.path() + '/';
        settings.knownDatabases = QStringList{path()};
        for (const QColor color : {Qt::red, Qt::green, Qt::blue}) {
            addPicture(addItem(color.name()), color);
            QVERIFY(save());
            putFile(path(), contentOf(path()), QDateTime::currentDateTime().addDays(doc.recordCount() - 3));
            QVERIFY(data.createBackup());
        }
    }

    QString backup(int slot) const { return backups.filePath(QString("Coins.kz%1/Coins.kz").arg(slot)); }
    int pictureCount() const { return QDir(folder.filePath("Coins")).entryList(QDir::Files).size(); }

    QTemporaryDir backups;
};

} // namespace

class RestoringTest : public QObject
{
    Q_OBJECT

private slots:
    void theChosenBackupReturnsWithItsPictures_data()
    {
        QTest::addColumn<bool>("isOpen");
        QTest::newRow("the open database") << true;
        QTest::newRow("another database needs no reload") << false;
    }

    void theChosenBackupReturnsWithItsPictures()
    {
        QFETCH(bool, isOpen);
        BackedUp coins;
        TestCollection other;
        CBackupManagerDlgWin window(isOpen ? &coins.data : &other.data, &coins.settings, nullptr);
        other.settings.knownDatabases = coins.settings.knownDatabases;
        window.mainWidget->scanBackupFolder();
        window.show();
        QCOMPARE(window.mainWidget->backupList->count(), 3);
        window.mainWidget->backupList->setCurrentRow(1);

        // The question names the database that would be overwritten, when it is not the open one.
        const QString warning = isOpen ? "Your current database will be overwritten!\r\n"
                                       : "\"Coins\" will be overwritten!\r\n" + QDir::toNativeSeparators(coins.path());
        // The backups are older than the password: the user must learn that it is gone.
        if (isOpen) {
            coins.data.setPassword("secret");
            QVERIFY(coins.save());
        }

        DialogDriver driver;
        driver.expect(answerBox("No", warning)).expect(answerBox("Yes", warning));
        clickButton(&window, "Restore");
        QCOMPARE(coins.pictureCount(), 3);
        driver.expect(answerBox("Ok", "It holds 2 items and has no password."));
        clickButton(&window, "Restore");
        QVERIFY(driver.isDone());
        QVERIFY(!window.isVisible() && coins.reopen());
        QCOMPARE(window.mainWidget->restored, isOpen);
        QCOMPARE(coins.doc.recordCount(), 2);
        QCOMPARE(coins.pictureCount(), 2);
    }

    // The collection that a backup replaces is backed up first, and the program's own restore brings it back.
    void theCollectionThatABackupReplacesCanBeTakenBack()
    {
        BackedUp coins;
        for (const auto& item : coins.doc.records)
            item->setText(TestCollection::Title, "Renamed " + item->getString(TestCollection::Title, FIELD_STRING),
                          FIELD_STRING);
        QVERIFY(coins.save());
        const QByteArray renamed = contentOf(coins.path());
        const auto pictures = [&coins] {
            QMap<QString, QByteArray> found;
            for (const QFileInfo& picture : QDir(coins.folder.filePath("Coins")).entryInfoList(QDir::Files))
                found.insert(picture.fileName(), contentOf(picture.filePath()));
            return found;
        };
        const QMap<QString, QByteArray> renamedPictures = pictures();
        QCOMPARE(renamedPictures.size(), 3);

        const auto restore = [&coins](const QString& startsWith, const QString& told) {
            CBackupManagerDlgWin window(&coins.data, &coins.settings, nullptr);
            window.mainWidget->scanBackupFolder();
            window.show();
            CopyList* list = window.mainWidget->backupList;
            for (int row = 0; row < list->count() && !list->chosenPath().startsWith(startsWith); ++row)
                list->setCurrentRow(row);
            QVERIFY2(list->chosenPath().startsWith(startsWith), qPrintable(list->chosenPath()));
            DialogDriver driver;
            driver.expect(answerBox("Yes", "overwritten")).expect(answerBox("Ok", told));
            clickButton(&window, "Restore");
            QVERIFY(driver.isDone());
            QVERIFY(window.mainWidget->restored);
        };
        const QStringList before = QDir(coins.backups.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        restore(coins.backups.filePath("Coins.kz1"), "The collection that it replaced was backed up first, to ");
        QCOMPARE(contentOf(coins.path()), contentOf(coins.backup(1)));
        QCOMPARE(pictures().size(), 2);

        QStringList made = QDir(coins.backups.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        for (const QString& old : before)
            made.removeAll(old);
        QCOMPARE(made.size(), 1);
        restore(coins.backups.filePath(made.first()), "It holds 3 items");
        QCOMPARE(contentOf(coins.path()), renamed);
        QCOMPARE(pictures(), renamedPictures);
    }

    // Nothing is replaced that would be nowhere else.
    void aCollectionThatCannotBeBackedUpFirstIsNotReplaced()
    {
        BackedUp coins;
        const QByteArray before = contentOf(coins.path());
        const QStringList backups = QDir(coins.backups.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        const FileSizeLimit limit(QFileInfo(coins.path()).size() - 1); // the backup to restore is smaller
        FileFailure failure;
        QCOMPARE(coins.data.restoreBackupTo(coins.backup(1), nullptr, {}, &failure), CDataFile::RESTORE_FAILED);
        QVERIFY2(
            failure.cause.startsWith("The collection that the restore would replace could not be backed up first") &&
                failure.cause.contains("File too large"),
            qPrintable(failure.cause));
        QCOMPARE(contentOf(coins.path()), before);
        QCOMPARE(coins.pictureCount(), 3);
        QCOMPARE(QDir(coins.backups.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), backups);
    }

    // A copy made before a restore is one of the backups that the preferences count, and says what it was made before.
    void copiesBeforeRestoresCountAmongTheBackupsAndSaySo()
    {
        BackedUp coins;
        const auto ownBackups = [&coins] {
            return QDir(coins.backups.path()).entryList({"Coins*.kz*"}, QDir::Dirs | QDir::NoDotAndDotDot, QDir::Time);
        };
        const QStringList daily = ownBackups();
        QCOMPARE(daily.size(), 3);
        const QString chosen = coins.backup(1);
        const QString chosenTime = QFileInfo(chosen).lastModified().toString("yyyy-MM-dd  hh:mm:ss");
        QString keptIn;
        QCOMPARE(coins.data.restoreBackupTo(chosen, nullptr, {}, nullptr, &keptIn), CDataFile::RESTORE_OK);
        QStringList now = ownBackups();
        QCOMPARE(now.size(), 3);
        QVERIFY2(now.contains(QFileInfo(keptIn).fileName()), qPrintable(now.join(' ')));
        QVERIFY2(!now.contains("Coins.kz2"), qPrintable(now.join(' '))); // the oldest

        CBackupManagerDlgWin window(&coins.data, &coins.settings, nullptr);
        window.mainWidget->scanBackupFolder();
        window.show();
        CopyList* list = window.mainWidget->backupList;
        QStringList rows;
        for (int row = 0; row < list->count(); ++row)
            rows.append(list->item(row)->text());
        const QString before = "Made before the restore of the backup of " + chosenTime;
        QCOMPARE(rows.filter(before).size(), 1);
        QVERIFY2(rows.filter("Made before").size() == 1, qPrintable(rows.join(" | ")));
        list->setCurrentRow(int(rows.indexOf(rows.filter(before).first())));
        QCOMPARE(list->chosenPath(), keptIn + '/' + QFileInfo(keptIn).completeBaseName() + ".kz");
        DialogDriver driver;
        driver.expect(answerBox("No", "This backup of Coins was made before a restore. " + before + ".\r\n"));
        clickButton(&window, "Restore");
        QVERIFY(driver.isDone());

        // A folder of the user's of such a name is no backup that the program made, and stays.
        const QString users = coins.backups.filePath("Coins_10000000.kz0");
        putFile(users + "/Coins_10000000.kz", contentOf(coins.path()));
        QCOMPARE(coins.data.restoreBackupTo(coins.backup(0), nullptr, {}, nullptr, &keptIn), CDataFile::RESTORE_OK);
        now = ownBackups();
        QVERIFY2(now.size() == 4 && now.contains("Coins_10000000.kz0") && now.contains(QFileInfo(keptIn).fileName()),
                 qPrintable(now.join(' ')));
    }

    // With backups off the program makes none by itself, and a restore takes none of those made before away.
    void aRestoreWithBackupsOffKeepsEveryBackup()
    {
        BackedUp coins;
        const auto ownBackups = [&coins] {
            return QDir(coins.backups.path()).entryList({"Coins*.kz*"}, QDir::Dirs | QDir::NoDotAndDotDot);
        };
        const QStringList daily = ownBackups();
        QCOMPARE(daily.size(), 3);
        coins.settings.backupCount = 0;
        QString keptIn;
        QCOMPARE(coins.data.restoreBackupTo(coins.backup(1), nullptr, {}, nullptr, &keptIn), CDataFile::RESTORE_OK);
        const QStringList now = ownBackups();
        QCOMPARE(now.size(), 4);
        for (const QString& backup : daily)
            QVERIFY2(now.contains(backup), qPrintable(backup));
    }

    void aRestoreThatReplacesNothingKeepsNoCopy_data()
    {
        QTest::addColumn<bool>("backupsOnTheSmallDisk");
        QTest::addColumn<QString>("cause");
        // The restore's own copy of the backup finds no room beside the collection.
        QTest::newRow("a nearly full disk under the collection") << false << "not enough free space on the disk";
        // Room for the database and not for its pictures: a copy without them would lose them.
        QTest::newRow("backups on a disk with room for the database only")
            << true << "could not be backed up first, and nothing was replaced";
    }

    void aRestoreThatReplacesNothingKeepsNoCopy()
    {
        QFETCH(bool, backupsOnTheSmallDisk);
        QFETCH(QString, cause);
        BackedUp coins;
        SmallDisk disk(1 << 20);
        if (!disk.isValid())
            QSKIP("No file system can be mounted here: the test needs to be root");
        constexpr int kPicture = 256 * 1024;
        QByteArray noise(kPicture, Qt::Uninitialized);
        for (int i = 0; i < noise.size(); ++i)
            noise[i] = char(QRandomGenerator::global()->bounded(256));
        QString database = coins.path();
        if (backupsOnTheSmallDisk) {
            putFile(coins.folder.filePath("Coins/large.png"), noise);
            coins.settings.backupFolder = disk.path() + '/';
        } else {
            putFile(imagesFolderOf(coins.backup(1)) + "/large.png", noise);
            database = disk.path() + "/Coins.kz";
            QVERIFY(QFile::copy(coins.path(), database));
            QVERIFY(copyFolderWithProgress(coins.folder.filePath("Coins"), disk.path() + "/Coins"));
            coins.settings.knownDatabases = QStringList{database};
        }
        QVERIFY(disk.fill());
        const QString filler = disk.path() + "/filler";
        // Room for the journal and a database, not for the large picture.
        QVERIFY(QFile::resize(filler, QFileInfo(filler).size() - (QFileInfo(coins.path()).size() + 3 * 4096) * 4));
        const auto beforeDisk = treeOf(disk.path(), {"filler"});
        const auto beforeBackups = treeOf(coins.backups.path());
        const auto beforeCollection = treeOf(QFileInfo(database).path());

        FileFailure failure;
        QString keptIn;
        QCOMPARE(coins.data.restoreBackupTo(coins.backup(1), nullptr, {}, &failure, &keptIn),
                 CDataFile::RESTORE_FAILED);
        QVERIFY2(restoreFailureText(failure).contains(cause), qPrintable(restoreFailureText(failure)));
        QVERIFY(keptIn.isEmpty());
        QCOMPARE(treeOf(disk.path(), {"filler"}), beforeDisk);
        QCOMPARE(treeOf(coins.backups.path()), beforeBackups);
        QCOMPARE(treeOf(QFileInfo(database).path()), beforeCollection);
    }

    void aRestoredVersionTellsWhatTheCollectionIsNow_data()
    {
        QTest::addColumn<bool>("versionHasPassword");
        QTest::addColumn<QString>("told");
        QTest::newRow("saved before the password was set") << false << "It holds 3 items and has no password.";
        QTest::newRow("saved with the password") << true << "It holds 3 items and has a password.";
    }

    // A version saved before the password brings back none, without a word unless told.
    void aRestoredVersionTellsWhatTheCollectionIsNow()
    {
        QFETCH(bool, versionHasPassword);
        QFETCH(QString, told);
        BackedUp coins;
        const QString version = coins.path() + ".000";
        if (!versionHasPassword)
            QVERIFY(QFile::copy(coins.path(), version));
        coins.data.setPassword("secret");
        QVERIFY(coins.save());
        if (versionHasPassword) {
            QVERIFY(QFile::copy(coins.path(), version));
            coins.addItem("Shilling");
            QVERIFY(coins.save());
        }

        DialogDriver driver;
        driver
            .expect([](QWidget* dialog) { clickButton(dialog, "Restore"); }) // the newest
            .expect(answerBox("Ok", "The version has been restored to " + QDir::toNativeSeparators(coins.path()) +
                                        ".\r\n" + told +
                                        "\r\nThe collection that it replaced was backed up first, to " +
                                        QDir::toNativeSeparators(coins.backups.path())));
        QCOMPARE(CRestoreManagerDlg::execRestoreDialog(&coins.settings, coins.path(), {}, nullptr),
                 CRestoreManagerDlg::Restored);
        QVERIFY(driver.isDone());
        sDBFileInfo restored;
        QVERIFY(CDataFile::readFileHeader(coins.path(), &restored));
        QCOMPARE(restored.accessMode != 0, versionHasPassword);
    }

    void givingUpTheFolderChoiceIsNoError()
    {
        BackedUp coins;
        CBackupManagerDlgWin window(&coins.data, &coins.settings, nullptr);
        window.mainWidget->scanBackupFolder();
        window.show();
        window.mainWidget->backupList->setCurrentRow(0);
        coins.settings.knownDatabases.clear(); // so the restore asks where to put it

        DialogDriver driver;
        driver.expect([](QWidget* chooser) {
            QCOMPARE(chooser->windowTitle(), "Select path to recovery of Coins");
            chooser->close();
        });
        clickButton(&window, "Restore");
        QVERIFY(driver.isDone());
        QVERIFY(window.isVisible() && !window.mainWidget->restored);
    }

    void damagedAndForeignBackupsAreLeftOut()
    {
        BackedUp coins;
        TestCollection other;
        other.doc.cfuid = "another";
        QVERIFY(other.save() && other.data.createBackupIn(coins.backups.path()));
        cutEndOff(coins.backup(0));

        CBackupManagerDlgWin window(&coins.data, &coins.settings, nullptr);
        CBackupManagerDlg* manager = window.mainWidget;
        manager->scanBackupFolder();
        window.show();
        QCOMPARE(manager->backupList->count(), 3);
        manager->databaseCombo->setCurrentIndex(1);
        QCOMPARE(manager->backupList->count(), 2);

        // It comes to harm after it was listed.
        cutEndOff(coins.backup(1));
        const QByteArray before = contentOf(coins.path());
        DialogDriver driver;
        driver.expect(answerBox("Ok", "not restored")); // nothing is asked of a backup that cannot be restored
        clickButton(&window, "Restore");
        QVERIFY(window.isVisible() && !manager->restored);
        QVERIFY(contentOf(coins.path()) == before && coins.pictureCount() == 3);
    }

    void aBackupThatCannotBeWrittenSaysWhereAndWhy()
    {
        BackedUp coins;
        CBackupManagerDlgWin window(&coins.data, &coins.settings, nullptr);
        window.mainWidget->scanBackupFolder();
        window.show();
        window.mainWidget->backupList->setCurrentRow(1);
        // Smaller than the backup, so that it is backed up first, and the restore's own copy is what fails.
        putFile(coins.path(), contentOf(coins.backup(2)));
        const QByteArray before = contentOf(coins.path());

        const FileSizeLimit limit(QFileInfo(coins.backup(1)).size() - 1);
        DialogDriver driver;
        QString told;
        driver.expect(answerBox("Yes", "overwritten")).expect([&told](QWidget* box) {
            told = boxText(box);
            answerBox("Ok")(box);
        });
        clickButton(&window, "Restore");
        QVERIFY(driver.isDone());
        QVERIFY2(told.startsWith("The backup was not restored.\n") && told.contains(coins.folder.path()) &&
                     told.contains("File too large"),
                 qPrintable(told));
        QVERIFY(window.isVisible() && !window.mainWidget->restored);
        QVERIFY(contentOf(coins.path()) == before && coins.pictureCount() == 3);
    }

    void aVersionReplacesADamagedFile()
    {
        BackedUp coins;
        const auto restore = [&coins] {
            return CRestoreManagerDlg::execRestoreDialog(&coins.settings, coins.path(), {}, nullptr);
        };
        const QByteArray half = contentOf(coins.path()).left(int(QFileInfo(coins.path()).size() / 2));
        putFile(coins.path(), half);
        putFile(coins.path() + ".001", half);
        DialogDriver driver;
        driver.expect([](QWidget* dialog) { QCOMPARE(dialog->findChild<CopyList*>()->count(), 0); });
        QCOMPARE(restore(), CRestoreManagerDlg::NotRestored);

        const QString version = coins.path() + ".013";
        QVERIFY(QFile::copy(coins.backup(1), version));
        driver.expect([&](QWidget* dialog) {
            QVERIFY(QFile::rename(version, version + "-away"));
            clickButton(dialog, "Restore");
            QVERIFY(QFile::rename(version + "-away", version));
        });
        driver.expect(answerBox("Ok", "Can't restore"));
        QCOMPARE(restore(), CRestoreManagerDlg::NotRestored);
        QCOMPARE(contentOf(coins.path()), half);

        driver.expect([](QWidget* dialog) { clickButton(dialog, "Restore"); })
            .expect(answerBox("Ok", "The database that it replaced could not be read. It was backed up as it was, "
                                    "with its pictures, to " +
                                        QDir::toNativeSeparators(coins.backups.path())));
        QCOMPARE(restore(), CRestoreManagerDlg::Restored);
        QVERIFY(coins.reopen());
        QCOMPARE(coins.doc.recordCount(), 2);
        // What is left of it may still be worth something to the user.
        const QStringList kept = QDir(coins.backups.path()).entryList({"Coins_*"}, QDir::Dirs);
        QCOMPARE(kept.size(), 1);
        const QString keptDatabase = coins.backups.filePath(kept.first() + '/' + QString(kept.first()).chopped(1));
        QCOMPARE(contentOf(keptDatabase), half);
        QCOMPARE(QDir(imagesFolderOf(keptDatabase)).entryList(QDir::Files).size(), 3);
    }

    // Nothing is replaced that would be nowhere else: a collection that cannot be backed up first stays as it is.
    void aVersionRestoreThatCannotBackUpTheCollectionChangesNothing()
    {
        BackedUp coins;
        QVERIFY(QFile::copy(coins.backup(2), coins.path() + ".001"));
        coins.settings.backupFolder = coins.folder.filePath("Coins/old/"); // among its pictures
        const QMap<QString, QByteArray> before = filesBeside(coins.path());
        DialogDriver driver;
        driver.expect([](QWidget* dialog) { clickButton(dialog, "Restore"); })
            .expect(answerBox("Ok", "Can't restore the database!\nThe collection that the restore would replace could "
                                    "not be backed up first, and nothing was replaced.\n"));
        QCOMPARE(CRestoreManagerDlg::execRestoreDialog(&coins.settings, coins.path(), {}, nullptr),
                 CRestoreManagerDlg::NotRestored);
        QVERIFY(driver.isDone());
        QCOMPARE(filesBeside(coins.path()), before);
        QCOMPARE(coins.pictureCount(), 3);
        QVERIFY(!QFileInfo::exists(coins.folder.filePath("Coins/old")));
    }

    void aRestoredVersionCanBeTakenBack()
    {
        BackedUp coins;
        QVERIFY(QFile::copy(coins.backup(2), coins.path() + ".005")); // one item
        const auto restoreNewest = [&coins] {
            DialogDriver driver;
            driver
                .expect([](QWidget* dialog) { clickButton(dialog, "Restore"); }) // the newest
                .expect(answerBox("Ok", "The collection that it replaced was backed up first, to "));
            return CRestoreManagerDlg::execRestoreDialog(&coins.settings, coins.path(), {}, nullptr);
        };

        QCOMPARE(restoreNewest(), CRestoreManagerDlg::Restored);
        QVERIFY(coins.reopen());
        QCOMPARE(coins.doc.recordCount(), 1);
        QVERIFY(QFile::remove(coins.path() + ".005"));
        QCOMPARE(restoreNewest(), CRestoreManagerDlg::Restored); // the database as it was, now ".000"
        QVERIFY(coins.reopen());
        QCOMPARE(coins.doc.recordCount(), 3);
        QVERIFY(temporariesIn(QFileInfo(coins.path()).path()).isEmpty());
    }

    // The versions move on only once the chosen one has taken the database's place.
    void aVersionRestoreWhoseLastStepFailsKeepsEveryVersion()
    {
        BackedUp coins;
        QVERIFY(QFile::copy(coins.backup(1), coins.path() + ".000"));
        QVERIFY(QFile::copy(coins.backup(2), coins.path() + ".001"));
        const QMap<QString, QByteArray> before = filesBeside(coins.path());
        if (!makeImmutable(coins.path(), true))
            QSKIP("This file system or user cannot make a file immutable");
        const auto release = qScopeGuard([&coins] { makeImmutable(coins.path(), false); });

        FileFailure failure;
        QVERIFY(!restoreVersion(coins.path() + ".000", coins.path(), &coins.settings, &failure));
        QCOMPARE(failure.path, coins.path());
        QCOMPARE(failure.error, EPERM);
        QCOMPARE(filesBeside(coins.path()), before);
        QCOMPARE(QDir(coins.folder.path()).entryList({".restoring*"}, QDir::AllEntries | QDir::Hidden), {});
    }

    void aVersionRestoreThatCannotKeepTheReplacedDatabaseChangesNothing_data()
    {
        QTest::addColumn<bool>("fullDisk");
        QTest::addColumn<bool>("versionAtFirst"); // to be moved aside, and put back
        QTest::addColumn<int>("error");
        QTest::newRow("a folder at .000") << false << false << EISDIR;
        QTest::newRow("a disk with room for the version only") << true << false << ENOSPC;
        QTest::newRow("a disk with room for the version only, and a version at .000") << true << true << ENOSPC;
    }

    // The database that a version replaces becomes ".000", or it stays the database: it is nowhere else.
    void aVersionRestoreThatCannotKeepTheReplacedDatabaseChangesNothing()
    {
        QFETCH(bool, fullDisk);
        QFETCH(bool, versionAtFirst);
        QFETCH(int, error);
        BackedUp coins;
        std::optional<SmallDisk> disk;
        QString database = coins.path();
        if (fullDisk) {
            for (int i = 0; i < 500; ++i) // far more than the version to restore
                coins.addItem(QString("Coin %1").arg(i));
            QVERIFY(coins.save());
            disk.emplace(1 << 20);
            if (!disk->isValid())
                QSKIP("No file system can be mounted here: the test needs to be root");
            database = disk->path() + "/Coins.kz";
            QVERIFY(QFile::copy(coins.path(), database));
        } else {
            QVERIFY(QDir().mkpath(database + ".000/in the way"));
        }
        const QString version = database + ".001";
        QVERIFY(QFile::copy(coins.backup(2), version)); // one item
        if (versionAtFirst)
            QVERIFY(QFile::copy(coins.backup(1), database + ".000"));
        if (fullDisk) {
            // Room for the copy of the version and the journal, and not for the database as ".000".
            constexpr qint64 kPage = 4096;
            QVERIFY(disk->fill());
            const QString filler = disk->path() + "/filler";
            QVERIFY(QFile::resize(filler, QFileInfo(filler).size() - (QFileInfo(version).size() / kPage + 4) * kPage));
            QVERIFY(QFileInfo(database).size() > 8 * kPage);
        }
        const QMap<QString, QByteArray> before = filesBeside(database);

        FileFailure failure;
        QVERIFY(!restoreVersion(version, database, &coins.settings, &failure));
        QCOMPARE(failure.path, database + ".000");
        QCOMPARE(failure.error, error);
        QCOMPARE(filesBeside(database), before);
        QCOMPARE(QFileInfo(database).dir().entryList({".restoring*"}, QDir::AllEntries | QDir::Hidden), {});
    }
};

KZ_TEST_MAIN(RestoringTest)
#include "RestoringTest.moc"

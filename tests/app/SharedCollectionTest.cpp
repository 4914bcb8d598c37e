// One collection opened by two programs, each with a home of its own, as two users of one machine would.

#include "controller/CollectionAccess.h"
#include "database/backups/RestoreJournal.h"
#include "database/images/Storage.h"
#include "database/text/CustomFiles.h"
#include "designer/ReportDocument.h"
#include "designer/window/ReportCreator.h"
#include "dialogs/ProgressDialog.h"
#include "dialogs/StatusWidget.h"
#include "editing/fields/TextEdit.h"
#include "editing/pictures/ImageManager.h"
#include "platform/CollectionLock.h"
#include "reports/csv/CsvExport.h"
#include "reports/custom/CustomReport.h"
#include "structure/DBStructureDlg.h"
#include "support/HangGuard.h"
#include "support/TestFiles.h"
#include "support/TestMain.h"
#include "support/database/TestCollection.h"
#include "support/dialogs/BoxAnswers.h"
#include "support/platform/SmallDisk.h"
#include "support/shell/TestProgram.h"
#include "views/grid/ListWidget.h"
#include "widgets/Tab.h"
#include "widgets/aweasome/AweasomeDoubleButtonVertical.h"
#include "widgets/aweasome/AweasomePushButton.h"

#include <QDeadlineTimer>
#include <QDirIterator>
#include <QMimeData>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>
#include <QTimer>

namespace {

constexpr int kStartTimeoutMs = 60'000;
constexpr int kPollMs = 20;

struct Coins : TestCollection {
    Coins()
    {
        addItem("Penny");
        QVERIFY(save());
    }
};

// The real program, started on the collection by another user: a home, settings and runtime folder of its own.
class OtherUser
{
public:
    // How far it has come when the test goes on.
    enum class Until {
        Holding,       // it holds the collection
        HoldingUnseen, // it holds it, taken while this program handled no events, as during a long command
        Warning,       // it warns, holding nothing, as about a collection that another program has open
    };

    explicit OtherUser(const QString& collection, Until until = Until::Holding)
    {
        const QString home = m_root.filePath("home");
        const QString data = home + "/.local/share";
        const QString runtime = m_root.filePath("run");
        for (const QString& folder : {data, home + "/.cache", home + "/.config", runtime})
            QVERIFY(QDir().mkpath(folder));
        QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        CAppSettings settings;
        settings.localDataPath = data;
        QVERIFY(settings.saveSettings()); // not a first run

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("HOME", home);
        environment.insert("XDG_DATA_HOME", data);
        environment.insert("XDG_CACHE_HOME", home + "/.cache");
        environment.insert("XDG_CONFIG_HOME", home + "/.config");
        environment.insert("XDG_RUNTIME_DIR", runtime);
        m_program.setProcessEnvironment(environment);
        m_program.setProcessChannelMode(QProcess::ForwardedChannels);
        m_program.start(QCoreApplication::applicationDirPath() + "/../bin/curatorixsuite", {collection});
        switch (until) {
        case Until::Holding:
            QTRY_VERIFY_WITH_TIMEOUT(holds(collection), kStartTimeoutMs);
            break;
        case Until::HoldingUnseen:
            for (const QDeadlineTimer patience(kStartTimeoutMs); !holds(collection) && !patience.hasExpired();)
                QThread::msleep(kPollMs);
            QVERIFY(holds(collection));
            break;
        case Until::Warning:
            QTRY_VERIFY_WITH_TIMEOUT(holds(collection) || warns(), kStartTimeoutMs);
            QVERIFY2(!holds(collection), "it took the collection");
            break;
        }
    }

    ~OtherUser() { crash(); }

    bool holds(const QString& collection) const
    {
        const std::optional<CollectionLock::Holder> holder = CollectionLock::holderOf(collection);
        return holder && holder->pid == m_program.processId();
    }

    // A box titled "Warning" of its own is on the screen.
    bool warns() const
    {
        QProcess search;
        search.start("xdotool", {"search", "--all", "--onlyvisible", "--pid", QString::number(m_program.processId()),
                                 "--name", "^Warning$"});
        return search.waitForFinished() && search.exitStatus() == QProcess::NormalExit && search.exitCode() == 0;
    }

    void crash()
    {
        m_program.kill();
        m_program.waitForFinished();
    }

private:
    QTemporaryDir m_root;
    QProcess m_program;
};

QString firstTitleOf(TestCollection& collection)
{
    return collection.reopen() ? collection.data.getFieldValueText(collection.doc.recordAt(0), TestCollection::Title)
                               : QString();
}

bool isThisProgramsLock(const QString& collection)
{
    const std::optional<CollectionLock::Holder> holder = CollectionLock::holderOf(collection);
    return holder && holder->isThisProgram();
}

// Whatever it asks, the answer that writes nothing: the save refused, or not replacing what is on disk.
void answerWithoutSaving(QWidget* box)
{
    answerBox(boxText(box).contains("Would you like") ? "No" : "Ok")(box);
}

void retitleFirstItem(const TestProgram& program, const QString& title)
{
    program->doc->recordAt(0)->setText(TestCollection::Title, title, FIELD_STRING);
    program->docView->modified = true;
}

void makeAutoSaveDue(const TestProgram& program)
{
    QVERIFY(program->autoSaveTimer->isActive());
    QTimerEvent tick(program->autoSaveTimer->timerId());
    QCoreApplication::sendEvent(program->autoSaveTimer, &tick);
}

// Every file under the folder, with its content.
QMap<QString, QByteArray> filesUnder(const QString& folder)
{
    QMap<QString, QByteArray> files;
    for (QDirIterator entries(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); entries.hasNext();)
        files.insert(entries.next(), contentOf(entries.filePath()));
    return files;
}

// The read-only refusal, rather than a message that blames the picture.
DialogDriver::Step refusalOfPicture(const QString& expectedText)
{
    return [expectedText](QWidget* box) {
        QVERIFY2(!boxText(box).contains("corrupted"), qPrintable(boxText(box)));
        answerBox("Ok", expectedText)(box);
    };
}

void dropFile(CTextEdit& edit, const QString& path)
{
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(path)});
    QDragEnterEvent enter({5, 5}, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(edit.viewport(), &enter);
    QDropEvent drop({5, 5}, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(edit.viewport(), &drop);
}

enum class Restore { Version, Backup, VersionOfBroken };

} // namespace

Q_DECLARE_METATYPE(Restore)

class SharedCollectionTest : public QObject
{
    Q_OBJECT

private slots:
    void aCollectionInUseOpensOnlyReadOnly()
    {
        const Coins coins;
        const QByteArray saved = contentOf(coins.path());
        OtherUser other(coins.path());
        const TestProgram program;

        DialogDriver driver;
        driver.expect(answerBox("Cancel", "Coins.kz is in use by"));
        QVERIFY(!program->openDatabaseFile(coins.path()));
        QVERIFY(program->datafile->isNoDocument());

        driver.expect(answerBox("Open read-only", "Read-only, nothing can be saved to it."));
        QVERIFY(program->openDatabaseFile(coins.path()));
        QVERIFY(program->isReadOnly());
        QCOMPARE(program.rowTitles(), QStringList{"Penny"});
        QCoreApplication::processEvents();
        QVERIFY(program.window().windowTitle().contains("(read-only)"));

        retitleFirstItem(program, "Shilling");
        makeAutoSaveDue(program);
        QVERIFY(program->stat->messages.value(0).text.startsWith("Read-only: Coins.kz is in use by"));
        driver.expect(answerBox("Ok", "Use \"Save as\" to work on a copy"));
        program.click(program->leftSaveButton);
        const QString picture = coins.writePictureFile("Coins/img0000002a.jpg"); // the other program's, new
        driver.expect(answerBox("Ok", "Coins.kz is in use by"));
        program.click(program->tab->m_pTrashButton);
        QVERIFY(QFileInfo::exists(picture));
        QCOMPARE(contentOf(coins.path()), saved);
        QVERIFY(!QFileInfo::exists(coins.path() + ".000"));

        // A program that crashed holds nothing.
        other.crash();
        QVERIFY(program->openDatabaseFile(coins.path()));
        QVERIFY(!program->isReadOnly());
        retitleFirstItem(program, "Crown");
        program.click(program->leftSaveButton);
        QVERIFY(contentOf(coins.path()) != saved && QFileInfo::exists(coins.path() + ".000"));
    }

    void aRestoreHoldsTheCollectionToItsEnd_data()
    {
        QTest::addColumn<Restore>("restore");
        QTest::newRow("a version, chosen from its list") << Restore::Version;
        QTest::newRow("a backup, once it may replace the collection") << Restore::Backup;
        QTest::newRow("a version of a collection that does not read, and its reading") << Restore::VersionOfBroken;
    }

    // From its first question to its end, a restore holds the lock of a collection that is not open here: another
    // program that opens it meanwhile is told that it is in use, and the restore is carried out and lets go. A
    // collection that is offered its versions as it does not read is held until what was restored is read.
    void aRestoreHoldsTheCollectionToItsEnd()
    {
        QFETCH(Restore, restore);
        Coins coins;
        const QTemporaryDir backups;
        QVERIFY(QFile::copy(coins.path(), coins.path() + ".000"));
        QVERIFY(coins.data.createBackupOfFile(coins.path(), backups.path()));
        const QString copy =
            restore == Restore::Backup
                ? QDirIterator(backups.path(), {"*.kz"}, QDir::Files, QDirIterator::Subdirectories).next()
                : coins.path() + ".000";
        const QByteArray restored = contentOf(copy);
        coins.addItem("Shilling");
        QVERIFY(coins.save());
        if (restore == Restore::VersionOfBroken)
            putFile(coins.path(), "not a collection");
        const TestProgram program;
        program->settings->knownDatabases = QStringList{coins.path()};

        std::optional<OtherUser> other;
        const auto openElsewhere = [&] { other.emplace(coins.path(), OtherUser::Until::Warning); };
        DialogDriver driver;
        const auto chooseVersion = [&](QWidget* versions) {
            openElsewhere();
            clickButton(versions, "Restore");
        };
        switch (restore) {
        case Restore::Version:
            driver.expect(chooseVersion).expect(answerBox("Ok", "The version has been restored"));
            QVERIFY(restoreVersionOver(coins.path(), {}, true, program->datafile, &program.window()));
            break;
        case Restore::Backup: {
            const auto mayReplace = [&](const QString& target, std::unique_ptr<CollectionLock>& held) {
                const bool may = mayRestoreOver(target, false, program->datafile, &program.window(), held);
                openElsewhere();
                return may;
            };
            QCOMPARE(program->datafile->restoreBackupTo(copy, nullptr, mayReplace), CDataFile::RESTORE_OK);
            break;
        }
        case Restore::VersionOfBroken:
            driver.expect(chooseVersion).expect(answerBox("Ok", "The version has been restored"));
            QVERIFY(program->openDatabaseFile(coins.path()));
            QCOMPARE(program.rowTitles(), QStringList{"Penny"});
            break;
        }
        QVERIFY(driver.isDone());
        QVERIFY(other && other->warns());
        QCOMPARE(contentOf(coins.path()), restored);
        const std::optional<CollectionLock::Holder> holder = CollectionLock::holderOf(coins.path());
        QCOMPARE(holder.has_value(), restore == Restore::VersionOfBroken);
        QVERIFY(!holder || holder->isThisProgram());
    }

    // The holder's reports, pictures and copied files lie in the collection's folder: the report designer, the report
    // manager, the picture strip and the text field's copies write nothing there until the user saves a copy.
    void nothingIsWrittenIntoTheFolderOfACollectionInUse()
    {
        Coins coins;
        const QString folder = coins.storage.imageFolder();
        ReportDocument theirs(&coins.data, &coins.settings);
        theirs.reportName = "Theirs";
        QVERIFY(QDir().mkpath(folder) && theirs.saveFile(folder + "report1.kzr"));
        const QString picture = coins.writePictureFile("picture.jpg");
        const QString scan = coins.folder.filePath("scan.pdf");
        putFile(scan, "mine");
        const QMap<QString, QByteArray> before = filesUnder(folder);

        OtherUser other(coins.path());
        const TestProgram program;
        DialogDriver driver;
        driver.expect(answerBox("Open read-only"));
        QVERIFY(program->openDatabaseFile(coins.path()));
        const QString refusal = "Coins.kz is in use by";
        {
            CReportCreatorWin designer(program->datafile, program->settings, nullptr, CReportCreator::Report);
            designer.creator->pageEditor->fileName = "report1.kzr";
            designer.show();
            driver.expect(answerBox("Ok", "Can't save report!\r\n" + refusal));
            clickButton(&designer, "Save");
        }
        {
            CCustomReportWin manager(program->datafile, program->settings, nullptr);
            manager.show();
            manager.report->selectReport(folder + "report1.kzr");
            driver.expect(answerBox("Ok", refusal)).expect(answerBox("Ok", refusal));
            clickButton(&manager, "Copy");
            clickButton(&manager, "Delete");
        }
        program->settings->copyFilesMode = CopyFilesMode::Copy;
        CTextEdit notes(nullptr, "QWidget", nullptr, program->datafile);
        notes.show();
        driver.expect(answerBox("Ok", "The file could not be copied\n\"scan.pdf\"\r\n" + refusal));
        dropFile(notes, scan);
        QCOMPARE(notes.value(), QString());
        CImageManager strip(nullptr, CImageManager::kMaxImages, program->m_pStorage, program->settings, nullptr, 1.0);
        driver.expect(refusalOfPicture(refusal));
        QVERIFY(!strip.addImageFile(picture));
        QCOMPARE(program->m_pStorage->storeImage(QImage(8, 8, QImage::Format_RGB32)).number, CStorage::kNoImage);
        driver.expect(refusalOfPicture(refusal));
        emit program->listWidget->pleaseCrateItemsFromImages({picture});
        QCOMPARE(program.rowTitles(), QStringList{"Penny"});
        driver.expect(answerBox("Ok", refusal));
        program.click(program->tab->m_pUserFilesButton);
        QVERIFY(!QFileInfo::exists(customFilesFolder(*program->datafile)));
        QCOMPARE(filesUnder(folder), before);

        // A copy of one's own takes the pictures along, and is written to.
        const QTemporaryDir target;
        driver.expect(typeFileName(target.filePath("mine")));
        program.choose(program->tab->m_pSaveAsList, "Save As");
        QVERIFY(!program->isReadOnly());
        QVERIFY(strip.addImageFile(picture));
        QVERIFY(program->m_pStorage->getImagePath(strip.images.value(0).number).startsWith(target.path()));
        QVERIFY(QFileInfo::exists(target.filePath("mine.kz/mine/report1.kzr")));
        QCOMPARE(filesUnder(folder), before);
    }

    // The other program saves and ends while this one reads the file, which this one must then not replace unasked.
    void aSaveDuringTheLoadIsNotReplacedUnasked()
    {
        Coins coins;
        for (int item = 0; item < 300; ++item) // so that the read shows its progress more than once
            coins.addItem(QString("Coin %1").arg(item));
        QVERIFY(coins.save());
        OtherUser other(coins.path());
        const TestProgram program;

        bool savedDuringTheLoad = false;
        QTimer reading;
        QObject::connect(&reading, &QTimer::timeout, [&] {
            for (const CProgressDialog* progress : program->findChildren<CProgressDialog*>()) {
                if (!progress->isVisible() || progress->value() <= 0 || progress->value() >= 100)
                    continue;
                reading.stop();
                coins.doc.recordAt(0)->setText(TestCollection::Title, "Theirs", FIELD_STRING);
                QVERIFY(coins.save());
                other.crash();
                savedDuringTheLoad = true;
            }
        });
        reading.start(0);
        DialogDriver driver;
        driver.expect(answerBox("Open read-only", "Coins.kz is in use by"));
        QVERIFY(program->openDatabaseFile(coins.path()));
        reading.stop();
        QVERIFY(savedDuringTheLoad);

        retitleFirstItem(program, "Mine");
        driver.otherwise(answerWithoutSaving);
        program.click(program->leftSaveButton);
        QCOMPARE(firstTitleOf(coins), "Theirs");
    }

    // A folder in the lock's place, as a tool or a hand may leave it: a second program cannot be kept out.
    void aLockThatCannotBeMadeIsToldAtOpen()
    {
        const Coins coins;
        OtherUser other(coins.path());
        const QString lock = CollectionLock::lockPathOf(coins.path());
        QVERIFY(QFile::remove(lock) && QDir().mkdir(lock));
        const TestProgram program;

        DialogDriver driver;
        driver.expect(answerBox("Cancel", "No lock can be made for Coins.kz (Is a directory)"));
        QVERIFY(!program->openDatabaseFile(coins.path()));
        driver.expect(answerBox("Open read-only", "other programs cannot be kept from writing to it"));
        QVERIFY(program->openDatabaseFile(coins.path()));
        QVERIFY(program->isReadOnly());
        driver.expect(answerBox("Ok", "Coins.kz was opened read-only, since other programs could not be kept"));
        program.click(program->tab->m_pTrashButton);

        driver.expect(answerBox("Open anyway"));
        QVERIFY(program->openDatabaseFile(coins.path()));
        QVERIFY(!program->isReadOnly());
    }

    void aLockThatCannotBeMadeIsAskedAboutOnceWhileTheCollectionIsOpen_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("readOnly");
        QTest::newRow("opened all the same") << "Open anyway" << false;
        QTest::newRow("opened read-only") << "Open read-only" << true;
    }

    // The template editor, a restore, a new collection's captions and the save read the open collection again: no
    // question that the user has answered comes back, and a Cancel there would close the collection.
    void aLockThatCannotBeMadeIsAskedAboutOnceWhileTheCollectionIsOpen()
    {
        QFETCH(QString, answer);
        QFETCH(bool, readOnly);
        Coins coins;
        const QString lock = CollectionLock::lockPathOf(coins.path());
        QVERIFY(QDir().mkdir(lock));
        const TestProgram program;
        {
            DialogDriver driver;
            driver.expect(answerBox(answer, "No lock can be made for Coins.kz (Is a directory)"));
            QVERIFY(program->openDatabaseFile(coins.path()));
        }
        program->rereadDatabase();
        QCOMPARE(program.rowTitles(), QStringList{"Penny"});
        QCOMPARE(program->isReadOnly(), readOnly);
        // Nor does the save ask again: it saves, or says why it cannot.
        retitleFirstItem(program, "Shilling");
        DialogDriver driver;
        if (readOnly)
            driver.expect(answerBox("Ok", "Can't save DB!\r\nCoins.kz was opened read-only"));
        program.click(program->leftSaveButton);
        QVERIFY(driver.isDone());
        QCOMPARE(firstTitleOf(coins), readOnly ? "Penny" : "Shilling");

        // Once a lock can be made, the collection read again is this program's.
        QVERIFY(QDir().rmdir(lock));
        program->rereadDatabase();
        QVERIFY(!program->isReadOnly());
        const std::optional<CollectionLock::Holder> holder = CollectionLock::holderOf(coins.path());
        QVERIFY(holder && holder->isThisProgram());
    }

    // Before each save the holder makes sure that the lock under the collection's name is still its own.
    void aLockRemovedFromOutsideIsTakenAgainOrNothingIsSaved()
    {
        Coins coins;
        const TestProgram program(coins.path());
        const QString lock = CollectionLock::lockPathOf(coins.path());
        QVERIFY(QFile::remove(lock));
        retitleFirstItem(program, "Shilling");
        program.click(program->leftSaveButton);
        QCOMPARE(firstTitleOf(coins), "Shilling");
        const std::optional<CollectionLock::Holder> holder = CollectionLock::holderOf(coins.path());
        QVERIFY(holder && holder->isThisProgram());

        QVERIFY(QFile::remove(lock) && QDir().mkdir(lock));
        retitleFirstItem(program, "Crown");
        DialogDriver driver;
        driver.expect(answerBox(
            "No", "The lock of Coins.kz was removed or replaced, and no new one can be made (Is a directory)"));
        program.click(program->leftSaveButton);
        QCOMPARE(firstTitleOf(coins), "Shilling");

        QVERIFY(QDir().rmdir(lock));
        const OtherUser other(coins.path()); // which finds no lock, and takes it
        driver.expect(answerBox("Ok", "Can't save DB!\r\nCoins.kz is in use by"));
        program.click(program->leftSaveButton);
        QCOMPARE(firstTitleOf(coins), "Shilling");
        QVERIFY(program->isReadOnly());
    }

    // The holder watches its lock: one removed from outside is taken again at once, without waiting for a save. When
    // another program was quicker, the collection is read-only here from that moment, which is said, and nothing more
    // is written: not even by the Trash, which would delete that program's new pictures.
    void aLockRemovedFromOutsideIsTakenBackAtOnceOrGivenUpSayingSo()
    {
        Coins coins;
        const TestProgram program(coins.path());
        const QString lock = CollectionLock::lockPathOf(coins.path());
        QVERIFY(QFile::remove(lock));
        QTRY_VERIFY(isThisProgramsLock(coins.path()));
        QVERIFY(!program->isReadOnly());

        QVERIFY(QFile::remove(lock));
        const OtherUser other(coins.path(), OtherUser::Until::HoldingUnseen);
        const QString picture = coins.writePictureFile("Coins/img0000002a.jpg"); // the other program's, new
        DialogDriver driver;
        driver.expect(answerBox("Ok", "The lock of Coins.kz was removed from outside.\r\n"
                                      "Coins.kz is in use by"));
        QTRY_VERIFY(program->isReadOnly());
        QVERIFY(driver.isDone());
        QVERIFY(program->stat->messages.value(0).text.startsWith("Read-only: Coins.kz is in use by"));
        QVERIFY(program.window().windowTitle().contains("(read-only)"));
        driver.expect(answerBox("Ok", "Coins.kz is in use by"));
        program.click(program->tab->m_pTrashButton);
        QVERIFY(QFileInfo::exists(picture));
        QVERIFY(other.holds(coins.path()));
    }

    // A lock that cannot be made again, as when a folder took its name, is told once, and nothing is written without
    // one; the watch stays, and takes the lock back once it can, and again after that.
    void aLockThatCannotBeMadeAgainIsToldOnceAndTakenBackWhenItCan()
    {
        Coins coins;
        const TestProgram program(coins.path());
        const QString lock = CollectionLock::lockPathOf(coins.path());
        DialogDriver driver;
        driver.expect(answerBox("Ok", "The lock of Coins.kz was removed from outside.\r\n"
                                      "No lock can be made for Coins.kz any more (Is a directory)"));
        QVERIFY(QFile::remove(lock) && QDir().mkdir(lock));
        QTRY_VERIFY(driver.isDone());
        QVERIFY(program->isReadOnly());
        QVERIFY(program.window().windowTitle().contains("(read-only)"));
        const QString picture = coins.writePictureFile("Coins/img0000002a.jpg");
        driver.expect(answerBox("Ok", "No lock can be made for Coins.kz any more"));
        program.click(program->tab->m_pTrashButton);
        QVERIFY(driver.isDone());
        QVERIFY(QFileInfo::exists(picture));

        QVERIFY(QDir().rmdir(lock));
        QTRY_VERIFY(isThisProgramsLock(coins.path()));
        QVERIFY(!program->isReadOnly());
        QVERIFY(program->stat->messages.value(0).text.startsWith("The lock of Coins.kz is this program's again."));
        QVERIFY(QFile::remove(lock));
        QTRY_VERIFY(isThisProgramsLock(coins.path()));
        retitleFirstItem(program, "Shilling");
        program.click(program->leftSaveButton);
        QCOMPARE(firstTitleOf(coins), "Shilling");
    }

    // Left open while the lock is taken back, the warning would say what holds no more.
    void theWarningOfALostLockClosesWhenTheLockIsTakenBack()
    {
        Coins coins;
        const TestProgram program(coins.path());
        const QString lock = CollectionLock::lockPathOf(coins.path());
        DialogDriver driver;
        driver.expect([&](QWidget* box) {
            QVERIFY(boxText(box).startsWith("The lock of Coins.kz was removed from outside."));
            const QPointer<QWidget> warning(box);
            QVERIFY(QDir().rmdir(lock));
            QTRY_VERIFY(!warning || !warning->isVisible());
            QVERIFY(!program->isReadOnly());
        });
        QVERIFY(QFile::remove(lock) && QDir().mkdir(lock));
        QTRY_VERIFY(driver.isDone());
        QVERIFY(program->stat->messages.value(0).text.startsWith("The lock of Coins.kz is this program's again."));
        QVERIFY(!program.window().windowTitle().contains("(read-only)"));
    }

    void theLockWatchMakesNoFolderAnew_data()
    {
        QTest::addColumn<bool>("renamed");
        QTest::newRow("folder removed") << false;
        QTest::newRow("folder renamed") << true;
    }

    // Only a save that the user asks for writes the collection into its folder anew.
    void theLockWatchMakesNoFolderAnew()
    {
        QFETCH(bool, renamed);
        const HangGuard guard("saving a collection whose folder went", std::chrono::seconds(60));
        Coins coins;
        const TestProgram program(coins.path());
        const QString folder = coins.folder.path();
        const QString moved = folder + "-moved";
        QVERIFY(renamed ? QDir().rename(folder, moved) : QDir(folder).removeRecursively());
        // The watch follows the folder that it was given to its new name, and sees what changes there.
        QVERIFY(!renamed || QFile::remove(moved + "/Coins.kz.lock"));
        // Long enough for the watch to see the change, which took it back at once.
        QTest::qWait(300);
        QVERIFY(!QFileInfo::exists(folder));

        retitleFirstItem(program, "Shilling");
        DialogDriver driver;
        driver.expect(answerBox("Yes", "Coins.kz has changed on disk"));
        program.click(program->leftSaveButton);
        QVERIFY(driver.isDone());
        QCOMPARE(firstTitleOf(coins), "Shilling");
        QVERIFY(isThisProgramsLock(coins.path()));
        // and the folder made anew is watched
        QVERIFY(QFile::remove(CollectionLock::lockPathOf(coins.path())));
        QTRY_VERIFY(isThisProgramsLock(coins.path()));
        QDir(moved).removeRecursively();
    }

    // The Trash asks before it deletes; another program that took the collection meanwhile keeps its pictures.
    void theTrashLooksAtTheLockAgainAfterItsQuestion()
    {
        Coins coins;
        const TestProgram program(coins.path());
        const QString picture = coins.writePictureFile("Coins/img0000002a.jpg");
        std::optional<OtherUser> other;
        DialogDriver driver;
        driver.expect([&](QWidget* box) {
            QVERIFY(QFile::remove(CollectionLock::lockPathOf(coins.path())));
            other.emplace(coins.path(), OtherUser::Until::HoldingUnseen);
            answerBox("Yes", "in Trash")(box);
        });
        driver.expect(answerBox("Ok", "Coins.kz is in use by"));
        // The watch may tell it first, and the Trash then says why it deletes nothing.
        driver.otherwise(answerBox("Ok", "Coins.kz is in use by"));
        program.click(program->tab->m_pTrashButton);
        QVERIFY(driver.isDone());
        QVERIFY(QFileInfo::exists(picture));
        QVERIFY(other && other->holds(coins.path()));
        QVERIFY(program->isReadOnly());
    }

    // So do the database settings, which rewrite the pictures when their size changes: nothing of the dialog is
    // applied when another program took the collection while it was open.
    void theDatabaseSettingsLookAtTheLockAgainBeforeTheyApply()
    {
        Coins coins;
        const TestProgram program(coins.path());
        const QString name = program->doc->docName;
        std::optional<OtherUser> other;
        DialogDriver driver;
        driver.expect([&](QWidget* window) {
            auto* dialog = window->findChild<CDBStructureDlg*>();
            dialog->nameEdit->setText("Renamed");
            QVERIFY(QFile::remove(CollectionLock::lockPathOf(coins.path())));
            other.emplace(coins.path(), OtherUser::Until::HoldingUnseen);
            clickButton(window, "Next");
            clickButton(window, "Finish");
        });
        driver.expect(answerBox("Ok", "Coins.kz is in use by"));
        driver.otherwise(answerBox("Ok", "Coins.kz is in use by"));
        program.click(program->tab->m_pDbSettingsButton);
        QVERIFY(driver.isDone());
        QCOMPARE(program->doc->docName, name);
        QVERIFY(!program->docView->modified);
        QVERIFY(program->isReadOnly());
    }

    // A restore that died between moving the old database aside and putting the new one in its place leaves the
    // collection without its file. The open locks it before it finishes the restore, and holds it from then on like
    // any collection; the collection open before lets go of its own.
    void aCollectionThatARestoreLeftWithoutItsFileIsOpenedLocked()
    {
        Coins coins;
        const QString staging = coins.folder.filePath(".restoring-abc123");
        putFile(staging + "/new.kz", contentOf(coins.path()));
        QVERIFY(QFile::rename(coins.path(), staging + "/old.kz"));
        QByteArray journal;
        QDataStream out(&journal, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_4_6);
        out << QString("CuratorixSuite restore") << quint32(1) << quint8(2) << QString(".restoring-abc123") << true
            << false << false << qint64(0);
        putFile(restoreJournalPath(coins.path()), journal);
        const Coins before;
        const TestProgram program(before.path());
        QVERIFY(isThisProgramsLock(before.path()));

        DialogDriver driver;
        driver.otherwise(answerBox("Ok", "finished"));
        QVERIFY(program->openDatabaseFile(coins.path()));
        QCOMPARE(program.rowTitles(), QStringList{"Penny"});
        QVERIFY(!program->isReadOnly());
        QVERIFY(isThisProgramsLock(coins.path()));
        QVERIFY(!CollectionLock::holderOf(before.path()));
        QVERIFY(QFile::remove(CollectionLock::lockPathOf(coins.path()))); // and watched
        QTRY_VERIFY(isThisProgramsLock(coins.path()));
        const OtherUser other(coins.path(), OtherUser::Until::Warning);

        // Nor is the file that the restore put in place taken for a save of another program's.
        retitleFirstItem(program, "Shilling");
        program.click(program->leftSaveButton);
        QCOMPARE(firstTitleOf(coins), "Shilling");
    }

    void aHolderThatCameAfterTheQuestionIsToldAtTheLock_data()
    {
        QTest::addColumn<bool>("named");
        QTest::addColumn<QString>("told");
        QTest::newRow("another program, named") << true << "Coins.kz is in use by " + qEnvironmentVariable("USER");
        QTest::newRow("one that has not written its name yet") << false << "Coins.kz is in use by another program.";
    }

    // Two programs that open one collection at once may both find it free when they ask: the one that loses the lock
    // is told as every program that opens a collection in use, and may still cancel.
    void aHolderThatCameAfterTheQuestionIsToldAtTheLock()
    {
        QFETCH(bool, named);
        QFETCH(QString, told);
        const Coins coins;
        std::optional<OtherUser> other;
        QProcess nameless;
        if (named) {
            other.emplace(coins.path());
        } else {
            const QString lock = CollectionLock::lockPathOf(coins.path());
            putFile(lock, {});
            nameless.start("sh", {"-c", R"(exec 9<"$0" && flock -x 9 && echo held && exec sleep 60)", lock});
            QVERIFY(nameless.waitForReadyRead(kStartTimeoutMs));
        }
        const TestProgram program;
        const auto openUnasked = [&] { // as the question found nobody
            program->datafile->setCFileName("Coins.kz");
            program->datafile->setCFilePath(coins.folder.path());
            program->OnOpenDoc(true);
        };

        DialogDriver driver;
        driver.expect(answerBox("Cancel", told));
        openUnasked();
        QVERIFY(driver.isDone());
        QVERIFY(program->datafile->isNoDocument());
        driver.expect(answerBox("Open read-only", told + (named ? QString() : "\r\nRead-only, nothing can be saved")));
        openUnasked();
        QVERIFY(driver.isDone());
        QVERIFY(program->isReadOnly());
        QCOMPARE(program.rowTitles(), QStringList{"Penny"});
        nameless.kill();
        nameless.waitForFinished();
    }

    void aCopyThatNoLockCanBeMadeForIsAskedAboutOnce_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("readOnly");
        QTest::newRow("cancelled") << "Cancel" << true;
        QTest::newRow("read-only") << "Open read-only" << true;
        QTest::newRow("all the same") << "Open anyway" << false;
    }

    // "Save as" makes the copy the open collection. Where no lock can be made for it, the user is asked once, and a
    // Cancel leaves it read-only rather than written to with nothing to keep other programs out.
    void aCopyThatNoLockCanBeMadeForIsAskedAboutOnce()
    {
        QFETCH(QString, answer);
        QFETCH(bool, readOnly);
        Coins coins;
        coins.addPicture(coins.doc.recordAt(0));
        QVERIFY(coins.save());
        const TestProgram program(coins.path());
        const QTemporaryDir target;
        const QString copy = target.filePath("mine.kz/mine.kz");
        // A folder in the lock's place, as soon as the copy's folder is there: while its pictures are copied.
        QTimer blocker;
        QObject::connect(&blocker, &QTimer::timeout, [&] {
            if (QFileInfo::exists(target.filePath("mine.kz")) && QDir().mkdir(copy + ".lock"))
                blocker.stop();
        });
        blocker.start(0);
        DialogDriver driver;
        driver.expect(typeFileName(target.filePath("mine")))
            .expect(answerBox(answer, "No lock can be made for mine.kz (Is a directory)"));
        program.choose(program->tab->m_pSaveAsList, "Save As");
        QVERIFY(driver.isDone());
        QCOMPARE(program->datafile->databasePath(), copy);
        QCOMPARE(program->isReadOnly(), readOnly);
        QCoreApplication::processEvents();
        QCOMPARE(program.window().windowTitle().contains("(read-only)"), readOnly);

        retitleFirstItem(program, "Shilling");
        if (readOnly)
            driver.expect(answerBox("Ok", "Can't save DB!\r\nmine.kz was opened read-only"));
        program.click(program->leftSaveButton);
        QVERIFY(driver.isDone());
        TestCollection written;
        QVERIFY(written.data.loadFile(copy) == CDataFile::LOAD_OK);
        QCOMPARE(written.data.getFieldValueText(written.doc.recordAt(0), TestCollection::Title),
                 readOnly ? "Penny" : "Shilling");
    }

    void aReadOnlyMediumOpensReadOnlySayingSo()
    {
        SmallDisk disk(1 << 20);
        if (!disk.isValid())
            QSKIP("No file system can be mounted here: the test needs to be root");
        const Coins coins;
        const QString path = disk.path() + "/Coins.kz";
        QVERIFY(QFile::copy(coins.path(), path) && disk.makeReadOnly());

        const TestProgram program;
        DialogDriver driver;
        driver.expect(answerBox("Ok", "Coins.kz lies on a read-only file system.\r\nRead-only"));
        QVERIFY(program->openDatabaseFile(path));
        QVERIFY(program->isReadOnly());
        retitleFirstItem(program, "Shilling");
        driver.expect(answerBox("Ok", "Can't save DB!\r\nCoins.kz lies on a read-only file system."));
        program.click(program->leftSaveButton);
        QVERIFY(program.window().windowTitle().contains("(read-only)"));
        const QVector<sStatusMessage>& lines = program->stat->messages;
        QCOMPARE(lines.value(0).text, "Database not saved");
        QVERIFY(std::none_of(lines.cbegin(), lines.cend(),
                             [](const auto& line) { return line.text == "Saving database..."; }));
    }

    void oneFileIsOneCollectionByEveryName_data()
    {
        QTest::addColumn<bool>("linksFolder");
        QTest::newRow("a link to the file") << false;
        QTest::newRow("a link to its folder") << true;
    }

    void oneFileIsOneCollectionByEveryName()
    {
        QFETCH(bool, linksFolder);
        Coins coins;
        const int picture = coins.addPicture(coins.doc.recordAt(0)).number;
        QVERIFY(coins.save());
        const QString real = QFileInfo(coins.path()).canonicalFilePath();
        const QTemporaryDir elsewhere;
        const QString alias = linksFolder ? elsewhere.filePath("Linked/Coins.kz") : elsewhere.filePath("Alias.kz");
        QVERIFY(linksFolder ? QFile::link(coins.folder.path(), elsewhere.filePath("Linked"))
                            : QFile::link(coins.path(), alias));
        {
            const OtherUser other(coins.path());
            const TestProgram program;
            DialogDriver driver;
            driver.expect(answerBox("Open read-only", "is in use by"));
            QVERIFY(program->openDatabaseFile(alias));
            QVERIFY(program->isReadOnly());
        }

        const TestProgram program;
        QVERIFY(program->openDatabaseFile(alias));
        QVERIFY(!program->isReadOnly());
        QCOMPARE(program->datafile->databasePath(), real);
        QVERIFY(QFileInfo::exists(real + ".lock"));
        QVERIFY(QFileInfo::exists(program->m_pStorage->getImagePath(picture)));
        retitleFirstItem(program, "Shilling");
        program.click(program->leftSaveButton);
        QVERIFY(QFileInfo::exists(real + ".000"));
        // Nothing of its own beside the other name: no lock, versions or pictures.
        QCOMPARE(QDir(elsewhere.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{linksFolder ? "Linked" : "Alias.kz"});
        QVERIFY(program->settings->knownDatabases.contains(real));
    }

    // A view switch marks the collection modified, which a read-only program cannot save.
    void aReadOnlyProgramIsLeftWithoutSaving()
    {
        const Coins coins;
        OtherUser other(coins.path());
        const TestProgram program;
        DialogDriver driver;
        driver.expect(answerBox("Open read-only"));
        QVERIFY(program->openDatabaseFile(coins.path()));
        program.click(program->tab->m_pThumbSplitButton->firstButton());
        QVERIFY(program->docView->modified);

        driver.expect(answerBox("Cancel", "Coins.kz is in use by"));
        QVERIFY(!program.window().close());
        driver.expect(answerBox("Don't save",
                                "Your changes cannot be saved to it, only to a copy of your own, with \"Save as\"."));
        QVERIFY(program.window().close());
    }

    // The pictures of an import that a read-only program refuses are named, and the reason once.
    void theRefusedPicturesOfAnImportAreNamedWithTheReasonOnce()
    {
        const Coins coins;
        TestCollection source;
        QVector<int> records;
        for (int i = 0; i < 13; ++i) {
            source.addPicture(source.addItem(QString("Coin%1").arg(i)));
            records.append(i);
        }
        const QTemporaryDir out;
        const QString csv = out.filePath("coins.csv");
        QCOMPARE(exportCsv(csv, source.data, records, CsvFormat(), CsvStar::Asterisk, [](double) { return true; }),
                 CsvExportResult::Written);

        OtherUser other(coins.path());
        const TestProgram program;
        DialogDriver driver;
        driver.expect(answerBox("Open read-only"));
        QVERIFY(program->openDatabaseFile(coins.path()));
        QString refused;
        driver.expect([](QWidget* format) { clickButton(format, "Ok"); })
            .expect(typeFileName(csv))
            .expect([&refused](QWidget* box) {
                refused = boxText(box);
                clickButton(box, "Ok");
            })
            .expect(answerBox("Ok", "13 items successfully imported"));
        program.choose(program->tab->m_pImportList, "Import from .CSV");
        QVERIFY2(refused.startsWith("These pictures were not added:\n" + out.filePath("img00000001.jpg") + '\n'),
                 qPrintable(refused));
        // Every one of them, and the reason once.
        QVERIFY2(refused.count(out.path() + "/img") == 13 && refused.count("is in use by") == 1, qPrintable(refused));
    }

    void aFileSavedElsewhereIsNotReplacedUnasked()
    {
        Coins coins;
        const TestProgram program(coins.path());
        QVERIFY(!program->isReadOnly());
        coins.doc.recordAt(0)->setText(TestCollection::Title, "Theirs", FIELD_STRING);
        QVERIFY(coins.save()); // another program, of a kind that takes no lock
        const QByteArray theirs = contentOf(coins.path());

        retitleFirstItem(program, "Mine");
        DialogDriver driver;
        driver.expect(answerBox("No", "Coins.kz has changed on disk"));
        program.click(program->leftSaveButton);
        QCOMPARE(contentOf(coins.path()), theirs);
        QCoreApplication::processEvents();
        QVERIFY(program.window().windowTitle().endsWith('*'));

        driver.expect(answerBox("Yes", "Would you like to replace it?"));
        program.click(program->leftSaveButton);
        QVERIFY(contentOf(coins.path()) != theirs);
        program.click(program->leftSaveButton); // its own save asks nothing
        QVERIFY(coins.reopen());
        QCOMPARE(coins.data.getFieldValueText(coins.doc.recordAt(0), TestCollection::Title), "Mine");
    }
};

KZ_TEST_MAIN(SharedCollectionTest)
#include "SharedCollectionTest.moc"

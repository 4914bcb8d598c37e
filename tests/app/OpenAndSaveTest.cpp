#include "backup/Copies.h"
#include "controller/AutoSavePause.h"
#include "controller/CategoryList.h"
#include "controller/DatabaseSaving.h"
#include "controller/OpenFileDlg.h"
#include "controller/manager/DatabaseCardList.h"
#include "database/backups/BackupCopy.h"
#include "dialogs/StatusWidget.h"
#include "platform/AtomicFile.h"
#include "platform/CollectionLock.h"
#include "support/FileSizeLimit.h"
#include "support/FileSizes.h"
#include "support/HangGuard.h"
#include "support/KilledRun.h"
#include "support/TestFiles.h"
#include "support/TestMain.h"
#include "support/database/TestCollection.h"
#include "support/dialogs/BoxAnswers.h"
#include "support/platform/Leftovers.h"
#include "support/shell/TestProgram.h"
#include "views/grid/ListWidget.h"
#include "widgets/Tab.h"
#include "widgets/aweasome/AweasomeDropDownComboBox.h"
#include "widgets/aweasome/AweasomeFastSearch.h"

#include <QDirIterator>
#include <QSplitter>

#include <sys/stat.h>

namespace {

// The grid columns of the test collection.
enum Column { IconColumn, TitleColumn, NotesColumn, PriceColumn, QuantityColumn };

const QStringList kStoredOrder{"Penny", "Dollar", "Sou", "Crown"};

struct Coins : TestCollection {
    Coins()
    {
        const QStringList countries{"UK", "US", "France", "UK"};
        for (int i = 0; i < kStoredOrder.size(); ++i)
            addFullItem(kStoredOrder[i])->setCategory(Country, countries[i]);
        addPicture(doc.recordAt(0));
        QVERIFY(save());
    }
};

CDataGridView* gridOf(const TestProgram& program)
{
    return program->listWidget->dataGrid;
}

void clickHeader(const TestProgram& program, int column, Qt::MouseButton button = Qt::LeftButton)
{
    const QHeaderView* header = gridOf(program)->header;
    const QPoint middle(header->sectionViewportPosition(column) + header->sectionSize(column) / 2, 5);
    QTest::mouseClick(header->viewport(), button, {}, middle);
}

void chooseFromHeaderMenu(const TestProgram& program, int column, const QString& caption)
{
    clickHeader(program, column, Qt::RightButton);
    QTRY_VERIFY(program->fieldListMenu->isVisible());
    for (const AweasomeAction* entry : program->fieldListMenu->entries()) {
        if (entry->text().trimmed() == caption)
            QTest::mouseClick(entry->rowWidget(), Qt::LeftButton);
    }
    program->fieldListMenu->close();
}

bool saysDone(const TestProgram& program)
{
    return program->stat->messages.value(0).text.endsWith("done");
}

// The line that said the save started is replaced by its outcome.
bool saysNotSaved(const TestProgram& program)
{
    const QVector<sStatusMessage>& lines = program->stat->messages;
    return lines.value(0).text == "Database not saved" &&
           std::none_of(lines.cbegin(), lines.cend(),
                        [](const auto& line) { return line.text == "Saving database..."; });
}

bool showsModified(const TestProgram& program)
{
    QCoreApplication::processEvents();
    return program.window().windowTitle().endsWith('*');
}

void retitleFirstItem(const TestProgram& program, const QString& title)
{
    program->doc->recordAt(0)->setText(TestCollection::Title, title, FIELD_STRING);
    program->docView->modified = true;
}

QString firstTitleOnDisk(Coins& coins)
{
    return coins.reopen() ? coins.data.getFieldValueText(coins.doc.recordAt(0), TestCollection::Title) : QString();
}

bool saysAutoSaving(const TestProgram& program)
{
    const auto& messages = program->stat->messages;
    return std::any_of(messages.begin(), messages.end(),
                       [](const sStatusMessage& message) { return message.text.startsWith("Auto saving"); });
}

void makeAutoSaveDue(const TestProgram& program)
{
    QVERIFY(program->autoSaveTimer->isActive());
    QTimerEvent tick(program->autoSaveTimer->timerId());
    QCoreApplication::sendEvent(program->autoSaveTimer, &tick);
}

} // namespace

class OpenAndSaveTest : public QObject
{
    Q_OBJECT

private slots:
    void collectionIsFoundAsItWasLeft()
    {
        const Coins coins;
        TestProgram program({}, [&](CAppSettings& settings) {
            settings.knownDatabases = QStringList(coins.path());
            settings.layoutIndex = 0;
        });
        QTRY_COMPARE(program->dbManagerWin->mainWidget->previews.size(), 1);
        QVERIFY(!program->tab->m_pSaveAsList->isEnabled() && !program->leftSaveButton->isEnabled());
        program.pressKey(Qt::Key_Return);
        QTRY_COMPARE(program.rowTitles(), kStoredOrder);
        QTRY_VERIFY(!program->busy());
        QVERIFY(!showsModified(program) && gridOf(program)->currentRow() == 0);

        program->viewSplitter->setSizes({600, 250});
        clickHeader(program, TitleColumn);
        clickHeader(program, TitleColumn);
        const QStringList descending{"Sou", "Penny", "Dollar", "Crown"};
        QCOMPARE(program.rowTitles(), descending);
        program.clickRow(2);
        QCOMPARE(program->docView->currentItem, 1);
        program->catList->categoryActions.last()->setChecked(true, true);
        program->listWidget->rowHeightSlider->setValue(90);
        gridOf(program)->setColumnWidth(TitleColumn, 133);
        gridOf(program)->header->moveSection(QuantityColumn, NotesColumn);
        program.click(program->tab->m_pStatButton);
        const QList<int> paneSizes = program->mainSplitter->sizes() + program->viewSplitter->sizes();
        QVERIFY(showsModified(program));

        program.click(program->leftSaveButton);
        QVERIFY(saysDone(program) && !showsModified(program));
        QVERIFY(QFile::exists(coins.path() + ".000") && temporariesIn(coins.folder.path()).isEmpty());

        program.restart(coins.path());
        QCOMPARE(program.rowTitles(), descending);
        QCOMPARE(gridOf(program)->recordsInDisplayOrder(RowScope::Selected), QVector{2});
        QCOMPARE(program->docView->currentItem, 2);
        QCOMPARE(program->catList->m_pSortButton->text(), "Tags");
        QCOMPARE(gridOf(program)->rowHeight(), 90);
        QCOMPARE(gridOf(program)->columnWidth(TitleColumn), 133);
        QCOMPARE(gridOf(program)->header->visualIndex(QuantityColumn), int(NotesColumn));
        QCOMPARE(program->mainSplitter->sizes() + program->viewSplitter->sizes(), paneSizes);
        QVERIFY(program->tab->m_pStatButton->isChecked() && !showsModified(program));
    }

    void nextDatabaseInheritsNeitherSortNorCategory()
    {
        const Coins first, second;
        const TestProgram program(first.path(), [](CAppSettings& settings) { settings.layoutIndex = 0; });
        clickHeader(program, TitleColumn);

        QTreeWidget* tree = program->catList->tree;
        const auto clickNode = [tree](const QTreeWidgetItem* node) {
            QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(node).center());
        };
        QTreeWidgetItem* british = tree->topLevelItem(0)->child(1);
        clickNode(british);
        QCOMPARE(program.rowTitles(), QStringList({"Crown", "Penny"}));
        british->setExpanded(true);
        clickNode(british->child(1));
        QCOMPARE(gridOf(program)->currentRow(), 1);
        QCOMPARE(program->docView->currentItem, 0);

        QVERIFY(program->openDatabaseFile(second.path()));
        QCOMPARE(program.rowTitles(), kStoredOrder);
    }

    void controlsFollowTheOpenDatabase()
    {
        TestCollection empty;
        QVERIFY(empty.save());
        const Coins coins;
        const TestProgram program;
        const CTab* tab = program->tab;
        const QList<QWidget*> needDatabase{program->catList,          tab->m_pHomePage,    tab->m_pSaveAsList,
                                           tab->m_pFastSearch,        tab->m_pTrashButton, tab->m_pStyleList,
                                           tab->m_pEditTemplateButton};
        const auto enabledCount = [&] {
            return std::count_if(needDatabase.begin(), needDatabase.end(), std::mem_fn(&QWidget::isEnabled));
        };
        QWidget* backup = tab->m_pBackupButton;
        const QWidget* print = tab->m_pPrintButton;

        // Backup keeps its state unless the database is empty.
        backup->setEnabled(true);
        program->updateControlStatus();
        QVERIFY(enabledCount() == 0 && backup->isEnabled() && !print->isEnabled());
        program->updateControlStatus(true);
        QVERIFY(print->isEnabled());

        backup->setEnabled(false);
        QVERIFY(program->openDatabaseFile(empty.path()));
        QVERIFY(enabledCount() == needDatabase.size() && backup->isEnabled() && !print->isEnabled());

        backup->setEnabled(false);
        QVERIFY(program->openDatabaseFile(coins.path()));
        QVERIFY(enabledCount() == needDatabase.size() && !backup->isEnabled() && print->isEnabled());
    }

    void headerMenuHidesAndAlignsOneColumn()
    {
        const Coins coins;
        const TestProgram program(coins.path());
        const QHeaderView* header = gridOf(program)->header;
        gridOf(program)->setColumnWidth(NotesColumn, 111);

        chooseFromHeaderMenu(program, TitleColumn, "Notes");
        chooseFromHeaderMenu(program, TitleColumn, "Icon");
        QVERIFY(header->isSectionHidden(NotesColumn) && header->hiddenSectionCount() == 1);

        gridOf(program)->setColumnWidth(PriceColumn, 50);
        chooseFromHeaderMenu(program, TitleColumn, "Notes");
        QCOMPARE(header->visualIndex(NotesColumn), int(NotesColumn));
        QCOMPARE(header->sectionSize(NotesColumn), 111);

        chooseFromHeaderMenu(program, PriceColumn, "Right");
        chooseFromHeaderMenu(program, PriceColumn, "Center");
        QCOMPARE(program->doc->docHeader[TestCollection::Price].gridAlign, qint8(sFieldDesc::AlignCenter));
        QCOMPARE(header->hiddenSectionCount(), 0);
    }

    void subSortOrdersEqualValues()
    {
        const Coins coins;
        const TestProgram program(coins.path());
        AweasomeDropDownComboBox* subSort = program->tab->m_pSubSortCombo;
        subSort->setCurrentIndex(subSort->addItem("Title (Z-A)", -(TitleColumn + 1))->index());

        clickHeader(program, PriceColumn);
        QCOMPARE(program.rowTitles(), QStringList({"Sou", "Penny", "Dollar", "Crown"}));
        QCOMPARE(program->doc->dbSettings["subSortingId"], "title");
    }

    void stepsStopAtTheEndsAndSelectAllKeepsThePreview()
    {
        const Coins coins;
        const TestProgram program(coins.path());
        program->OnMoveLeft();
        QCOMPARE(program->docView->currentItem, 0);
        for (int step = 0; step < 5; ++step)
            program->OnMoveRight();
        QCOMPARE(program->docView->currentItem, 3);

        program.pressKey(Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(gridOf(program)->recordsInDisplayOrder(RowScope::Selected).size(), 4);
        QCOMPARE(program->docView->currentItem, 3);
        program.pressKey(Qt::Key_Up);
        QCOMPARE(program->docView->currentItem, 2);
    }

    void failedSaveIsShownAndKeepsTheWork()
    {
        Coins coins;
        const TestProgram program(coins.path());
        retitleFirstItem(program, "Shilling");
        {
            DialogDriver driver;
            const FileSizeLimit limit(QFileInfo(coins.path()).size() - 1);
            driver.expect(
                answerBox("Ok", "Can't save DB!\n" + coins.path() + " could not be written.\nFile too large"));
            program.click(program->leftSaveButton);
            QVERIFY(saysNotSaved(program) && showsModified(program));

            driver.expect(answerBox("Yes", "save changes?")).expect(answerBox("Ok", "Can't save DB!"));
            program.click(program->leftOpenButton);
            QVERIFY(gridOf(program)->isVisible() && !program->busy());
        }
        QCOMPARE(firstTitleOnDisk(coins), "Penny");

        program.click(program->leftSaveButton);
        QCOMPARE(firstTitleOnDisk(coins), "Shilling");
    }

    // The restore that an open finishes replaces the file after it was locked and looked at: what is then on disk is
    // the program's own doing, and the next save must not take it for another program's.
    void anOpenThatFinishesARestoreSavesWithoutAsking()
    {
        Coins coins;
        const QTemporaryDir backups;
        QString backupFolder;
        QVERIFY(coins.data.createBackupIn(backups.path(), &backupFolder));
        const QString backup = QDir(backupFolder).entryInfoList({"*.kz"}).value(0).filePath();
        coins.addItem("Florin");
        QVERIFY(coins.save());

        // What a restore that was killed after all of the copy was there leaves behind.
        const QString staging = coins.folder.filePath(".restoring-abc123");
        putFile(staging + "/new.kz", contentOf(backup));
        for (const QFileInfo& picture : QDir(imagesFolderOf(backup)).entryInfoList(QDir::Files))
            putFile(staging + "/new/" + picture.fileName(), contentOf(picture.filePath()));
        constexpr quint8 kSwapping = 2;
        putFile(coins.path() + ".restoring", streamed(QString("CuratorixSuite restore"), quint32(1), kSwapping,
                                                      QString(".restoring-abc123"), true, true, false, qint64(0)));

        DialogDriver driver;
        driver.expect(answerBox("Ok", "The restore has been finished"));
        const TestProgram program(coins.path());
        QCOMPARE(program.rowTitles(), kStoredOrder);
        retitleFirstItem(program, "Shilling");
        program.click(program->leftSaveButton); // no question
        QVERIFY(driver.isDone() && saysDone(program));
        QCOMPARE(firstTitleOnDisk(coins), "Shilling");
    }

    void aVersionThatCannotBeKeptIsShownAfterTheSave()
    {
        Coins coins;
        const TestProgram program(coins.path());
        program.click(program->leftSaveButton);
        retitleFirstItem(program, "P"); // a shorter file, for which there is room
        {
            DialogDriver driver;
            const FileSizeLimit limit(QFileInfo(coins.path()).size() - 1);
            const DialogDriver::Step answer =
                answerBox("Ok", "The database was saved, but its earlier version could not be kept.\n" + coins.path() +
                                    ".000 could not be written.\nFile too large");
            driver.expect([&](QWidget* box) {
                QVERIFY2(!showsModified(program), "saved, yet marked unsaved while the lost version is told");
                answer(box);
            });
            program.click(program->leftSaveButton);
        }
        QVERIFY(saysDone(program) && !showsModified(program));
        QCOMPARE(firstTitleOnDisk(coins), "P");
    }

    // The longest names that a version can have: room for ".000", none for its work copy beside it.
    void aVersionKeptWithoutItsWorkCopyIsToldForWhatItIs()
    {
        Coins coins;
        const QString name = QString(243, 'L');
        const QString path = coins.folder.filePath(name + ".kz");
        QVERIFY(QFile::rename(coins.path(), path));
        QVERIFY(QDir().rename(coins.folder.filePath("Coins"), coins.folder.filePath(name)));
        const TestProgram program(path);
        retitleFirstItem(program, "Shilling");
        {
            DialogDriver driver;
            driver.expect(answerBox("Ok", "The database was saved and its earlier version kept, but an older version "
                                          "could not be kept.\n" +
                                              path + ".000.tmpkz could not be written.\nFile name too long"));
            program.click(program->leftSaveButton);
            QVERIFY(driver.isDone());
        }
        QVERIFY(saysDone(program) && !showsModified(program));
        sDBFileInfo head;
        QVERIFY(CDataFile::readFileHeader(path + ".000", &head));
    }

    void fileThatDoesNotLoadIsNeverWritten()
    {
        const Coins coins;
        const QByteArray whole = contentOf(coins.path());
        const QString bad = coins.folder.filePath("Bad.kz");
        const TestProgram program;
        for (const QByteArray& content : {whole.chopped(200), QByteArray("no database")}) {
            QVERIFY(program->openDatabaseFile(coins.path()));
            putFile(bad, content);
            DialogDriver driver;
            driver.expect([&](QWidget* box) {
                makeAutoSaveDue(program);
                answerBox("Ok", "Can't open file!")(box);
            });
            QVERIFY(!program->openDatabaseFile(bad));
            QVERIFY2(!saysAutoSaving(program), "an auto-save with no collection open");

            QVERIFY(program->datafile->isNoDocument() && program.rowTitles().isEmpty());
            QVERIFY(!program->OnSaveDoc() && !program->leftSaveButton->isEnabled());
            QCOMPARE(contentOf(bad), content);
            QVERIFY(!program->settings->knownDatabases.contains(bad));
        }
    }

    // A folder from someone else may hold FIFOs, which would keep a reader waiting for good.
    void aFifoInTheDatabasesOrTheLocksPlaceIsToldAtOnce()
    {
        const Coins coins;
        const QString fifo = coins.folder.filePath("Fifo.kz");
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        const TestProgram program;
        const HangGuard guard("opening a collection with FIFOs");
        DialogDriver driver;
        driver.expect(answerBox("Ok", fifo + "\r\nIt is a FIFO, not a file."));
        QVERIFY(!program->openDatabaseFile(fifo));

        QCOMPARE(::mkfifo(QFile::encodeName(coins.path() + ".lock").constData(), 0600), 0);
        driver.expect(answerBox("Open read-only", "No lock can be made for Coins.kz (It is a FIFO, not a file.)"));
        QVERIFY(program->openDatabaseFile(coins.path()));
        QVERIFY(driver.isDone());
        QVERIFY(program->isReadOnly());
    }

    // A program killed while it wrote a picture or a Text field's file leaves its temporary file inside the collection:
    // the next open that may write removes it, and only it; an open read-only leaves everything as it is.
    void anOpenSweepsTheWritesStoppedInsideTheCollection()
    {
        const Coins coins;
        const QStringList folders = foldersOfManyNames(coins.path());
        QVERIFY(QDir().mkpath(folders.last()));
        for (const QString& folder : folders) {
            const QString target = folder + "/img00000099.jpg";
            bool left = false;
            for (int stops = 1; stops < 400 && !left; ++stops) {
                const Run run =
                    runAndKill(stops, [&] { std::ignore = writeOwnedFile(target, QByteArray(100'000, 'x')); });
                if (run == Run::NotTraceable)
                    QSKIP("This system does not let a process trace its child");
                left = !temporariesIn(folder).isEmpty();
                QVERIFY(!left || !QFileInfo::exists(target));
            }
            QVERIFY2(left, qPrintable(folder));
            putFile(folder + "/.kzpart-notes", "the user's, by a name like ours");
        }
        const TemporaryFile underWay(folders.first() + "/img00000100.jpg"); // another program's write
        const QString lock = CollectionLock::lockPathOf(coins.path());
        QCOMPARE(::mkfifo(QFile::encodeName(lock).constData(), 0600), 0);
        const QMap<QString, QByteArray> before = treeSnapshot(coins.folder.path());
        TestProgram program;
        DialogDriver driver;
        driver.expect(answerBox("Open read-only", "No lock can be made for Coins.kz"));
        QVERIFY(program->openDatabaseFile(coins.path()));
        QVERIFY(driver.isDone());
        QVERIFY(program->isReadOnly());
        QCOMPARE(treeSnapshot(coins.folder.path()), before);

        QVERIFY(QFile::remove(lock));
        program.restart(coins.path());
        QVERIFY(!program->isReadOnly());
        for (const QString& folder : folders)
            QCOMPARE(temporariesIn(folder),
                     folder == folders.first() ? QStringList{QFileInfo(underWay.path()).fileName()} : QStringList());
        QCOMPARE(contentOf(folders.last() + "/.kzpart-notes"), "the user's, by a name like ours");
        QVERIFY(!QFileInfo::exists(folders.first() + "/img00000099.jpg"));
    }

    void fileCutAfterItsHeadOffersItsVersions()
    {
        const Coins coins;
        QVERIFY(QFile::copy(coins.path(), coins.path() + ".000"));
        putFile(coins.path(), contentOf(coins.path()).chopped(200));
        const TestProgram program;

        DialogDriver driver;
        driver.expect([](QWidget* window) { clickButton(window, "Cancel"); });
        QVERIFY(!program->openDatabaseFile(coins.path()));
        QVERIFY(program->datafile->isNoDocument());

        driver.expect([](QWidget* window) { clickButton(window, "Restore"); })
            .expect(answerBox("Ok", "The database that it replaced could not be read. It was backed up as it was"));
        QVERIFY(program->openDatabaseFile(coins.path()));
        QCOMPARE(program.rowTitles(), kStoredOrder);
    }

    void aRestoredVersionsWayBackOutlastsTheSaves_data()
    {
        QTest::addColumn<bool>("withPassword");
        QTest::addColumn<bool>("autoSaves");
        QTest::newRow("the day's work, then saves") << false << false;
        QTest::newRow("a password, then auto-saves") << true << true;
    }

    // What a version restore replaces is backed up, with its pictures, where the backups are: the saves that follow
    // rotate the versions beside the collection and leave it there.
    void aRestoredVersionsWayBackOutlastsTheSaves()
    {
        QFETCH(bool, withPassword);
        QFETCH(bool, autoSaves);
        Coins coins;
        const QByteArray restored = contentOf(coins.path());
        const QTemporaryDir backups;
        const TestProgram program(coins.path(),
                                  [&](CAppSettings& settings) { settings.backupFolder = backups.path() + '/'; });
        const auto save = [&](const QString& title) {
            retitleFirstItem(program, title);
            if (autoSaves)
                makeAutoSaveDue(program);
            else
                program.click(program->leftSaveButton);
            QVERIFY(saysDone(program) && !showsModified(program));
        };
        if (withPassword)
            program->datafile->setPassword("secret");
        save("V2 CURRENT WORK");
        const QByteArray replaced = contentOf(coins.path());
        const auto picturesOf = [](const QString& database) {
            QMap<QString, QByteArray> pictures;
            for (const QFileInfo& picture : QDir(imagesFolderOf(database)).entryInfoList(QDir::Files))
                pictures.insert(picture.fileName(), contentOf(picture.filePath()));
            return pictures;
        };
        const QMap<QString, QByteArray> pictures = picturesOf(coins.path());
        QCOMPARE(pictures.size(), 1);

        program.click(program->leftOpenButton);
        COpenFileDlg* manager = program->dbManagerWin->mainWidget;
        const auto rowOfCoins = [&] {
            const auto& shown = manager->previews;
            return int(std::find_if(shown.begin(), shown.end(),
                                    [&](const sDBPreview& card) { return card.fileName == coins.path(); }) -
                       shown.begin());
        };
        QTRY_VERIFY(rowOfCoins() < manager->previews.size());
        manager->cardList->setCurrentRow(rowOfCoins());
        DialogDriver driver;
        driver
            .expect([](QWidget* versions) { clickButton(versions, "Restore"); }) // the newest, as the fixture saved it
            .expect(answerBox("Ok", "The collection that it replaced was backed up first, to " +
                                        QDir::toNativeSeparators(backups.path() + "/Coins_")));
        manager->OnRestoreBut();
        QVERIFY(driver.isDone());
        QCOMPARE(contentOf(coins.path()), restored);
        QTRY_COMPARE(program.rowTitles(), kStoredOrder);

        save("After the restore");
        save("Later still");
        QStringList keptIn;
        for (QDirIterator copy(backups.path(), {"*.kz"}, QDir::Files, QDirIterator::Subdirectories); copy.hasNext();) {
            if (contentOf(copy.next()) == replaced)
                keptIn.append(copy.filePath());
        }
        QCOMPARE(keptIn.size(), 1);
        QCOMPARE(picturesOf(keptIn.first()), pictures);
        const QList<sDBFileInfo> offered = findBackups(backups.path(), program->settings);
        QVERIFY(std::any_of(offered.begin(), offered.end(),
                            [&](const sDBFileInfo& backup) { return backup.fileName == keptIn.first(); }));
        // The Backup Manager tells it for what it is.
        QVERIFY2(beforeRestoreText(keptIn.first()).startsWith("Made before the restore of the version of "),
                 qPrintable(beforeRestoreText(keptIn.first())));
    }

    void fileFromOutsideNeedsItsPassword()
    {
        Coins open, locked;
        locked.data.setPassword("secret");
        QVERIFY(locked.save());
        const TestProgram program(open.path());

        DialogDriver driver;
        driver.expect(fillBox({"guess"})).expect(answerBox("Ok", "Wrong password!"));
        QVERIFY(!program->openDatabaseFile(locked.path()));
        QCOMPARE(program->datafile->databasePath(), open.path());

        driver.expect(fillBox({"secret"}));
        QVERIFY(program->openDatabaseFile(locked.path()));
        QVERIFY(program->openDatabaseFile(locked.path())); // a reload does not ask
    }

    void autoSaveWaitsForCommandsAndLeavesTheFocus()
    {
        Coins coins;
        const TestProgram program(coins.path());
        QWidget* search = program->tab->m_pFastSearch->lineEdit;
        search->setFocus();
        retitleFirstItem(program, "Shilling");
        {
            const AutoSavePause command(*program.operator->());
            makeAutoSaveDue(program);
            program->OnDetails();
            {
                const AutoSavePause nested(*program.operator->());
            }
            QCOMPARE(firstTitleOnDisk(coins), "Penny");
        }
        QCOMPARE(firstTitleOnDisk(coins), "Shilling");
        QCOMPARE(program.window().focusWidget(), search);
    }

    // Each save of an unchanged collection would push one more copy of the same version through the version slots.
    void autoSaveWritesOnlyAChangedCollection()
    {
        Coins coins;
        const QByteArray saved = contentOf(coins.path());
        const TestProgram program(coins.path());
        program->stat->messages.clear();
        makeAutoSaveDue(program);
        QVERIFY(!saysAutoSaving(program));
        QCOMPARE(contentOf(coins.path()), saved);
        QVERIFY(!QFileInfo::exists(coins.path() + ".000"));

        retitleFirstItem(program, "Shilling");
        makeAutoSaveDue(program);
        QVERIFY(saysDone(program) && !showsModified(program));
        QCOMPARE(contentOf(coins.path() + ".000"), saved);
        const QByteArray changed = contentOf(coins.path());
        makeAutoSaveDue(program);
        QCOMPARE(contentOf(coins.path() + ".000"), saved);
        QCOMPARE(contentOf(coins.path()), changed);
        QCOMPARE(firstTitleOnDisk(coins), "Shilling");
    }

    void picturesRemovedFromOutsideAreCountedBeforeAnySave_data()
    {
        QTest::addColumn<QString>("removed"); // in the collection's folder; empty for that folder itself
        QTest::addColumn<QStringList>("questions");
        const QString both = "2 pictures that items of Coins.kz name have gone from";
        QTest::newRow("picture folder") << "Coins" << QStringList{both};
        QTest::newRow("one picture") << "Coins/img00000002.jpg"
                                     << QStringList{"A picture that an item of Coins.kz names has gone from"};
        QTest::newRow("collection folder") << "" << QStringList{"Coins.kz has changed on disk", both};
    }

    // The running program's items still name them, and a save would keep the items without them.
    void picturesRemovedFromOutsideAreCountedBeforeAnySave()
    {
        QFETCH(QString, removed);
        QFETCH(QStringList, questions);
        Coins coins;
        coins.addPicture(coins.doc.recordAt(1), Qt::blue);
        QVERIFY(coins.save());
        const QByteArray saved = contentOf(coins.path());
        const TestProgram program(coins.path());
        const QFileInfo gone(coins.folder.filePath(removed));
        QVERIFY(gone.isDir() ? QDir(gone.filePath()).removeRecursively() : QFile::remove(gone.filePath()));
        retitleFirstItem(program, "Florin");

        const QString loss = questions.takeLast();
        DialogDriver driver;
        const auto expectQuestions = [&](const QString& answer) {
            for (const QString& question : qAsConst(questions))
                driver.expect(answerBox("Yes", question));
            driver.expect(answerBox(answer, loss));
        };
        expectQuestions("Cancel");
        makeAutoSaveDue(program);
        QVERIFY(driver.isDone());
        QCOMPARE(contentOf(coins.path()), removed.isEmpty() ? QByteArray() : saved);
        QVERIFY(showsModified(program));

        expectQuestions("Save anyway");
        program.click(program->leftSaveButton);
        QVERIFY(driver.isDone() && !showsModified(program));
        QCOMPARE(firstTitleOnDisk(coins), "Florin");
        // Accepted once, the same loss is not asked about again.
        retitleFirstItem(program, "Groat");
        program.click(program->leftSaveButton);
        QCOMPARE(firstTitleOnDisk(coins), "Groat");
    }

    void saveAsMovesOnToTheCopyAndATemplateDoesNot()
    {
        Coins coins;
        const QTemporaryDir target;
        const TestProgram program(coins.path());
        retitleFirstItem(program, "Shilling");
        const QString picture = program->m_pStorage->getImagePath(1);

        DialogDriver driver;
        driver.expect(typeFileName(target.filePath("blank.kz")));
        program.choose(program->tab->m_pSaveAsList, "Save Template");
        sDBFileInfo head;
        QVERIFY(CDataFile::readFileHeader(target.filePath("blank.kz/blank.kz"), &head));
        QVERIFY(head.itemCount == 0 && head.docName == "Coins Template" && head.cfuid != coins.doc.cfuid);
        QCOMPARE(program->datafile->databasePath(), coins.path());
        QCOMPARE(program->m_pStorage->getImagePath(1), picture);
        QVERIFY(program->doc->cfuid == coins.doc.cfuid && showsModified(program));

        driver.expect(typeFileName(target.filePath("my.coins")));
        program.choose(program->tab->m_pSaveAsList, "Save As");
        const QString copy = target.filePath("my_coins.kz/my_coins.kz");
        QCOMPARE(program->datafile->databasePath(), copy);
        QVERIFY(program->doc->docName == "Coins New" && program->settings->knownDatabases.contains(copy));
        QVERIFY(QFile::exists(picture) && !showsModified(program));
        QCOMPARE(contentOf(target.filePath("my_coins.kz/my_coins/" + QFileInfo(picture).fileName())),
                 contentOf(picture));
        QCOMPARE(firstTitleOnDisk(coins), "Penny");

        const QByteArray saved = contentOf(copy);
        driver.expect(typeFileName(target.filePath("my:coins"))).expect(answerBox("Ok", "already exists!"));
        program.choose(program->tab->m_pSaveAsList, "Save Template");
        QCOMPARE(contentOf(copy), saved);
    }

    // A received archive whose lock is a hard link to the user's own collection, beside which it is unpacked.
    void aReceivedLockLinkedToTheUsersCollectionLeavesItWhole()
    {
        Coins coins;
        QVERIFY(QFile::setPermissions(coins.path(), QFile::ReadOwner | QFile::WriteOwner));
        const QString gift = coins.folder.filePath("Gift/Gift.kz");
        putFile(gift, contentOf(coins.path()));
        QVERIFY(unpackHardLink(coins.folder.path(), "Gift/Gift.kz.lock", "Coins.kz"));
        const QByteArray mine = contentOf(coins.path());
        const QFile::Permissions mode = QFile::permissions(coins.path());
        {
            const TestProgram program(gift);
            QCOMPARE(program->datafile->databasePath(), gift);
            QVERIFY(!program->isReadOnly());
            QCOMPARE(contentOf(coins.path()), mine);
            QCOMPARE(QFile::permissions(coins.path()), mode);
        }
        QCOMPARE(contentOf(coins.path()), mine);
        QCOMPARE(QFile::permissions(coins.path()), mode);
    }

    void aStoppedSaveAsStandsInNoOnesWay_data()
    {
        QTest::addColumn<QString>("left");
        QTest::addColumn<bool>("saved");
        QTest::newRow("stopped while it copied the pictures") << "pictures" << true;
        QTest::newRow("stopped while it wrote the database") << "database" << true;
        QTest::newRow("a file of the user's beside what it left") << "user's" << false;
        QTest::newRow("another program's, under way") << "under way" << false;
        // A collection killed while it saved, then moved away by hand: its pictures are the user's.
        QTest::newRow("a save's own leftover, with no claim") << "save's" << false;
    }

    void aStoppedSaveAsStandsInNoOnesWay()
    {
        QFETCH(QString, left);
        QFETCH(bool, saved);
        Coins coins;
        const QTemporaryDir target;
        const QString copy = target.filePath("My_copy.kz/My_copy.kz");
        // What a Save as leaves when it is stopped midway, its claim on the folder first.
        QVERIFY(QDir().mkpath(target.filePath("My_copy.kz")));
        std::optional<TemporaryFile> underWay;
        if (left == "under way")
            underWay.emplace(copyClaimOf(copy));
        else if (left == "save's")
            QVERIFY(!leftTemporaryOf(copy, QByteArray(100'000, 'x')).isEmpty());
        else
            QVERIFY(!leftTemporaryOf(copyClaimOf(copy), {}).isEmpty());
        putFile(target.filePath("My_copy.kz/My_copy/img00000001.jpg"), "half a picture");
        if (left == "database")
            QVERIFY(!leftTemporaryOf(copy, QByteArray(100'000, 'x')).isEmpty());
        if (left == "user's")
            putFile(target.filePath("My_copy.kz/notes.txt"), "my notes");
        const QMap<QString, QByteArray> before = treeSnapshot(target.path());
        const TestProgram program(coins.path());

        DialogDriver driver;
        driver.expect(typeFileName(target.filePath("My:copy"))); // not the folder, which the dialog would enter
        if (!saved)
            driver.expect(answerBox("Ok", "already exists!"));
        program.choose(program->tab->m_pSaveAsList, "Save As");
        QVERIFY(driver.isDone());
        if (saved) {
            QCOMPARE(program->datafile->databasePath(), copy);
            sDBFileInfo head;
            QVERIFY(CDataFile::readFileHeader(copy, &head) && head.itemCount == coins.doc.recordCount());
            QCOMPARE(contentOf(target.filePath("My_copy.kz/My_copy/img00000001.jpg")),
                     contentOf(program->m_pStorage->getImagePath(1)));
            QVERIFY(temporariesIn(target.filePath("My_copy.kz")).isEmpty());
        } else {
            QCOMPARE(program->datafile->databasePath(), coins.path());
            QCOMPARE(treeSnapshot(target.path()), before);
        }
    }

    // A Save as stopped anywhere in its copy, by a kill of the program, leaves the folder in a state that the next Save
    // as to that name knows as its own and clears away: the claim that its own code made, or no more than an empty
    // folder made the moment before.
    void aSaveAsKilledWhileItCopiesLeavesWhatTheNextOneClears()
    {
        Coins coins;
        for (int record = 1; record < coins.doc.recordCount(); ++record)
            coins.addPicture(coins.doc.recordAt(record));
        QVERIFY(coins.save());
        const QTemporaryDir target;
        const QString copy = target.filePath("My_copy.kz/My_copy.kz");
        const auto copyBegun = [&] {
            std::optional<TemporaryFile> claim;
            (void)startCopy(copy, imagesFolderOf(coins.path()), claim);
        };
        const int calls = int(systemCallsOf(copyBegun).size());
        if (calls == 0)
            QSKIP("This system does not let a process trace its child");
        QVERIFY(removeFolderRecursively(target.filePath("My_copy.kz")));

        int claimed = 0;
        constexpr int kKills = 12;
        for (int kill = 1; kill <= kKills; ++kill) {
            const int stops = 2 * calls * kill / (kKills + 1); // a call is two stops: its entry and its return
            QCOMPARE(runAndKill(stops, copyBegun), Run::Killed);
            QDir left(target.filePath("My_copy.kz"));
            if (!left.exists())
                continue;
            if (isStoppedCopy(copy)) {
                ++claimed;
                if (kill < kKills) // the last one is left for the real Save as below
                    QVERIFY(removeFolderRecursively(left.path()));
                continue;
            }
            QVERIFY2(left.isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                     qPrintable(QString("a folder that is not known as a stopped copy, after %1 stops").arg(stops)));
            QVERIFY(left.removeRecursively());
        }
        QVERIFY2(claimed > kKills / 2, "most kills fall in the copy, after its claim");
        QVERIFY(isStoppedCopy(copy)); // what the last kill left

        const TestProgram program(coins.path());
        DialogDriver driver;
        driver.expect(typeFileName(target.filePath("My:copy")));
        program.choose(program->tab->m_pSaveAsList, "Save As");
        QVERIFY(driver.isDone());
        QCOMPARE(program->datafile->databasePath(), copy);
        QCOMPARE(contentOf(target.filePath("My_copy.kz/My_copy/" +
                                           QFileInfo(program->m_pStorage->getImagePath(1)).fileName())),
                 contentOf(program->m_pStorage->getImagePath(1)));
        QVERIFY(temporariesIn(target.filePath("My_copy.kz")).isEmpty());
    }

    void failedSaveAsStaysWithTheOriginal()
    {
        const Coins coins;
        const QTemporaryDir target;
        const TestProgram program(coins.path());
        const QString picture = program->m_pStorage->getImagePath(1);

        // No room for the picture, then none for the database.
        for (const qint64 room : {QFileInfo(picture).size() - 1, QFileInfo(coins.path()).size() - 1}) {
            DialogDriver driver;
            std::optional<FileSizeLimit> limit;
            driver.expect([&](QWidget* dialog) {
                typeFileName(target.filePath("copy"))(dialog);
                limit.emplace(room);
            });
            driver.expect(answerBox("Ok", "Can't save DB!"));
            program.choose(program->tab->m_pSaveAsList, "Save As");
            limit.reset();

            QCOMPARE(program->datafile->databasePath(), coins.path());
            QCOMPARE(program->m_pStorage->getImagePath(1), picture);
            QVERIFY(program->doc->cfuid == coins.doc.cfuid && program->doc->docName == "Coins");
            QVERIFY(QDir(target.path()).isEmpty() && !saysDone(program));
        }
    }
};

KZ_TEST_MAIN(OpenAndSaveTest)
#include "OpenAndSaveTest.moc"

#include "controller/OpenFileDlg.h"

#include "controller/manager/DatabaseCardList.h"
#include "controller/manager/DatabaseDetailsBand.h"
#include "support/FileSizes.h"
#include "support/Files.h"
#include "support/OpenedUrls.h"
#include "support/TestFiles.h"
#include "support/TestMain.h"
#include "support/database/TestCollection.h"
#include "support/dialogs/BoxAnswers.h"
#include "widgets/MaterializeItemDelegate.h"

#include <QSignalSpy>

namespace {

// The page, listing "plain" with one item, "locked" with two and the password "secret", and a file cut short.
struct Manager : TestCollection {
    Manager()
    {
        settings.knownDatabases = QStringList{saveAs("plain")};
        data.setPassword("secret");
        settings.knownDatabases << saveAs("locked") << folder.filePath("cut.kz");
        putFile(pathOf(2), contentOf(pathOf(0)).left(40));
    }

    QString saveAs(const QString& name)
    {
        addItem(name);
        doc.docName = doc.cfuid = name;
        const QString file = folder.filePath(name + ".kz");
        return data.saveFile(file) ? file : QString();
    }

    [[nodiscard]] bool show()
    {
        page->preloadDBPreviews();
        window.show();
        return QTest::qWaitFor([this] { return cards->isVisible(); }, 30'000);
    }

    QString pathOf(int row) const { return settings.knownDatabases.value(row); }
    void press(Qt::Key key) const { QTest::keyClick(cards, key); }
    // Names and item counts.
    QString outline() const
    {
        QStringList texts;
        for (int row = 0; row < cards->count(); ++row) {
            const QListWidgetItem* card = cards->item(row);
            texts.append(card->data(MaterializeItemDelegate::TitleRole).toString() + ' ' +
                         card->text().section('\n', 1, 1).section(' ', 1));
        }
        return texts.join(", ");
    }

    COpenFileDlgWin window{&data, &settings, nullptr};
    COpenFileDlg* page = window.mainWidget;
    DatabaseCardList* cards = page->cardList;
};

DialogDriver::Step press(const QString& button)
{
    return [button](QWidget* dialog) { clickButton(dialog, button); };
}

} // namespace

class DatabaseManagerTest : public QObject
{
    Q_OBJECT

private slots:
    void cardsFollowTheFiles()
    {
        Manager manager;
        QVERIFY(manager.show());
        QCOMPARE(manager.outline(), "plain 1, locked 2, cut.kz (Broken) 0");

        QVERIFY(QFile::remove(manager.pathOf(0)));
        manager.page->preloadDBPreviews(); // overtaken by the next
        manager.page->rebuildDatabaseList();
        QCOMPARE(manager.outline(), "locked 2, cut.kz (Broken) 0");
        QCOMPARE(manager.settings.knownDatabases.size(), 2);
        manager.page->preloadDBPreviews(); // still running when the page dies
    }

    void aCardChosenDuringARefreshStaysChosen()
    {
        Manager manager;
        QVERIFY(manager.show() && QFile::remove(manager.pathOf(0)));
        manager.page->preloadDBPreviews();
        manager.cards->setCurrentRow(2);
        QTRY_COMPARE(manager.cards->count(), 2);
        QCOMPARE(manager.cards->currentRow(), 1);
    }

    void noWidthHidesACard()
    {
        Manager manager;
        QVERIFY(manager.show());
        for (int width = 820; width < 845; ++width) { // around the least width for three cards
            manager.page->resize(width, 530);
            manager.cards->doItemsLayout();
            const QRect last = manager.cards->visualItemRect(manager.cards->item(2));
            QVERIFY2(manager.cards->rect().contains(last), qPrintable(QString::number(width)));
        }
    }

    void onlyTheRightPasswordOpens()
    {
        Manager manager;
        QVERIFY(manager.show());
        manager.press(Qt::Key_Right);

        DialogDriver driver;
        driver.expect(fillBox({"guess"})).expect(answerBox("Ok", "Wrong password!"));
        manager.press(Qt::Key_Return);
        driver.expect(fillBox({"secret"}, "Cancel"));
        manager.press(Qt::Key_Return);
        QVERIFY(manager.window.isVisible() && manager.page->dialogResult == COpenFileDlg::NothingChosen);

        driver.expect(fillBox({"secret"}));
        manager.press(Qt::Key_Return);
        QVERIFY(!manager.window.isVisible() && manager.page->dialogResult == COpenFileDlg::OpenSelected);
        QCOMPARE(manager.page->selectedPath, manager.pathOf(1));
    }

    void aRestoredDatabaseStillAsksForItsPassword()
    {
        Manager manager;
        QVERIFY(QFile::copy(manager.pathOf(1), manager.pathOf(2) + ".000") && manager.show());
        manager.cards->setCurrentRow(2);

        DialogDriver driver;
        driver.expect(press("Cancel"));
        manager.press(Qt::Key_Return);
        QCOMPARE(manager.page->dialogResult, COpenFileDlg::NothingChosen);

        // The version restored has a password, and the user is told so before it is asked.
        driver.expect(press("Restore"))
            .expect(answerBox("Ok", "It holds 2 items and has a password."))
            .expect(fillBox({"secret"}));
        manager.press(Qt::Key_Return);
        QCOMPARE(manager.page->selectedPath, manager.pathOf(2));
        QCOMPARE(manager.outline(), "plain 1, locked 2, locked 2");
    }

    void restoringOverAProtectedDatabaseNeedsItsPassword()
    {
        Manager manager;
        QVERIFY(QFile::copy(manager.pathOf(0), manager.pathOf(1) + ".000")); // from before the password was set
        const QByteArray locked = contentOf(manager.pathOf(1));
        QVERIFY(manager.show());
        manager.cards->setCurrentRow(1);

        DialogDriver driver;
        driver.expect(fillBox({"guess"})).expect(answerBox("Ok", "Wrong password!"));
        manager.page->OnRestoreBut();
        driver.expect(fillBox({"secret"}, "Cancel"));
        manager.page->OnRestoreBut();
        QCOMPARE(contentOf(manager.pathOf(1)), locked);
        QCOMPARE(manager.page->dialogResult, COpenFileDlg::NothingChosen);

        // The password is gone with the version: the user must learn it.
        driver.expect(fillBox({"secret"}))
            .expect(press("Restore"))
            .expect(answerBox("Ok", "It holds 1 item and has no password."));
        manager.page->OnRestoreBut();
        QCOMPARE(manager.page->dialogResult, COpenFileDlg::OpenSelected);
        QCOMPARE(manager.outline(), "plain 1, plain 1, cut.kz (Broken) 0");
    }

    void deletingAndMovingChangeOnlyTheList()
    {
        Manager manager;
        QVERIFY(manager.show());
        const QStringList paths = manager.settings.knownDatabases;
        emit manager.cards->cardDropped(2, 0);
        QCOMPARE(manager.outline(), "cut.kz (Broken) 0, locked 2, plain 1");

        DialogDriver driver;
        driver.expect(answerBox("No")).expect(answerBox("Yes", "Do You want to delete?"));
        manager.press(Qt::Key_Delete);
        manager.press(Qt::Key_Delete);
        QCOMPARE(manager.outline(), "locked 2, plain 1");
        QVERIFY(QFile::exists(paths[2]));
        manager.settings.loadSettings();
        QCOMPARE(manager.settings.knownDatabases, (QStringList{paths[1], paths[0]}));
    }

    void addedFilesAreListedOnceAndACardIsBackedUp()
    {
        Manager manager;
        const QString extra = manager.saveAs("extra");
        QVERIFY(manager.show());
        DialogDriver driver;
        driver.expect(typeFileName(extra)).expect(typeFileName(manager.pathOf(0)));
        manager.page->OnBrowse();
        manager.page->OnBrowse();
        QCOMPARE(manager.outline(), "plain 1, locked 2, cut.kz (Broken) 0, extra 3");
        manager.settings.loadSettings();
        QCOMPARE(manager.settings.knownDatabases.value(3), extra);

        const QTemporaryDir backups;
        manager.cards->setCurrentRow(3);
        QSignalSpy told(manager.page, &COpenFileDlg::statusMessage);
        // The card chosen is not the open collection: the folder choice names it.
        driver.expect([&](QWidget* chooser) {
            QCOMPARE(chooser->windowTitle(), "Backup of extra");
            typeFileName(backups.path())(chooser);
        });
        manager.page->manualBackupNow();
        const QStringList copies = QDir(backups.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries);
        QCOMPARE(copies.size(), 1);
        QVERIFY2(copies.first().startsWith("extra"), qPrintable(copies.first()));
        QCOMPARE(told.value(0).value(0).toString(), "Backup of extra written: " + backups.filePath(copies.first()));

        // A failed one tells of itself, and nothing follows.
        QVERIFY(QDir().mkpath(imagesFolderOf(extra)));
        driver.expect(typeFileName(imagesFolderOf(extra))).expect(answerBox("Ok", "Wrong backup folder!"));
        manager.page->manualBackupNow();
        QCOMPARE(told.count(), 1);
    }

    // A backup copies the file: changes to the open collection that are not saved are not in it, and it says so.
    void aBackupOfTheOpenCollectionSaysThatItLacksUnsavedChanges()
    {
        Manager manager;
        QVERIFY(manager.save());
        manager.settings.knownDatabases.append(manager.path());
        QVERIFY(manager.show());
        manager.cards->setCurrentRow(manager.cards->count() - 1);
        const QTemporaryDir backups;
        QSignalSpy told(manager.page, &COpenFileDlg::statusMessage);
        DialogDriver driver;
        for (const bool modified : {false, true}) {
            manager.data.viewState.modified = modified;
            driver.expect(typeFileName(backups.path()));
            manager.page->manualBackupNow();
            QVERIFY(driver.isDone());
        }
        QCOMPARE(told.count(), 2);
        const QString note = " The backup holds the collection as it was last saved.";
        QVERIFY2(told.value(0).value(0).toString().contains(" written: ") &&
                     !told.value(0).value(0).toString().endsWith(note),
                 qPrintable(told.value(0).value(0).toString()));
        QVERIFY2(told.value(1).value(0).toString().endsWith(note), qPrintable(told.value(1).value(0).toString()));
    }

    void theBandOpensTheFolderAndTheDatabase()
    {
        Manager manager;
        QVERIFY(manager.show());
        const OpenedFiles opened;
        // A hidden path is no link; the shown one is, and its folder is handed over after the click has returned.
        for (const bool hidden : {true, false}) {
            manager.settings.hideDatabasePath = hidden;
            QTest::mouseClick(manager.page->detailsBand, Qt::LeftButton, {}, {100, 76});
        }
        QTRY_COMPARE(opened.paths(), QStringList{manager.folder.path()});

        QTest::mouseClick(manager.page->detailsBand, Qt::LeftButton, {}, {40, 30});
        QCOMPARE(manager.page->selectedPath, manager.pathOf(0));
    }

    void restoringTheOpenDatabaseReopensIt()
    {
        Manager manager;
        const QTemporaryDir backups;
        manager.settings.backupFolder = backups.path();
        manager.settings.knownDatabases = QStringList{manager.path()};
        QVERIFY(manager.saveAndReopen() && manager.data.createBackupIn(backups.path()) && manager.show());

        DialogDriver driver;
        driver.expect(press("Restore")).expect(answerBox("Yes")).expect(answerBox("Ok", "has been restored"));
        manager.page->OnBckManager();
        QCOMPARE(manager.page->dialogResult, COpenFileDlg::OpenSelected);
        QCOMPARE(manager.page->selectedPath, manager.path());
    }

    void aBackupGoesOverAProtectedDatabaseOnlyWithItsPassword()
    {
        Manager manager;
        const QTemporaryDir backups;
        manager.settings.backupFolder = backups.path();
        QVERIFY(manager.data.createBackupOfFile(manager.pathOf(1), backups.path()));
        QVERIFY(!manager.saveAs("locked").isEmpty() && manager.show()); // one item more than the backup
        const QByteArray locked = contentOf(manager.pathOf(1));

        DialogDriver driver; // closes the manager that the wrong password leaves open
        driver.expect(press("Restore"))
            .expect(answerBox("Yes"))
            .expect(fillBox({"guess"}))
            .expect(answerBox("Ok", "Wrong password!"));
        manager.page->OnBckManager();
        QCOMPARE(contentOf(manager.pathOf(1)), locked);

        driver.expect(press("Restore"))
            .expect(answerBox("Yes"))
            .expect(fillBox({"secret"}))
            .expect(answerBox("Ok", "has been restored"));
        manager.page->OnBckManager();
        QVERIFY(contentOf(manager.pathOf(1)) != locked);
        QCOMPARE(manager.outline(), "plain 1, locked 2, cut.kz (Broken) 0");
    }

private:
};

KZ_TEST_MAIN(DatabaseManagerTest)
#include "DatabaseManagerTest.moc"

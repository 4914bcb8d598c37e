// A received collection whose pictures lie elsewhere by a link: in the folder of a collection beside it, most often.

#include "database/images/Storage.h"
#include "support/Files.h"
#include "support/TestFiles.h"
#include "support/TestMain.h"
#include "support/database/TestCollection.h"
#include "support/dialogs/BoxAnswers.h"
#include "support/platform/Leftovers.h"
#include "support/shell/TestProgram.h"
#include "views/grid/DataGridView.h"
#include "views/grid/ListWidget.h"
#include "widgets/Tab.h"
#include "widgets/aweasome/AweasomePushButton.h"

#include <QDir>

namespace {

// Coins, received from someone else, and the user's own collection Other beside it in one folder, as collections are
// kept. No item of Coins uses Other's pictures, so that its Trash would take them all.
struct SideBySide {
    SideBySide()
    {
        coins.addPicture(coins.addItem("Penny"), Qt::gray);
        QVERIFY(coins.save());
        addCollection("Other");
        addCollection("Third");
    }

    // Made in a folder of its own, and moved beside Coins.
    void addCollection(const QString& name)
    {
        TestCollection made;
        for (const Qt::GlobalColor color : {Qt::red, Qt::green, Qt::blue})
            made.addPicture(made.addItem(QColor(color).name()), color);
        QVERIFY(made.save());
        QVERIFY(QFile::rename(made.path(), coins.folder.filePath(name + ".kz")));
        QVERIFY(QDir().rename(QDir::cleanPath(made.storage.imageFolder()), coins.folder.filePath(name)));
    }

    // What must stay as it is: the other collections and what lies outside.
    QMap<QString, QByteArray> others() const
    {
        QMap<QString, QByteArray> files;
        for (const QString& place : {coins.folder.filePath("Other"), coins.folder.filePath("Third"), outside.path()}) {
            const QMap<QString, QByteArray> tree = treeSnapshot(place);
            for (auto file = tree.cbegin(); file != tree.cend(); ++file)
                files.insert(place + '/' + file.key(), file.value());
        }
        for (const char* database : {"Other.kz", "Third.kz"})
            files.insert(database, contentOf(coins.folder.filePath(database)));
        return files;
    }

    TestCollection coins;
    QTemporaryDir outside;
};

enum class Link { PictureFolder, OnePicture, OnePictureToNothing };

// Makes the pictures of Coins lie elsewhere. Returns the place that the open is to name.
QString linkElsewhere(const SideBySide& folder, Link link)
{
    const QString pictures = QDir::cleanPath(folder.coins.storage.imageFolder());
    switch (link) {
    case Link::PictureFolder:
        if (!QDir(pictures).removeRecursively() || !putLink("Other", pictures))
            return {};
        return realFilePath(folder.coins.folder.filePath("Other"));
    case Link::OnePicture:
        if (!putLink("../Other/img00000002.jpg", folder.coins.storage.getImagePath(2)))
            return {};
        return realFilePath(folder.coins.folder.filePath("Other"));
    case Link::OnePictureToNothing:
        if (!putLink(folder.outside.filePath("gone.jpg"), folder.coins.storage.getImagePath(2)))
            return {};
        return realFilePath(folder.outside.path());
    }
    return {};
}

// The user's Coins.kz with five pictures, and a collection received as Coins.Gift.kz put beside it: its picture folder,
// named by its name up to the first dot, is the user's Coins. Its one item shows the user's first picture as its own.
struct GiftBeside {
    GiftBeside()
    {
        for (const Qt::GlobalColor color : {Qt::red, Qt::green, Qt::blue, Qt::cyan, Qt::magenta})
            coins.addPicture(coins.addItem(QColor(color).name()), color);
        QVERIFY(coins.save());
        TestCollection made;
        made.doc.docName = "Gift";
        made.addPicture(made.addItem("Gift coin"), Qt::yellow);
        QVERIFY(made.save());
        QVERIFY(QFile::copy(made.path(), gift()));
    }

    QString gift() const { return coins.folder.filePath("Coins.Gift.kz"); }
    // The user's collection, byte for byte.
    QMap<QString, QByteArray> users() const
    {
        QMap<QString, QByteArray> files = treeSnapshot(coins.folder.filePath("Coins"));
        files.insert("Coins.kz", contentOf(coins.path()));
        return files;
    }

    TestCollection coins;
};

} // namespace

Q_DECLARE_METATYPE(Link)

class PicturePlaceTest : public QObject
{
    Q_OBJECT

private slots:
    void picturesElsewhereAreNamedOnceAndAReadOnlyOpenLeavesThemAlone_data()
    {
        QTest::addColumn<Link>("link");
        QTest::addColumn<QString>("told");
        QTest::newRow("picture folder a link to a collection beside it") << Link::PictureFolder << "is a link to ";
        QTest::newRow("a picture a link into a collection beside it")
            << Link::OnePicture << "is a link out of its picture folder, to ";
        QTest::newRow("a picture a link to nothing outside")
            << Link::OnePictureToNothing << "is a link out of its picture folder, to ";
    }

    void picturesElsewhereAreNamedOnceAndAReadOnlyOpenLeavesThemAlone()
    {
        QFETCH(Link, link);
        QFETCH(QString, told);
        const SideBySide folder;
        const QString place = linkElsewhere(folder, link);
        QVERIFY(!place.isEmpty());
        const QMap<QString, QByteArray> before = folder.others();

        TestProgram program;
        {
            DialogDriver driver;
            driver.expect(answerBox("Open read-only", "\"Coins\" (Coins.kz) " + told + place + "."));
            QVERIFY(program->openDatabaseFile(folder.coins.path()));
            QVERIFY(program->isReadOnly());
            // Deleting the items, which would leave their pictures to Trash, is refused as Trash is.
            const int items = program->doc->recordCount();
            driver.expect(answerBox("Ok", "Coins.kz was opened read-only, since its pictures lie outside its folder"));
            program->itemActions.remove->trigger();
            QCOMPARE(program->doc->recordCount(), items);
            driver.expect(answerBox("Ok", "Coins.kz was opened read-only, since its pictures lie outside its folder"));
            program.click(program->tab->m_pTrashButton);
        }
        QCOMPARE(folder.others(), before);

        // The answer holds for the collection, also after a new start.
        program.restart(folder.coins.path());
        QVERIFY(program->isReadOnly());
        {
            DialogDriver driver;
            driver.expect(answerBox("Ok", "its pictures lie outside its folder"));
            program.click(program->tab->m_pTrashButton);
        }
        QCOMPARE(folder.others(), before);
    }

    // Deleting the gift's item and emptying its Trash, as its pictures lie unused in the folder it takes, would empty
    // the user's own: the open names the user's collection, and a read-only open leaves its pictures alone.
    void aDatabaseBesideThatTakesThePictureFolderIsNamedAtItsOpening()
    {
        const GiftBeside folder;
        const QMap<QString, QByteArray> before = folder.users();
        TestProgram program;
        {
            DialogDriver driver;
            driver.expect(
                answerBox("Open read-only", "The picture folder of \"Gift\" (Coins.Gift.kz), " +
                                                QDir::toNativeSeparators(folder.coins.folder.filePath("Coins")) +
                                                ", is also that of \"Coins\" (Coins.kz) beside it"));
            QVERIFY(program->openDatabaseFile(folder.gift()));
            QVERIFY(driver.isDone());
            QVERIFY(program->isReadOnly());
            QCOMPARE(program.rowTitles(), QStringList{"Gift coin"});
            driver.expect(answerBox("Ok", "Coins.Gift.kz was opened read-only, since its picture folder is also that "
                                          "of Coins.kz beside it."));
            program->itemActions.remove->trigger();
            QCOMPARE(program.rowTitles(), QStringList{"Gift coin"});
            driver.expect(answerBox("Ok", "Coins.Gift.kz was opened read-only, since its picture folder is also that "
                                          "of Coins.kz beside it."));
            program.click(program->tab->m_pTrashButton);
            QVERIFY(driver.isDone());
        }
        QCOMPARE(folder.users(), before);

        // And the user's own collection is told of the gift beside it.
        DialogDriver driver;
        driver.expect(answerBox("Use as its own", "is also that of \"Gift\" (Coins.Gift.kz) beside it"));
        QVERIFY(program->openDatabaseFile(folder.coins.path()));
        QVERIFY(driver.isDone());
        QVERIFY(!program->isReadOnly());
    }

    // Taken for its own, the gift's Trash still leaves what the user's collection beside it uses, and says so; while a
    // database beside it cannot be read, nothing goes.
    void trashOfADatabaseTakenAsItsOwnLeavesThePicturesOfTheOneBesideIt()
    {
        const GiftBeside folder;
        const QString stray = folder.coins.storage.getImagePath(9);
        putFile(stray, "nobody's");
        const QString broken = folder.coins.folder.filePath("Coins.broken.kz");
        putFile(broken, "no database");
        TestProgram program;
        {
            DialogDriver driver;
            driver.expect(answerBox("Use as its own", "Its Trash leaves the pictures that a database beside it uses."));
            QVERIFY(program->openDatabaseFile(folder.gift()));
            QVERIFY(driver.isDone());
        }
        QVERIFY(!program->isReadOnly());
        const QMap<QString, QByteArray> before = treeSnapshot(folder.coins.folder.filePath("Coins"));
        {
            DialogDriver driver;
            driver.expect(answerBox("Ok", "There are no images in Trash.\r\nPictures that Coins.broken.kz beside it "
                                          "may use stay, since it cannot be read."));
            program.click(program->tab->m_pTrashButton);
            QVERIFY(driver.isDone());
        }
        QCOMPARE(treeSnapshot(folder.coins.folder.filePath("Coins")), before);

        QVERIFY(QFile::remove(broken));
        DialogDriver driver;
        driver.expect(answerBox("Yes", "You have 1 image in Trash\r\n4 pictures that Coins.kz beside it uses stay."
                                       "\r\nWould you like to delete it?"));
        program.click(program->tab->m_pTrashButton);
        QVERIFY(driver.isDone());
        QVERIFY(!holdsEntry(stray));
        QCOMPARE(treeSnapshot(folder.coins.folder.filePath("Coins")).size(), before.size() - 1);
    }

    // Trash judges by what lies outside when it is asked, not only when the collection was opened.
    void trashLeavesThePicturesOfADatabaseThatCameBesideLater()
    {
        const GiftBeside folder;
        QVERIFY(QFile::rename(folder.gift(), folder.coins.folder.filePath("Gift.kz")));
        const QMap<QString, QByteArray> before = treeSnapshot(folder.coins.folder.filePath("Coins"));
        TestProgram program(folder.coins.path());
        QVERIFY(!program->isReadOnly());
        for (int row = 0; row < 4; ++row) {
            DialogDriver driver;
            driver.expect(answerBox("Yes", "delete selected item"));
            program->itemActions.remove->trigger();
        }
        program->OnSaveDoc(); // so that the saved file needs those pictures no more
        QCOMPARE(program.rowTitles().size(), 1);
        QVERIFY(QFile::rename(folder.coins.folder.filePath("Gift.kz"), folder.gift()));
        DialogDriver driver;
        driver.expect(answerBox("Ok", "There are no images in Trash."));
        program.click(program->tab->m_pTrashButton);
        QVERIFY(driver.isDone());
        QCOMPARE(treeSnapshot(folder.coins.folder.filePath("Coins")), before);
    }

    // The question comes before the open: a Cancel leaves the collection that was open as it was.
    void cancelAtThePicturePlaceKeepsWhatWasOpen()
    {
        const GiftBeside folder;
        TestCollection other;
        other.addItem("Stamp");
        QVERIFY(other.save());
        TestProgram program(other.path());
        QCOMPARE(program.rowTitles(), QStringList{"Stamp"});
        DialogDriver driver;
        driver.expect(answerBox("Cancel", "Coins.Gift.kz"));
        QVERIFY(!program->openDatabaseFile(folder.gift()));
        QVERIFY(driver.isDone());
        QCOMPARE(program->datafile->databasePath(), realFilePath(other.path()));
        QCOMPARE(program.rowTitles(), QStringList{"Stamp"});
        QVERIFY(!program->isReadOnly());
    }

    // An answer is kept for the collection and the place it was given for, not for their paths alone.
    void anotherCollectionOrFolderAtTheSamePathIsAskedAbout_data()
    {
        QTest::addColumn<bool>("newCollection");
        QTest::newRow("another collection with the same link") << true;
        QTest::newRow("another folder where the link leads") << false;
    }

    void anotherCollectionOrFolderAtTheSamePathIsAskedAbout()
    {
        QFETCH(bool, newCollection);
        const SideBySide folder;
        const QString place = linkElsewhere(folder, Link::PictureFolder);
        TestProgram program;
        {
            DialogDriver driver;
            driver.expect(answerBox("Use as its own", place));
            QVERIFY(program->openDatabaseFile(folder.coins.path()));
        }
        program.restart();
        if (newCollection) {
            TestCollection received;
            received.addItem("Received");
            QVERIFY(received.save());
            QVERIFY(QFile::remove(folder.coins.path()) && QFile::copy(received.path(), folder.coins.path()));
        } else {
            const QString moved = folder.outside.filePath("Other");
            QVERIFY(QDir().rename(place, moved) && QDir().mkpath(place));
            for (const QString& name : QDir(moved).entryList(QDir::Files))
                QVERIFY(QFile::copy(moved + '/' + name, place + '/' + name));
        }
        DialogDriver driver;
        driver.expect(answerBox("Cancel", place));
        QVERIFY(!program->openDatabaseFile(folder.coins.path()));
        QVERIFY(driver.isDone());
    }

    // After "Open read-only", the pictures where the folder leads are not this collection's: a site takes none of them,
    // and says so. Taken for its own, they go with it.
    void aSiteTakesPicturesElsewhereOnlyAsTheCollectionsOwn_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::newRow("opened read-only") << "Open read-only";
        QTest::newRow("taken for its own") << "Use as its own";
    }

    void aSiteTakesPicturesElsewhereOnlyAsTheCollectionsOwn()
    {
        QFETCH(QString, answer);
        const SideBySide folder;
        const QString place = linkElsewhere(folder, Link::PictureFolder);
        TestProgram program;
        DialogDriver driver;
        driver.expect(answerBox(answer, place));
        QVERIFY(program->openDatabaseFile(folder.coins.path()));
        program->listWidget->dataGrid->clearSelection();
        const QTemporaryDir site;
        const bool taken = answer == "Use as its own";
        driver.expect(typeFileName(site.path()));
        if (!taken)
            driver.expect(answerBox("Ok", "The site was written, but without these files:\n" +
                                              site.filePath("items/images/img00000001.jpg")));
        program.choose(program->tab->m_pReportList, "HTML Report (browsable collection)");
        QVERIFY(driver.isDone());
        QVERIFY(contentOf(site.filePath("index.html")).contains("Penny"));
        QCOMPARE(QFileInfo::exists(site.filePath("items/images/img00000001.jpg")), taken);
    }

    void theUsersFilesBesideACollectionAreNeverSwept_data()
    {
        QTest::addColumn<QString>("step");
        QTest::newRow("open") << "open";
        QTest::newRow("save") << "save";
        QTest::newRow("read-only open, pictures elsewhere") << "read-only";
    }

    // Named as a person names copies, they stay whatever their names look like; what a stopped write of the program
    // left goes, unless the collection is opened read-only.
    void theUsersFilesBesideACollectionAreNeverSwept()
    {
        QFETCH(QString, step);
        const SideBySide folder;
        const QString coins = folder.coins.path();
        for (const char* name : {".000.Backup", ".013.201231", ".001.BEFORE", ".restoring.old123", ".002.tmpkz.Copy01"})
            putFile(coins + name, QByteArray("the user's ") + name);
        if (step == "read-only")
            QVERIFY(!linkElsewhere(folder, Link::PictureFolder).isEmpty());
        const QMap<QString, QByteArray> users = treeSnapshot(folder.coins.folder.path());
        const QString leftover = leftTemporaryOf(coins + ".000");

        TestProgram program;
        {
            DialogDriver driver;
            if (step == "read-only")
                driver.expect(answerBox("Open read-only", "is a link to"));
            QVERIFY(program->openDatabaseFile(coins));
            QVERIFY(driver.isDone());
        }
        QCOMPARE(program->isReadOnly(), step == "read-only");
        QCOMPARE(QFileInfo::exists(leftover), step == "read-only");
        if (step == "save") {
            QVERIFY(!leftTemporaryOf(coins).isEmpty());
            program->docView->modified = true;
            program.click(program->leftSaveButton);
            QVERIFY(temporariesIn(folder.coins.folder.path()).isEmpty());
        }
        QMap<QString, QByteArray> now = treeSnapshot(folder.coins.folder.path());
        for (auto file = users.cbegin(); file != users.cend(); ++file) {
            if (file.key().startsWith("Coins.kz."))
                QVERIFY2(now.value(file.key()) == file.value(), qPrintable(file.key()));
        }
    }

    // The user may have moved the pictures to another disk on purpose.
    void picturesTakenForTheCollectionsOwnAreAskedAboutAgainOnlyInANewPlace()
    {
        const SideBySide folder;
        const QString place = linkElsewhere(folder, Link::PictureFolder);
        TestProgram program;
        {
            DialogDriver driver;
            driver.expect(answerBox("Use as its own", place));
            QVERIFY(program->openDatabaseFile(folder.coins.path()));
        }
        QVERIFY(!program->isReadOnly());
        program.restart(folder.coins.path());
        QVERIFY(!program->isReadOnly());

        const QString pictures = QDir::cleanPath(folder.coins.storage.imageFolder());
        QVERIFY(QFile::remove(pictures) && putLink("Third", pictures));
        DialogDriver driver;
        driver.expect(answerBox("Cancel", realFilePath(folder.coins.folder.filePath("Third"))));
        QVERIFY(!program->openDatabaseFile(folder.coins.path()));
    }
};

KZ_TEST_MAIN(PicturePlaceTest)
#include "PicturePlaceTest.moc"

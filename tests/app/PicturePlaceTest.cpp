// A received collection whose pictures lie elsewhere by a link: in the folder of a collection beside it, most often.

#include "database/images/Storage.h"
#include "support/Files.h"
#include "support/TestFiles.h"
#include "support/TestMain.h"
#include "support/database/TestCollection.h"
#include "support/dialogs/BoxAnswers.h"
#include "support/platform/Leftovers.h"
#include "support/shell/TestProgram.h"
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

} // namespace

Q_DECLARE_METATYPE(Link)

class PicturePlaceTest : public QObject
{
    Q_OBJECT

private slots:
    void picturesElsewhereAreNamedOnceAndAReadOnlyOpenLeavesThemAlone_data()
    {
        QTest::addColumn<Link>("link");
        QTest::newRow("picture folder a link to a collection beside it") << Link::PictureFolder;
        QTest::newRow("a picture a link into a collection beside it") << Link::OnePicture;
        QTest::newRow("a picture a link to nothing outside") << Link::OnePictureToNothing;
    }

    void picturesElsewhereAreNamedOnceAndAReadOnlyOpenLeavesThemAlone()
    {
        QFETCH(Link, link);
        const SideBySide folder;
        const QString place = linkElsewhere(folder, link);
        QVERIFY(!place.isEmpty());
        const QMap<QString, QByteArray> before = folder.others();

        TestProgram program;
        {
            DialogDriver driver;
            driver.expect(answerBox("Open read-only", "do not lie in its own folder, but in " + place + "."));
            QVERIFY(program->openDatabaseFile(folder.coins.path()));
            QVERIFY(program->isReadOnly());
            driver.expect(answerBox("Yes", "delete selected item"));
            program->itemActions.remove->trigger();
            QVERIFY(program->datafile->isEmpty());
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
                driver.expect(answerBox("Open read-only", "do not lie in its own folder"));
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

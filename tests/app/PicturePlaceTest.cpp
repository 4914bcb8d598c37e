// A received collection whose pictures lie in another collection's folder, by a link.

#include "database/images/Storage.h"
#include "support/Files.h"
#include "support/TestFiles.h"
#include "support/TestMain.h"
#include "support/database/TestCollection.h"
#include "support/dialogs/BoxAnswers.h"
#include "support/shell/TestProgram.h"
#include "widgets/Tab.h"
#include "widgets/aweasome/AweasomePushButton.h"

#include <QDir>

namespace {

struct Received : TestCollection {
    Received()
    {
        addPicture(addItem("Penny"), Qt::gray);
        QVERIFY(save());
    }
};

// Another collection, whose pictures no item of the received one uses, so that Trash would take them all.
struct Other : TestCollection {
    Other()
    {
        for (const Qt::GlobalColor color : {Qt::red, Qt::green, Qt::blue})
            addPicture(addItem(QColor(color).name()), color);
        QVERIFY(save());
    }

    QMap<QString, QByteArray> pictures() const
    {
        QMap<QString, QByteArray> files;
        for (const QFileInfo& file : folderEntries(storage.imageFolder()))
            files.insert(file.fileName(), contentOf(file.filePath()));
        return files;
    }
};

enum class Link { PictureFolder, OnePicture };

// Makes the received collection's pictures lie in the other one's folder. Returns that folder.
QString linkTo(const Received& received, const Other& other, Link link)
{
    const QString folder = QDir::cleanPath(received.storage.imageFolder());
    const QString otherFolder = QDir::cleanPath(other.storage.imageFolder());
    if (link == Link::PictureFolder) {
        if (!QDir(folder).removeRecursively() || !QFile::link(otherFolder, folder))
            return {};
    } else if (!QFile::link(other.storage.getImagePath(1), received.storage.getImagePath(2))) {
        return {};
    }
    return realFilePath(otherFolder);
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
        QTest::newRow("picture folder a link") << Link::PictureFolder;
        QTest::newRow("a picture a link") << Link::OnePicture;
    }

    void picturesElsewhereAreNamedOnceAndAReadOnlyOpenLeavesThemAlone()
    {
        QFETCH(Link, link);
        const Received received;
        const Other other;
        const QMap<QString, QByteArray> before = other.pictures();
        const QString place = linkTo(received, other, link);
        QVERIFY(!place.isEmpty());

        TestProgram program;
        {
            DialogDriver driver;
            driver.expect(answerBox("Open read-only", "do not lie in its own folder, but in " + place + "."));
            QVERIFY(program->openDatabaseFile(received.path()));
            QVERIFY(program->isReadOnly());
            driver.expect(answerBox("Ok", "Coins.kz was opened read-only, since its pictures lie outside its folder"));
            program.click(program->tab->m_pTrashButton);
        }
        QCOMPARE(other.pictures(), before);

        // The answer holds for the collection, also after a new start.
        program.restart(received.path());
        QVERIFY(program->isReadOnly());
        {
            DialogDriver driver;
            driver.expect(answerBox("Ok", "its pictures lie outside its folder"));
            program.click(program->tab->m_pTrashButton);
        }
        QCOMPARE(other.pictures(), before);
    }

    // The user may have moved the pictures to another disk on purpose.
    void picturesTakenForTheCollectionsOwnAreAskedAboutAgainOnlyInANewPlace()
    {
        const Received received;
        const Other other;
        const QString place = linkTo(received, other, Link::PictureFolder);
        TestProgram program;
        {
            DialogDriver driver;
            driver.expect(answerBox("Use as its own", place));
            QVERIFY(program->openDatabaseFile(received.path()));
        }
        QVERIFY(!program->isReadOnly());
        program.restart(received.path());
        QVERIFY(!program->isReadOnly());

        const Other moved;
        const QString folder = QDir::cleanPath(received.storage.imageFolder());
        QVERIFY(QFile::remove(folder) && QFile::link(QDir::cleanPath(moved.storage.imageFolder()), folder));
        DialogDriver driver;
        driver.expect(answerBox("Cancel", realFilePath(moved.storage.imageFolder())));
        QVERIFY(!program->openDatabaseFile(received.path()));
    }
};

KZ_TEST_MAIN(PicturePlaceTest)
#include "PicturePlaceTest.moc"

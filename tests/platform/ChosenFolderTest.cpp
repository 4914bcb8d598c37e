#include "platform/ChosenFolder.h"
#include "support/TestFiles.h"
#include "support/TestMain.h"

#include <QDir>

#include <sys/stat.h>

class ChosenFolderTest : public QObject
{
    Q_OBJECT

private slots:
    // What lies where a folder of ours goes, and is not a link, is the user's: it stays, and the cause is told at once.
    void whatIsNoFolderWhereAFolderGoesIsRefused_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("cause");
        QTest::newRow("a file") << "file"
                                << "It is a file, not a folder.";
        QTest::newRow("a FIFO, not waited on") << "fifo"
                                               << "It is a FIFO, not a folder.";
    }

    void whatIsNoFolderWhereAFolderGoesIsRefused()
    {
        QFETCH(QString, kind);
        QFETCH(QString, cause);
        const QTemporaryDir chosen;
        const QString pages = chosen.filePath("items");
        if (kind == "file")
            putFile(pages, "notes");
        else
            QCOMPARE(::mkfifo(QFile::encodeName(pages).constData(), 0600), 0);
        const QMap<QString, QByteArray> before = treeSnapshot(chosen.path());

        ChosenFolder folder(chosen.path());
        FileFailure failure;
        QVERIFY(!folder.writeFile("items/item1.html", "page", &failure));
        QCOMPARE(failure.path, pages);
        QCOMPARE(failure.cause, cause);
        QCOMPARE(treeSnapshot(chosen.path()), before);
    }

    // The check is held: a folder that is swapped for a link after it was made is still the one written into.
    void aFolderSwappedForALinkIsStillTheOneWritten()
    {
        const QTemporaryDir chosen;
        const QTemporaryDir elsewhere;
        ChosenFolder folder(chosen.path());
        QVERIFY(folder.makeFolder("items/images"));
        QVERIFY(QDir().rename(chosen.filePath("items"), chosen.filePath("moved")));
        QVERIFY(putLink(elsewhere.path(), chosen.filePath("items")));

        QVERIFY(folder.writeFile("items/images/thumb00.jpg", "thumbnail"));
        QVERIFY(
            folder.replaceFile("items/images/index.html", [](QIODevice& file) { return file.write("index") == 5; }));
        QVERIFY(QDir(elsewhere.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));
        QCOMPARE(contentOf(chosen.filePath("moved/images/thumb00.jpg")), "thumbnail");
        QCOMPARE(contentOf(chosen.filePath("moved/images/index.html")), "index");
    }
};

KZ_TEST_MAIN(ChosenFolderTest)
#include "ChosenFolderTest.moc"

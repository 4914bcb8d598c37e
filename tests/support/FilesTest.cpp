#include "support/Files.h"
#include "support/FileSizes.h"
#include "support/TestFiles.h"
#include "support/TestMain.h"

#include <QDir>

#include <sys/stat.h>
#include <unistd.h>

class FilesTest : public QObject
{
    Q_OBJECT

    std::optional<QTemporaryDir> m_root;
    QString at(const QString& name) const { return m_root->filePath(name); }

private slots:
    void init() { m_root.emplace(); }

    void formatsSizes()
    {
        const std::pair<quint64, const char*> cases[] = {
            {0, "0b"},        {1023, "1023b"},  {1024, "1Kb"},          {1025, "2Kb"},
            {1048575, "1Mb"}, {1048577, "2Mb"}, {1073741824, "1.00Gb"}, {1610612736, "1.50Gb"}};
        for (const auto& [bytes, text] : cases)
            QCOMPARE(formatFileSize(bytes), text);
    }

    void knowsPlainFileNames()
    {
        for (const char* name : {"", ".", "..", "../x", "/etc", "a\\b"})
            QVERIFY2(!isPlainFileName(name), name);
        QVERIFY(isPlainFileName("..a b.jpg"));
    }

    void removalTakesHiddenFilesAndNeverFollowsLinks()
    {
        putFile(at("outside/keep"), "x");
        putFile(at("tree/sub/.hidden"), "x");
        QVERIFY(QFile::link(at("outside"), at("tree/link")) && QFile::link(at("gone"), at("tree/broken")));
        QVERIFY(QFile::link(at("outside"), at("rootLink")));

        QVERIFY(removeFolderRecursively(at("tree")));
        QVERIFY(removeFolderRecursively(at("rootLink/")));
        QVERIFY(removeFolderRecursively(at("missing")));
        QCOMPARE(folderEntries(m_root->path()).size(), 1);
        QCOMPARE(contentOf(at("outside/keep")), "x");
        QVERIFY(folderEntries("").isEmpty());
    }

    // The times are those that QFileInfo gives, so that a thumbnail keeps its name from one version to the next.
    void listsAFolderWithTheTimesOfWhatItsNamesLeadTo()
    {
        const QDateTime old(QDate(2020, 1, 2), QTime(3, 4, 5));
        putFile(at("list/plain"), "x", old);
        putFile(at("target"), "y", old.addDays(-3));
        QVERIFY(QFile::link(at("target"), at("list/link")) && QFile::link(at("gone"), at("list/broken")));
        QVERIFY(QDir().mkpath(at("list/folder")));
        QCOMPARE(::mkfifo(QFile::encodeName(at("list/fifo")).constData(), 0600), 0);

        QVERIFY(::link(QFile::encodeName(at("target")).constData(), QFile::encodeName(at("list/twin")).constData()) ==
                0);

        struct Expected {
            bool isPlainFile;
            bool isSymLink;
            int names; // when looked at
            bool hasTime;
        };
        const QMap<QString, Expected> expected = {
            {"plain", {true, false, 1, true}},   {"twin", {true, false, 2, true}},
            {"link", {false, true, 1, true}},    {"broken", {false, true, 1, false}},
            {"folder", {false, false, 2, true}}, {"fifo", {false, false, 1, true}}};
        for (const EntryDetails details : {EntryDetails::Kind, EntryDetails::Status}) {
            QStringList names;
            for (const FolderEntry& entry : listFolder(at("list"), details)) {
                names.append(entry.name);
                QVERIFY2(expected.contains(entry.name), qPrintable(entry.name));
                const Expected& wanted = expected[entry.name];
                QCOMPARE(entry.isPlainFile, wanted.isPlainFile);
                QCOMPARE(entry.isSymLink, wanted.isSymLink);
                const bool looked = details == EntryDetails::Status;
                QCOMPARE(entry.names, looked ? wanted.names : 0);
                const bool timed = looked && wanted.hasTime;
                QCOMPARE(entry.modifiedSeconds.has_value(), timed);
                if (timed)
                    QCOMPARE(*entry.modifiedSeconds,
                             QFileInfo(at("list/" + entry.name)).lastModified().toSecsSinceEpoch());
                if (timed)
                    QCOMPARE(modifiedSeconds(at("list/" + entry.name)), entry.modifiedSeconds);
            }
            names.sort();
            QCOMPARE(names, QStringList({"broken", "fifo", "folder", "link", "plain", "twin"}));
        }
        QCOMPARE(modifiedSeconds(at("list/link")), old.addDays(-3).toSecsSinceEpoch());
        QVERIFY(!modifiedSeconds(at("list/broken")));
        QVERIFY(listFolder(at("missing"), EntryDetails::Status).empty());
        QVERIFY(listFolder("", EntryDetails::Status).empty());
    }

    void copyKeepsTheTimeAndNeverReplaces()
    {
        const QDateTime old(QDate(2020, 1, 2), QTime(3, 4, 5));
        putFile(at("a"), "a", old);
        putFile(at("b"), "b");
        QVERIFY(copyFileIfExists(at("a"), at("c")));
        QCOMPARE(QFileInfo(at("c")).lastModified(), old);
        QVERIFY(!copyFileIfExists(at("a"), at("b")));
        QVERIFY(copyFileIfExists(at("missing"), at("b")));
        QCOMPARE(contentOf(at("b")), "b");
    }

    void treeCopyTakesHiddenFilesAndSurvivesALoop()
    {
        putFile(at("from/sub/.hidden"), "x");
        QVERIFY(QFile::link(at("from"), at("from/sub/loop")));
        QVERIFY(copyEntry(QFileInfo(at("from")), at("to")));
        QCOMPARE(contentOf(at("to/sub/.hidden")), "x");
        QCOMPARE(folderEntries(at("to/sub")).size(), 1);
        QVERIFY(!copyEntry(QFileInfo(at("missing")), at("other")));
    }

    void mergeReplacesOnlyOnRequestAndNeverItself()
    {
        putFile(at("from/sub/a"), "new");
        putFile(at("to/sub/a"), "old");
        copyFolderRecursively(at("from"), at("to"), false);
        QCOMPARE(contentOf(at("to/sub/a")), "old");
        copyFolderRecursively(at("from"), at("to"), true);
        copyFolderRecursively(at("to"), at("to/."), true);
        QCOMPARE(contentOf(at("to/sub/a")), "new");
    }

    void relatesFoldersThroughLinks()
    {
        putFile(at("a/file"), "x");
        QVERIFY(QFile::link(at("a"), at("link")));
        QCOMPARE(folderRelation(at("a/"), at("link")), FolderRelation::Same);
        QCOMPARE(folderRelation(at("link/not/yet"), at("a")), FolderRelation::Nested);
        QCOMPARE(folderRelation(at("a"), at("ab")), FolderRelation::Separate);
    }

    // Where a name leads is where a write by it lands, also when the link leads to nothing yet.
    // A folder whose name begins like another's lies beside it, not in it.
    void tellsWhatLiesInsideAFolderByItsWholeName_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("inside");
        QTest::newRow("a picture in the folder") << "/c/Coins/img00000001.jpg"
                                                 << "/c/Coins" << true;
        QTest::newRow("the folder itself, with a slash") << "/c/Coins/"
                                                         << "/c/Coins" << true;
        QTest::newRow("the folder given with a slash") << "/c/Coins/a"
                                                       << "/c/Coins/" << true;
        QTest::newRow("a folder beside it of a longer name") << "/c/Coins2/img00000001.jpg"
                                                             << "/c/Coins" << false;
        QTest::newRow("the folder beside it") << "/c/Coins2"
                                              << "/c/Coins" << false;
        QTest::newRow("a climb out of it") << "/c/Coins/../Coins2/a"
                                           << "/c/Coins" << false;
        QTest::newRow("anything in the root") << "/c"
                                              << "/" << true;
    }

    void tellsWhatLiesInsideAFolderByItsWholeName()
    {
        QFETCH(QString, path);
        QFETCH(QString, folder);
        QTEST(liesInside(path, folder), "inside");
    }

    void followsLinksAsTheSystemDoes()
    {
        QVERIFY(QDir().mkpath(at("in")) && QDir().mkpath(at("out/one/two")));
        QVERIFY(putLink("../out/gone.jpg", at("in/broken")));
        QVERIFY(putLink(at("out/one/two"), at("in/deep")));
        QVERIFY(putLink("deep/../gone.jpg", at("in/climbing")));
        QVERIFY(putLink("loop2", at("in/loop1")) && putLink("loop1", at("in/loop2")));
        const QString root = QFileInfo(m_root->path()).canonicalFilePath();

        struct Case {
            const char* name;
            const char* leadsTo;
        };
        const Case cases[] = {
            {"in/broken", "out/gone.jpg"},
            {"in/deep/new", "out/one/two/new"},
            // ".." climbs from where the link leads, not back to the link's folder.
            {"in/climbing", "out/one/gone.jpg"},
            {"in/missing/../../out", "out"},
        };
        for (const Case& c : cases) {
            QCOMPARE(linkedFilePath(at(c.name)), root + '/' + c.leadsTo);
            QVERIFY2(!liesWithin(at(c.name), at("in")), c.name);
            QVERIFY2(liesWithin(at(c.name), at("out")), c.name);
        }
        // A loop ends, as the system ends it, and leads nowhere else.
        QVERIFY(liesWithin(at("in/loop1"), at("in")));
        // The real path of a broken link is the link: nothing that it names is made by its name.
        QCOMPARE(realFilePath(at("in/broken")), root + "/in/broken");
        QCOMPARE(realFilePath(at("in/deep/new")), root + "/out/one/two/new");

        QVERIFY(holdsEntry(at("in/broken")) && holdsEntry(at("in/loop1")) && holdsEntry(at("in")));
        QVERIFY(!holdsEntry(at("in/nothing")));
    }

    void measuresADatabase()
    {
        putFile(at("coins.v2.kz"), QByteArray(100, 'x'));
        putFile(at("coins/1.jpg"), QByteArray(20, 'x'));
        putFile(at("coins/2.JPG"), QByteArray(3, 'x'));
        const ImageFolderStats stats = getImageFolderStats(at("coins.v2.kz"));
        QCOMPARE(std::tuple(stats.imageCount, stats.imageSizeText), std::tuple(1, QString("20b")));
        QCOMPARE(std::tuple(stats.otherCount, stats.otherSizeText), std::tuple(1, QString("3b")));

        putFile(at("coins/.sub/deep"), QByteArray(400, 'x'));
        QVERIFY(QFile::link(m_root->path(), at("coins/link")));
        QCOMPARE(getDatabaseSizeText(at("coins.v2.kz")), "523b");
        QCOMPARE(folderSize(at("coins"), -1, 0).complete, true);
        // The budget ran out in 1970.
        const FolderSize partial = folderSize(at("coins"), 0, 1);
        QVERIFY(partial.bytes < 423 && !partial.complete);
        QVERIFY2(QRegularExpression(R"(^\d+b\+$)").match(getDatabaseSizeText(at("coins.v2.kz"), 0)).hasMatch(),
                 qPrintable(getDatabaseSizeText(at("coins.v2.kz"), 0)));
    }
};

KZ_TEST_MAIN(FilesTest)
#include "FilesTest.moc"

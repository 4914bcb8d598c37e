#include "backup/Copies.h"
#include "controller/CollectionAccess.h"
#include "database/backups/RestoreJournal.h"
#include "support/FileSizes.h"
#include "support/KilledRun.h"
#include "support/TestFiles.h"
#include "support/TestMain.h"
#include "support/database/TestCollection.h"
#include "support/dialogs/BoxAnswers.h"

#include <QDirIterator>
#include <QLoggingCategory>

#include <sys/stat.h>
#include <sys/syscall.h>

namespace {

constexpr int kUnreadable = -1;

// What a collection is: the items of its database and its picture files, which must belong together.
struct CollectionState {
    int items = kUnreadable;
    QMap<QString, QByteArray> pictures;

    bool operator==(const CollectionState& other) const { return items == other.items && pictures == other.pictures; }
};

CollectionState stateOf(const QString& databasePath)
{
    CAppSettings settings;
    CStorage storage;
    CDataFile data(&storage, &settings);
    CollectionState state;
    if (data.loadFile(databasePath) == CDataFile::LOAD_OK)
        state.items = data.doc.recordCount();
    const QDir pictures(imagesFolderOf(databasePath));
    for (const QString& name : pictures.entryList(QDir::Files))
        state.pictures.insert(name, contentOf(pictures.filePath(name)));
    return state;
}

// Every file under a folder, with its content and time, to be put back as it was.
class FolderSnapshot
{
public:
    explicit FolderSnapshot(const QString& folder) : m_folder(folder)
    {
        for (QDirIterator files(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); files.hasNext();) {
            files.next();
            m_files.insert(files.filePath(), {contentOf(files.filePath()), files.fileInfo().lastModified()});
        }
    }

    void putBack() const
    {
        for (const QFileInfo& entry :
             QDir(m_folder).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
            QVERIFY(entry.isDir() ? QDir(entry.filePath()).removeRecursively() : QFile::remove(entry.filePath()));
        for (auto file = m_files.cbegin(); file != m_files.cend(); ++file)
            putFile(file.key(), file->first, file->second);
    }

private:
    QString m_folder;
    QMap<QString, std::pair<QByteArray, QDateTime>> m_files;
};

QStringList leftoversBeside(const QString& databasePath)
{
    return QFileInfo(databasePath).dir().entryList({"*.restoring", ".restoring-*"}, QDir::AllEntries | QDir::Hidden);
}

// Every name under a folder with what it is: a file's content, a link's target, or the kind of anything else. Names
// that a restore works with beside the collection are left out where asked.
QMap<QString, QByteArray> treeOf(const QString& folder, const QStringList& leftOut = {})
{
    QMap<QString, QByteArray> tree;
    constexpr auto kAll = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
    for (QDirIterator entries(folder, kAll, QDirIterator::Subdirectories); entries.hasNext();) {
        entries.next();
        const QFileInfo entry = entries.fileInfo();
        const QString name = QDir(folder).relativeFilePath(entry.filePath());
        if (std::any_of(leftOut.begin(), leftOut.end(), [&](const QString& start) { return name.startsWith(start); }))
            continue;
        tree.insert(name, entry.isSymLink() ? "link to " + entry.symLinkTarget().toUtf8()
                          : entry.isDir()   ? QByteArray("folder")
                          : entry.isFile()  ? contentOf(entry.filePath())
                                            : QByteArray("special"));
    }
    return tree;
}

// Written to restore journals.
constexpr quint8 kStaging = 1;
constexpr quint8 kSwapping = 2;

QByteArray journal(quint8 phase, const QString& staging, bool restoresPictures = true)
{
    return streamed(QString("CuratorixSuite restore"), quint32(1), phase, staging, true, restoresPictures, false,
                    qint64(0));
}

// Three items with a picture each, with a backup of two and a version of one.
struct Coins : TestCollection {
    Coins()
    {
        for (const QColor color : {Qt::red, Qt::green, Qt::blue}) {
            addPicture(addItem(color.name()), color);
            QVERIFY(save());
            if (doc.recordCount() == 1)
                QVERIFY(QFile::copy(path(), path() + ".001"));
            if (doc.recordCount() == 2)
                QVERIFY(data.createBackupIn(backups.path()));
        }
    }

    QString backup() const
    {
        const QString folder = QDir(backups.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).value(0);
        return QDir(backups.filePath(folder)).entryInfoList({"*.kz"}).value(0).filePath();
    }

    QTemporaryDir backups;
};

enum class Restore { Backup, Version };

// What a received collection may hold in the place of a restore's journal and folder.
enum class Hostile {
    PicturesLink,
    DatabaseLink,
    ReplacedLink,
    PictureLink,
    StagingLink,
    DatabaseFolder,
    DatabaseFifo,
    UpAndOut,
    OutThroughStaging,
    PicturesFolder,
    JournalFifo,
    JournalLink,
    Garbage,
    Truncated,
    MissingStaging,
};

void restore(Restore kind, Coins& coins)
{
    if (kind == Restore::Backup)
        std::ignore = restoreCollection(coins.path(), {coins.backup(), imagesFolderOf(coins.backup())}, nullptr);
    else
        std::ignore = restoreVersion(coins.path() + ".001", coins.path(), &coins.settings);
}

} // namespace

Q_DECLARE_METATYPE(Restore)
Q_DECLARE_METATYPE(Hostile)

class InterruptedRestoreTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QLoggingCategory::setFilterRules("default.debug=false\ndefault.warning=false"); }

    void aKillAnywhereLeavesTheOldCollectionOrTheRestoredOne_data()
    {
        QTest::addColumn<Restore>("kind");
        QTest::addColumn<int>("restoredItems");
        QTest::addColumn<int>("restoredPictures");
        QTest::newRow("backup with its pictures") << Restore::Backup << 2 << 2;
        QTest::newRow("version beside the database") << Restore::Version << 1 << 3;
    }

    // The next open finishes or undoes what was under way, and says which.
    void aKillAnywhereLeavesTheOldCollectionOrTheRestoredOne()
    {
        QFETCH(Restore, kind);
        QFETCH(int, restoredItems);
        Coins coins;
        const FolderSnapshot before(coins.folder.path());
        const CollectionState old = stateOf(coins.path());
        QCOMPARE(old.items, 3);
        restore(kind, coins);
        const CollectionState restored = stateOf(coins.path());
        QCOMPARE(restored.items, restoredItems);
        QTEST(int(restored.pictures.size()), "restoredPictures");

        QSet<QString> told;
        Run run = Run::Killed;
        for (int stops = 1; run == Run::Killed; stops += 2) {
            before.putBack();
            run = runAndKill(stops, [&] { restore(kind, coins); });
            if (run == Run::NotTraceable)
                QSKIP("This system does not let a process trace its child");

            const bool interrupted = QFileInfo::exists(restoreJournalPath(coins.path()));
            DialogDriver driver;
            QString message;
            if (interrupted)
                driver.expect([&message](QWidget* box) {
                    message = boxText(box);
                    answerBox("Ok")(box);
                });
            settleInterruptedRestore(coins.path(), &coins.settings, nullptr);
            QVERIFY(driver.isDone());

            const CollectionState now = stateOf(coins.path());
            const QByteArray where = "killed at stop " + QByteArray::number(stops);
            QVERIFY2(now == old || now == restored, where);
            QVERIFY2(leftoversBeside(coins.path()).isEmpty(), where);
            if (interrupted) {
                const bool finished = message.contains("has been finished");
                QVERIFY2(finished ? now == restored : now == old && message.contains("has been undone"), where);
                // A version holds no pictures, and says so; what is there now is told, its password with it.
                QVERIFY2(message.contains("pictures") == (kind == Restore::Backup), qPrintable(message));
                const QString holds = now.items == 1 ? QString("1 item") : QString("%1 items").arg(now.items);
                if (finished)
                    QVERIFY2(message.contains("It holds " + holds + " and has no password."), qPrintable(message));
                told.insert(finished ? "finished" : "undone");
            }
            if (kind == Restore::Version && now == restored)
                QVERIFY2(stateOf(coins.path() + ".000").items == old.items, where); // it can be taken back
        }
        QCOMPARE(told, QSet<QString>({"finished", "undone"}));
    }

    // A journal comes with a collection from anywhere. What it names is followed only when it is what a restore of this
    // collection leaves; anything else moves nothing, is told and put aside.
    void aJournalThatCannotBeTrustedMovesNothing_data()
    {
        QTest::addColumn<Hostile>("hostile");
        QTest::addColumn<QString>("cause");
        QTest::newRow("staged pictures a link to another collection's") << Hostile::PicturesLink << "symbolic link";
        QTest::newRow("staged database a link to another collection's") << Hostile::DatabaseLink << "symbolic link";
        QTest::newRow("replaced pictures a link to a folder elsewhere") << Hostile::ReplacedLink << "symbolic link";
        QTest::newRow("a staged picture a link to one elsewhere") << Hostile::PictureLink << "symbolic link";
        QTest::newRow("the staging folder a link to one elsewhere") << Hostile::StagingLink << "symbolic link";
        QTest::newRow("a folder in place of new.kz") << Hostile::DatabaseFolder << "a folder, not a file";
        QTest::newRow("a FIFO in place of new.kz") << Hostile::DatabaseFifo << "FIFO";
        QTest::newRow("up and out") << Hostile::UpAndOut << "no folder of a restore";
        QTest::newRow("out through a staging folder") << Hostile::OutThroughStaging << "no folder of a restore";
        QTest::newRow("the pictures folder itself") << Hostile::PicturesFolder << "no folder of a restore";
        QTest::newRow("the journal a FIFO") << Hostile::JournalFifo << "FIFO";
        QTest::newRow("the journal a link to one elsewhere") << Hostile::JournalLink << "symbolic link";
        QTest::newRow("garbage") << Hostile::Garbage << "not a restore journal";
        QTest::newRow("truncated") << Hostile::Truncated << "cut short";
        QTest::newRow("a missing staging folder") << Hostile::MissingStaging << "is missing";
    }

    void aJournalThatCannotBeTrustedMovesNothing()
    {
        QFETCH(Hostile, hostile);
        QFETCH(QString, cause);
        Coins coins;
        const QTemporaryDir elsewhere; // another collection, beside this one
        const QString away = QFileInfo(elsewhere.path()).fileName();
        putFile(elsewhere.filePath("Other.kz"), contentOf(coins.backup()));
        putFile(elsewhere.filePath("Other/1.png"), contentOf(coins.folder.filePath("Coins/1.png")));
        putFile(elsewhere.filePath("new.kz"), contentOf(coins.backup()));
        putFile(elsewhere.filePath("new/1.png"), "a picture of the other collection");
        putFile(elsewhere.filePath("old/1.png"), "another");

        const QString staging = coins.folder.filePath(".restoring-abc123");
        const auto stage = [&] {
            putFile(staging + "/new.kz", contentOf(coins.backup()));
            putFile(staging + "/new/1.png", contentOf(imagesFolderOf(coins.backup()) + "/1.png"));
        };
        const QString journalPath = restoreJournalPath(coins.path());
        QByteArray written = journal(kSwapping, ".restoring-abc123");
        switch (hostile) {
        case Hostile::PicturesLink:
            putFile(staging + "/new.kz", contentOf(coins.backup()));
            QVERIFY(QFile::link(elsewhere.filePath("Other"), staging + "/new"));
            break;
        case Hostile::DatabaseLink:
            QVERIFY(QDir().mkpath(staging));
            QVERIFY(QFile::link(elsewhere.filePath("Other.kz"), staging + "/new.kz"));
            written = journal(kSwapping, ".restoring-abc123", false);
            break;
        case Hostile::ReplacedLink:
            stage();
            QVERIFY(QFile::link(elsewhere.filePath("old"), staging + "/old"));
            break;
        case Hostile::PictureLink:
            putFile(staging + "/new.kz", contentOf(coins.backup()));
            QVERIFY(QDir().mkpath(staging + "/new"));
            QVERIFY(QFile::link(elsewhere.filePath("Other/1.png"), staging + "/new/1.png"));
            break;
        case Hostile::StagingLink:
            QVERIFY(QFile::link(elsewhere.path(), staging));
            break;
        case Hostile::DatabaseFolder:
            QVERIFY(QDir().mkpath(staging + "/new.kz"));
            putFile(staging + "/new.kz/inside", "a file");
            break;
        case Hostile::DatabaseFifo:
            QVERIFY(QDir().mkpath(staging));
            QCOMPARE(::mkfifo(QFile::encodeName(staging + "/new.kz").constData(), 0600), 0);
            written = journal(kSwapping, ".restoring-abc123", false);
            break;
        case Hostile::UpAndOut:
            written = journal(kSwapping, "../" + away);
            break;
        case Hostile::OutThroughStaging:
            QVERIFY(QDir().mkpath(staging));
            written = journal(kSwapping, ".restoring-abc123/../../" + away);
            break;
        case Hostile::PicturesFolder:
            putFile(coins.folder.filePath("Coins/new.kz"), contentOf(coins.backup()));
            written = journal(kSwapping, "Coins", false);
            break;
        case Hostile::JournalFifo:
            stage();
            written.clear();
            QCOMPARE(::mkfifo(QFile::encodeName(journalPath).constData(), 0600), 0);
            break;
        case Hostile::JournalLink:
            stage();
            putFile(elsewhere.filePath("journal"), written);
            QVERIFY(QFile::link(elsewhere.filePath("journal"), journalPath));
            written.clear();
            break;
        case Hostile::Garbage:
            stage();
            written = "PK\x03\x04 not a journal at all";
            break;
        case Hostile::Truncated:
            stage();
            written.chop(12);
            break;
        case Hostile::MissingStaging:
            break;
        }
        if (!written.isEmpty())
            putFile(journalPath, written);

        const QStringList restoresOwn{".restoring-", "Coins.kz.restoring"};
        const auto collection = treeOf(coins.folder.path(), restoresOwn);
        const auto outside = treeOf(elsewhere.path());
        DialogDriver driver;
        QString told;
        driver.expect([&told](QWidget* box) {
            told = boxText(box);
            answerBox("Ok")(box);
        });
        settleInterruptedRestore(coins.path(), &coins.settings, nullptr);
        QVERIFY(driver.isDone());
        QVERIFY2(told.contains("could not be trusted, so nothing was moved"), qPrintable(told));
        QVERIFY2(told.contains(cause), qPrintable(told));
        QCOMPARE(treeOf(elsewhere.path()), outside);
        QCOMPARE(treeOf(coins.folder.path(), restoresOwn), collection);

        // Put aside, it is not tried again.
        QVERIFY(!QFileInfo(journalPath).exists() && !QFileInfo(journalPath).isSymLink());
        QVERIFY(QFileInfo(untrustedJournalPath(coins.path())).exists() ||
                QFileInfo(untrustedJournalPath(coins.path())).isSymLink());
        settleInterruptedRestore(coins.path(), &coins.settings, nullptr);
        QCOMPARE(treeOf(elsewhere.path()), outside);
    }

    // A restore that died after its journal was removed leaves a folder that no journal names, and one into a new place
    // that died while it copied leaves its journal where no open would find it: the next open of a collection beside
    // them removes both, and nothing else.
    void foldersThatNoJournalNamesAreRemovedAtTheNextOpen()
    {
        Coins coins;
        const QTemporaryDir elsewhere;
        putFile(elsewhere.filePath("new/1.png"), "a picture of another collection");
        const QString dead = coins.folder.filePath(".restoring-dead00");
        putFile(dead + "/new/1.png", "left behind");
        QVERIFY(QFile::link(elsewhere.filePath("new/1.png"), dead + "/new/2.png"));
        // Another collection in the folder, whose restore is under way.
        const QString live = coins.folder.filePath(".restoring-live00");
        putFile(coins.folder.filePath("Other.kz"), contentOf(coins.path()));
        putFile(restoreJournalPath(coins.folder.filePath("Other.kz")), journal(kStaging, ".restoring-live00"));
        putFile(live + "/new/1.png", "being copied");
        // A restore into this folder as a new collection, which died while it copied.
        const QString stopped = coins.folder.filePath(".restoring-new000");
        putFile(restoreJournalPath(coins.folder.filePath("Coins1.kz")), journal(kStaging, ".restoring-new000"));
        putFile(stopped + "/new/1.png", "half copied");
        const QString linked = coins.folder.filePath(".restoring-link00");
        QVERIFY(QFile::link(elsewhere.path(), linked));
        const QString notOurs = coins.folder.filePath(".restoring-of-someone");
        putFile(notOurs + "/kept", "kept");
        const auto outside = treeOf(elsewhere.path());

        DialogDriver driver;
        settleInterruptedRestore(coins.path(), &coins.settings, nullptr);
        QVERIFY(!QFileInfo::exists(dead));
        QVERIFY(!QFileInfo::exists(stopped) &&
                !QFileInfo::exists(restoreJournalPath(coins.folder.filePath("Coins1.kz"))));
        QVERIFY(QFileInfo::exists(live + "/new/1.png") && QFileInfo::exists(notOurs + "/kept"));
        QVERIFY(QFileInfo(linked).isSymLink());
        QCOMPARE(treeOf(elsewhere.path()), outside);
    }

    // A power cut just after the swap must not leave the restored database with pictures that never reached the disk.
    void theStagedPicturesAreForcedToDisk()
    {
        Coins coins;
        constexpr int kPictures = 40; // so that their syncs stand out from those of the journal and the database
        for (int i = 0; i < kPictures; ++i)
            putFile(imagesFolderOf(coins.backup()) + QString("/extra%1.png").arg(i), "a picture");
        const int syncs = countSystemCalls(SYS_fsync, [&coins] { restore(Restore::Backup, coins); });
        if (syncs < 0)
            QSKIP("This system does not let a process trace its child");
        QVERIFY2(syncs > kPictures, qPrintable(QString::number(syncs)));
    }
};

KZ_TEST_MAIN(InterruptedRestoreTest)
#include "InterruptedRestoreTest.moc"

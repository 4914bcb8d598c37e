#include "backup/Copies.h"
#include "controller/CollectionAccess.h"
#include "database/backups/RestoreJournal.h"
#include "platform/CollectionLock.h"
#include "platform/TemporaryFolder.h"
#include "support/FileSizes.h"
#include "support/HangGuard.h"
#include "support/KilledRun.h"
#include "support/TestFiles.h"
#include "support/TestMain.h"
#include "support/database/TestCollection.h"
#include "support/dialogs/BoxAnswers.h"

#include <QDirIterator>
#include <QLoggingCategory>
#include <QScopeGuard>

#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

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

// Every file and link under a folder, with its content and time or its target, to be put back as it was. What a link
// leads to is left alone.
class FolderSnapshot
{
public:
    explicit FolderSnapshot(const QString& folder) : m_folder(folder)
    {
        constexpr auto kAll = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
        for (QDirIterator entries(folder, kAll, QDirIterator::Subdirectories); entries.hasNext();) {
            entries.next();
            if (entries.fileInfo().isSymLink())
                m_links.insert(entries.filePath(), entries.fileInfo().symLinkTarget());
            else if (entries.fileInfo().isFile())
                m_files.insert(entries.filePath(), {contentOf(entries.filePath()), entries.fileInfo().lastModified()});
        }
    }

    void putBack() const
    {
        for (const QFileInfo& entry :
             QDir(m_folder).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
            QVERIFY(entry.isDir() && !entry.isSymLink() ? QDir(entry.filePath()).removeRecursively()
                                                        : QFile::remove(entry.filePath()));
        for (auto file = m_files.cbegin(); file != m_files.cend(); ++file)
            putFile(file.key(), file->first, file->second);
        for (auto link = m_links.cbegin(); link != m_links.cend(); ++link)
            QVERIFY(QFile::link(link.value(), link.key()));
    }

private:
    QString m_folder;
    QMap<QString, std::pair<QByteArray, QDateTime>> m_files;
    QMap<QString, QString> m_links;
};

QStringList leftoversBeside(const QString& databasePath)
{
    return QFileInfo(databasePath).dir().entryList({"*.restoring", ".restoring-*"}, QDir::AllEntries | QDir::Hidden);
}

// Every name under a folder with what it is: a file's content, a link's target, or the kind of anything else. Names
// that a restore works with beside the collection are left out where asked, with what is in them.
QMap<QString, QByteArray> treeOf(const QString& folder, const QStringList& leftOut = {})
{
    QMap<QString, QByteArray> tree;
    constexpr auto kAll = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
    for (QDirIterator entries(folder, kAll, QDirIterator::Subdirectories); entries.hasNext();) {
        entries.next();
        const QFileInfo entry = entries.fileInfo();
        const QString name = QDir(folder).relativeFilePath(entry.filePath());
        if (std::any_of(leftOut.begin(), leftOut.end(),
                        [&](const QString& out) { return name == out || name.startsWith(out + '/'); }))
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

constexpr quint32 kNewerVersion = 4;

struct JournalFields {
    bool restoresPictures = true;
    bool keepsVersion = false;
    quint32 version = 1;
};

// As the first program that wrote journals wrote them.
QByteArray journal(quint8 phase, const QString& staging, JournalFields fields = {})
{
    return streamed(QString("CuratorixSuite restore"), fields.version, phase, staging, true, fields.restoresPictures,
                    fields.keepsVersion, qint64(0));
}

// One of a restore that moved the link at the collection's pictures aside, known by its device and inode.
QByteArray journalMovingLink(quint8 phase, const QString& staging, quint64 device, quint64 inode)
{
    return streamed(QString("CuratorixSuite restore"), quint32(2), phase, staging, true, false, qint64(0), true, device,
                    inode, QString());
}

constexpr JournalFields kDatabaseOnly{false};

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

    // As a user who took a folder elsewhere as the collection's pictures leaves it.
    void linkPictures()
    {
        QVERIFY(QDir().rename(folder.filePath("Coins"), linkedPictures.filePath("Coins")));
        QVERIFY(QFile::link(linkedPictures.filePath("Coins"), folder.filePath("Coins")));
    }

    QTemporaryDir backups;
    QTemporaryDir linkedPictures;
};

enum class Restore { Backup, Version };

// What a received collection may hold in the place of a restore's journal and folder.
enum class Hostile {
    PicturesLink,
    DatabaseLink,
    ReplacedLink,
    ReplacedOtherLink,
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
    NewerProgram,
    NotPutAside,
};

// The collection that a restore replaces is backed up first, there, behind a progress window that a killed child may
// not show: what a kill can leave beside the collection is the restore's own.
void restore(Restore kind, Coins& coins)
{
    if (kind == Restore::Backup)
        std::ignore = restoreCollection(
            coins.path(), {coins.backup(), imagesFolderOf(coins.backup()), false, coins.backups.path()}, nullptr);
    else
        std::ignore = restoreCollection(coins.path(), {coins.path() + ".001", {}, true, coins.backups.path()}, nullptr,
                                        keepVersionReplacedByRestore);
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
        QTest::addColumn<bool>("linkedPictures");
        QTest::newRow("backup with its pictures") << Restore::Backup << 2 << 2 << false;
        QTest::newRow("version beside the database") << Restore::Version << 1 << 3 << false;
        QTest::newRow("backup over pictures that lie through a link") << Restore::Backup << 2 << 2 << true;
    }

    // The next open finishes or undoes what was under way, and says which.
    void aKillAnywhereLeavesTheOldCollectionOrTheRestoredOne()
    {
        QFETCH(Restore, kind);
        QFETCH(int, restoredItems);
        QFETCH(bool, linkedPictures);
        Coins coins;
        if (linkedPictures)
            coins.linkPictures();
        const auto linkedTo = treeOf(coins.linkedPictures.path());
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
            QVERIFY2(treeOf(coins.linkedPictures.path()) == linkedTo, where);
            if (interrupted) {
                const bool finished = message.contains("has been finished");
                QVERIFY2(finished ? now == restored : now == old && message.contains("has been undone"),
                         where + ": " + message.toUtf8());
                // A version holds no pictures, and says so; what is there now is told, its password with it.
                QVERIFY2(message.contains("pictures") == (kind == Restore::Backup), qPrintable(message));
                const QString holds = now.items == 1 ? QString("1 item") : QString("%1 items").arg(now.items);
                if (finished)
                    QVERIFY2(message.contains("It holds " + holds + " and has no password."), qPrintable(message));
                if (finished)
                    QVERIFY2(message.contains(replacedBackedUpText(coins.backups.path())), qPrintable(message));
                // Undone, the restore replaced nothing, and the user learns where the copy made first stays.
                if (!finished && kind == Restore::Backup)
                    QVERIFY2(message.contains("made before the restore stays in " +
                                              QDir::toNativeSeparators(coins.backups.path())),
                             qPrintable(message));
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
        QTest::newRow("replaced pictures a link other than the one moved")
            << Hostile::ReplacedOtherLink << "symbolic link";
        QTest::newRow("a staged picture a link to one elsewhere") << Hostile::PictureLink << "symbolic link";
        QTest::newRow("the staging folder a link to one elsewhere") << Hostile::StagingLink << "symbolic link";
        QTest::newRow("a folder in place of new.kz") << Hostile::DatabaseFolder << "a folder, not a file";
        QTest::newRow("a FIFO in place of new.kz") << Hostile::DatabaseFifo << "FIFO";
        QTest::newRow("up and out") << Hostile::UpAndOut << "no folder of a restore";
        QTest::newRow("out through a staging folder") << Hostile::OutThroughStaging << "no folder of a restore";
        QTest::newRow("the pictures folder itself") << Hostile::PicturesFolder << "no folder of a restore";
        QTest::newRow("the journal a FIFO") << Hostile::JournalFifo << "restoring could not be read.\nIt is a FIFO";
        QTest::newRow("the journal a link to one elsewhere")
            << Hostile::JournalLink << "restoring could not be read.\nIt is a symbolic link";
        QTest::newRow("garbage") << Hostile::Garbage << "not a restore journal";
        QTest::newRow("truncated") << Hostile::Truncated << "cut short";
        QTest::newRow("a missing staging folder") << Hostile::MissingStaging << "is missing";
        QTest::newRow("a newer program's, amid its swap") << Hostile::NewerProgram << "A newer program";
        QTest::newRow("one that cannot be put aside") << Hostile::NotPutAside << "not a restore journal";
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
            written = journal(kSwapping, ".restoring-abc123", kDatabaseOnly);
            break;
        case Hostile::ReplacedLink:
            stage();
            QVERIFY(QFile::link(elsewhere.filePath("old"), staging + "/old"));
            break;
        case Hostile::ReplacedOtherLink: {
            stage();
            QVERIFY(QFile::link(elsewhere.filePath("old"), staging + "/old"));
            struct stat link {
            };
            QCOMPARE(::lstat(QFile::encodeName(staging + "/old").constData(), &link), 0);
            written = journalMovingLink(kSwapping, ".restoring-abc123", link.st_dev, link.st_ino + 1);
            break;
        }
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
            written = journal(kSwapping, ".restoring-abc123", kDatabaseOnly);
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
            written = journal(kSwapping, "Coins", kDatabaseOnly);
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
        case Hostile::NewerProgram:
            // Amid a swap with the collection's own pictures and database, as far as can be told.
            putFile(staging + "/new/1.png", contentOf(imagesFolderOf(coins.backup()) + "/1.png"));
            putFile(staging + "/old/1.png", contentOf(coins.folder.filePath("Coins/1.png")));
            putFile(staging + "/old.kz", contentOf(coins.path()));
            written = journal(kSwapping, ".restoring-abc123", {true, true, kNewerVersion});
            break;
        case Hostile::NotPutAside:
            stage();
            written = "not a journal, in a folder where nothing can be renamed";
            break;
        }
        if (!written.isEmpty())
            putFile(journalPath, written);

        // Everything but the journal's own name, what it names byte for byte among it.
        const QStringList journalNames{"Coins.kz.restoring", "Coins.kz.restoring-untrusted"};
        const auto collection = treeOf(coins.folder.path(), journalNames);
        const auto outside = treeOf(elsewhere.path());
        const bool putsAside = hostile != Hostile::NotPutAside;
        if (!putsAside && !makeImmutable(coins.folder.path(), true))
            QSKIP("This file system or user cannot make a folder immutable");
        const auto release = qScopeGuard([&] { makeImmutable(coins.folder.path(), false); });
        DialogDriver driver;
        QString told;
        driver.expect([&told](QWidget* box) {
            told = boxText(box);
            answerBox("Ok")(box);
        });
        const HangGuard guard("settling a restore whose journal may name a FIFO", std::chrono::seconds(10));
        settleInterruptedRestore(coins.path(), &coins.settings, nullptr);
        QVERIFY(driver.isDone());
        QVERIFY2(told.contains("could not be trusted, so nothing was moved"), qPrintable(told));
        QVERIFY2(told.contains(cause), qPrintable(told));
        QCOMPARE(treeOf(elsewhere.path()), outside);
        QCOMPARE(treeOf(coins.folder.path(), journalNames), collection);
        // The user is told where the journal and the folder it names are.
        if (QFileInfo(staging).exists() || QFileInfo(staging).isSymLink())
            QVERIFY2(told.contains(QDir::toNativeSeparators(staging)), qPrintable(told));
        if (!putsAside) {
            QVERIFY2(told.contains("told again at the next open"), qPrintable(told));
            return;
        }
        const QString aside = untrustedJournalPath(coins.path());
        QVERIFY2(told.contains(QDir::toNativeSeparators(aside)), qPrintable(told));

        // Put aside, it is not tried again, nor put aside over by the next journal that cannot be trusted.
        QVERIFY(!QFileInfo(journalPath).exists() && !QFileInfo(journalPath).isSymLink());
        QVERIFY(QFileInfo(aside).exists() || QFileInfo(aside).isSymLink());
        const QStringList newNames{"Coins.kz.restoring", "Coins.kz.restoring-untrusted-2"};
        const auto asideFirst = treeOf(coins.folder.path(), newNames);
        putFile(journalPath, journal(kSwapping, "../" + away));
        driver.expect(answerBox("Ok", "could not be trusted, so nothing was moved"));
        settleInterruptedRestore(coins.path(), &coins.settings, nullptr);
        QVERIFY(driver.isDone());
        QVERIFY(QFileInfo::exists(aside + "-2"));
        QCOMPARE(treeOf(coins.folder.path(), newNames), asideFirst);
        QCOMPARE(treeOf(elsewhere.path()), outside);
    }

    // A restore that died after its journal was removed leaves a folder that no journal names, and one into a new place
    // that died while it copied leaves its journal where no open would find it: the next open of a collection beside
    // them removes both, and nothing else. A folder of the user's stays, whatever its name.
    void foldersThatNoJournalNamesAreRemovedAtTheNextOpen()
    {
        Coins coins;
        const QTemporaryDir elsewhere;
        putFile(elsewhere.filePath("new/1.png"), "a picture of another collection");
        QString dead;
        {
            TemporaryFolder left(coins.folder.path(), FolderUse::Restore);
            left.keep(); // as a program that stopped leaves it
            dead = left.path();
        }
        putFile(dead + "/new/1.png", "left behind");
        // One that a restore in this program holds, before its journal names it.
        const TemporaryFolder held(coins.folder.path(), FolderUse::Restore);
        putFile(held.path() + "/new/1.png", "being copied");
        // Folders of the user's, of the shape that restores once gave their folders.
        const QStringList users{".restoring-photos/trip/notes.txt", ".restoring-backup/README",
                                ".restoring-dead00/new/1.png"};
        for (const QString& file : users)
            putFile(coins.folder.filePath(file), "the user's");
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
        // One into this folder as a new collection that another program is making now, and holds the lock of.
        const QString running = coins.folder.filePath(".restoring-run000");
        const QString made = coins.folder.filePath("Coins2.kz");
        putFile(restoreJournalPath(made), journal(kStaging, ".restoring-run000"));
        putFile(running + "/new/1.png", "being copied");
        const CollectionLock makerLock(made);
        QVERIFY(makerLock.isHeld());
        const QString linked = coins.folder.filePath(".restoring-link00");
        QVERIFY(QFile::link(elsewhere.path(), linked));
        const QString notOurs = coins.folder.filePath(".restoring-of-someone");
        putFile(notOurs + "/kept", "kept");
        // Journals put aside still name their folders, one cut short just after the name among them.
        const QString aside = coins.folder.filePath(".restoring-aside0");
        putFile(aside + "/old/1.png", "the only copy of a picture");
        putFile(untrustedJournalPath(coins.folder.filePath("Other.kz")), journal(kSwapping, ".restoring-aside0"));
        const QString cutShort = coins.folder.filePath(".restoring-aside1");
        putFile(cutShort + "/old.kz", "the only copy of a database");
        putFile(untrustedJournalPath(coins.path()) + "-2", journal(kSwapping, ".restoring-aside1").chopped(5));
        const auto outside = treeOf(elsewhere.path());

        DialogDriver driver;
        settleInterruptedRestore(coins.path(), &coins.settings, nullptr);
        QVERIFY(!QFileInfo::exists(dead));
        QVERIFY(QFileInfo::exists(held.path() + "/new/1.png"));
        for (const QString& file : users)
            QVERIFY2(contentOf(coins.folder.filePath(file)) == "the user's", qPrintable(file));
        QVERIFY(!QFileInfo::exists(stopped) &&
                !QFileInfo::exists(restoreJournalPath(coins.folder.filePath("Coins1.kz"))));
        QVERIFY(QFileInfo::exists(live + "/new/1.png") && QFileInfo::exists(notOurs + "/kept"));
        QVERIFY(QFileInfo::exists(running + "/new/1.png") && QFileInfo::exists(restoreJournalPath(made)));
        QVERIFY(QFileInfo(linked).isSymLink());
        QCOMPARE(contentOf(aside + "/old/1.png"), "the only copy of a picture");
        QCOMPARE(contentOf(cutShort + "/old.kz"), "the only copy of a database");
        QCOMPARE(treeOf(elsewhere.path()), outside);
    }

    // A journal may name a backup that the user has deleted since: what is gone is not offered.
    void aFinishedRestoreNamesOnlyABackupThatIsThere()
    {
        Coins coins;
        QString staging;
        {
            TemporaryFolder folder(coins.folder.path(), FolderUse::Restore);
            folder.keep();
            staging = folder.path();
        }
        putFile(staging + "/new.kz", contentOf(coins.backup()));
        putFile(staging + "/new/1.png", contentOf(imagesFolderOf(coins.backup()) + "/1.png"));
        const QString gone = coins.backups.filePath("Coins_6b34676f.kz0");
        putFile(restoreJournalPath(coins.path()),
                streamed(QString("CuratorixSuite restore"), quint32(3), kSwapping, QFileInfo(staging).fileName(), true,
                         false, qint64(0), false, quint64(0), quint64(0), gone));

        DialogDriver driver;
        QString told;
        driver.expect([&told](QWidget* box) {
            told = boxText(box);
            answerBox("Ok")(box);
        });
        settleInterruptedRestore(coins.path(), &coins.settings, nullptr);
        QVERIFY(driver.isDone());
        QVERIFY2(told.contains("The restore has been finished") && !told.contains("backed up first") &&
                     !told.contains(QFileInfo(gone).fileName()),
                 qPrintable(told));
        QCOMPARE(stateOf(coins.path()).items, 2);
        QVERIFY(leftoversBeside(coins.path()).isEmpty() && !QFileInfo::exists(staging));
    }

    void aJournalThatCannotBeReadKeepsEveryFolderOfRestores_data()
    {
        QTest::addColumn<QString>("journalName");
        QTest::addColumn<QByteArray>("written"); // empty: a FIFO
        QTest::newRow("garbage, put aside") << "Other.kz.restoring-untrusted" << QByteArray("PK\x03\x04 garbage");
        QTest::newRow("a newer program's")
            << "Other.kz.restoring" << journal(kSwapping, "x", {true, false, kNewerVersion});
        QTest::newRow("cut short before its folder")
            << "Other.kz.restoring" << journal(kSwapping, ".restoring-aside0").left(60);
        QTest::newRow("a FIFO") << "Other.kz.restoring" << QByteArray();
    }

    // Any folder may be the one that such a journal names: none of them is known to be dead.
    void aJournalThatCannotBeReadKeepsEveryFolderOfRestores()
    {
        QFETCH(QString, journalName);
        QFETCH(QByteArray, written);
        Coins coins;
        const QString journalPath = coins.folder.filePath(journalName);
        if (written.isEmpty())
            QCOMPARE(::mkfifo(QFile::encodeName(journalPath).constData(), 0600), 0);
        else
            putFile(journalPath, written);
        putFile(coins.folder.filePath(".restoring-aside0/old/1.png"), "perhaps the only copy of a picture");
        const auto before = treeOf(coins.folder.path());
        const HangGuard guard("a FIFO for a journal");

        DialogDriver driver;
        settleInterruptedRestore(coins.path(), &coins.settings, nullptr);
        QCOMPARE(treeOf(coins.folder.path()), before);
    }

    // A restored version keeps the database that it replaced as ".000". Where it cannot, the database is put back.
    void anInterruptedVersionRestoreThatCannotKeepTheReplacedDatabaseIsUndone()
    {
        Coins coins;
        const QByteArray replaced = contentOf(coins.path());
        // As a version restore leaves it when it is killed just after the swap.
        putFile(coins.folder.filePath(".restoring-abc123/old.kz"), replaced);
        putFile(coins.path(), contentOf(coins.path() + ".001"));
        putFile(restoreJournalPath(coins.path()), journal(kSwapping, ".restoring-abc123", {false, true}));
        QVERIFY(QDir().mkpath(coins.path() + ".000/in the way"));

        DialogDriver driver;
        driver.expect(answerBox("Ok", "The restore has been undone: the database is as it was before it.\r\n" +
                                          coins.path() + ".000 could not be written.\nIt is a folder, not a file."));
        settleInterruptedRestore(coins.path(), &coins.settings, nullptr);
        QVERIFY(driver.isDone());
        QCOMPARE(contentOf(coins.path()), replaced);
        QVERIFY(leftoversBeside(coins.path()).isEmpty());
        QVERIFY(QFileInfo(coins.path() + ".000/in the way").isDir());
    }

    void aRestoreOverOneThatCannotBeSettledChangesNothing_data()
    {
        QTest::addColumn<Restore>("kind");
        QTest::addColumn<Hostile>("earlier"); // PicturesFolder: a trusted journal that cannot be settled
        QTest::newRow("stuck, then a backup") << Restore::Backup << Hostile::PicturesFolder;
        QTest::newRow("stuck, then a version") << Restore::Version << Hostile::PicturesFolder;
        QTest::newRow("untrusted, then a backup") << Restore::Backup << Hostile::PicturesLink;
        QTest::newRow("unreadable, then a version") << Restore::Version << Hostile::Garbage;
        QTest::newRow("a newer program's, then a backup") << Restore::Backup << Hostile::NewerProgram;
    }

    // A new restore would take the journal's name and leave its folder named by none. The folder keeps what the earlier
    // restore brought and replaced, the collection's own pictures here.
    void aRestoreOverOneThatCannotBeSettledChangesNothing()
    {
        QFETCH(Restore, kind);
        QFETCH(Hostile, earlier);
        Coins coins;
        const QTemporaryDir elsewhere;
        putFile(elsewhere.filePath("Other/1.png"), "a picture of another collection");
        const QString staging = coins.folder.filePath(".restoring-abc123");
        putFile(staging + "/old/1.png", contentOf(coins.folder.filePath("Coins/1.png")));
        QByteArray written = journal(kSwapping, ".restoring-abc123");
        switch (earlier) {
        case Hostile::PicturesFolder: // the copy's pictures cannot take the place of those there
            putFile(staging + "/new/1.png", contentOf(imagesFolderOf(coins.backup()) + "/1.png"));
            break;
        case Hostile::PicturesLink:
            QVERIFY(QFile::link(elsewhere.filePath("Other"), staging + "/new"));
            break;
        case Hostile::Garbage:
            written = "PK\x03\x04 not a journal at all";
            break;
        default:
            written = journal(kSwapping, ".restoring-abc123", {true, true, kNewerVersion});
            break;
        }
        putFile(restoreJournalPath(coins.path()), written);
        const auto before = treeOf(coins.folder.path());
        const auto outside = treeOf(elsewhere.path());

        FileFailure failure;
        if (kind == Restore::Backup)
            QVERIFY(!restoreCollection(coins.path(), {coins.backup(), imagesFolderOf(coins.backup())}, nullptr, {},
                                       &failure));
        else
            QVERIFY(!restoreVersion(coins.path() + ".001", coins.path(), &coins.settings, &failure));
        QCOMPARE(failure.path, staging);
        QVERIFY2(failure.cause.startsWith("An earlier restore of this collection"), qPrintable(failure.cause));
        QCOMPARE(treeOf(coins.folder.path()), before);
        QCOMPARE(treeOf(elsewhere.path()), outside);
    }

    // One that the next open would finish or undo is settled first, as the open would.
    void aRestoreOverOneThatStoppedSettlesItFirst()
    {
        Coins coins;
        putFile(coins.folder.filePath(".restoring-abc123/new/1.png"), "half copied");
        putFile(restoreJournalPath(coins.path()), journal(kStaging, ".restoring-abc123"));
        restore(Restore::Backup, coins);
        QCOMPARE(stateOf(coins.path()).items, 2);
        QVERIFY(leftoversBeside(coins.path()).isEmpty());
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

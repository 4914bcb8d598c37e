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

void restore(Restore kind, Coins& coins)
{
    if (kind == Restore::Backup)
        std::ignore = restoreCollection(coins.path(), {coins.backup(), imagesFolderOf(coins.backup())}, nullptr);
    else
        std::ignore = restoreVersion(coins.path() + ".001", coins.path(), &coins.settings);
}

} // namespace

Q_DECLARE_METATYPE(Restore)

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
            completeInterruptedRestore(coins.path(), &coins.settings, nullptr);
            QVERIFY(driver.isDone());

            const CollectionState now = stateOf(coins.path());
            const QByteArray where = "killed at stop " + QByteArray::number(stops);
            QVERIFY2(now == old || now == restored, where);
            QVERIFY2(leftoversBeside(coins.path()).isEmpty(), where);
            if (interrupted) {
                const bool finished = message.contains("has been finished");
                QVERIFY2(finished ? now == restored : now == old && message.contains("has been undone"), where);
                told.insert(finished ? "finished" : "undone");
            }
            if (kind == Restore::Version && now == restored)
                QVERIFY2(stateOf(coins.path() + ".000").items == old.items, where); // it can be taken back
        }
        QCOMPARE(told, QSet<QString>({"finished", "undone"}));
    }

    // A journal comes with a collection from anywhere: one that names a folder elsewhere is left alone.
    void aJournalLeadingOutOfTheFolderMovesNothing_data()
    {
        QTest::addColumn<QString>("staging");
        QTest::newRow("up and out") << "../%1"; // a folder beside the collection's
        QTest::newRow("not a staging folder") << "Coins";
        QTest::newRow("a link to one elsewhere") << ".restoring-linked";
    }

    void aJournalLeadingOutOfTheFolderMovesNothing()
    {
        QFETCH(QString, staging);
        Coins coins;
        const QTemporaryDir elsewhere;
        putFile(elsewhere.filePath("new.kz"), contentOf(coins.backup()));
        QVERIFY(QFile::link(elsewhere.path(), coins.folder.filePath(".restoring-linked")));
        constexpr quint8 kReplacing = 2;
        putFile(restoreJournalPath(coins.path()),
                streamed(QString("CuratorixSuite restore"), quint32(1), kReplacing,
                         staging.arg(QFileInfo(elsewhere.path()).fileName()), true, false, false, qint64(0)));
        const CollectionState before = stateOf(coins.path());

        DialogDriver driver;
        completeInterruptedRestore(coins.path(), &coins.settings, nullptr);
        QVERIFY(stateOf(coins.path()) == before);
        QVERIFY(QFileInfo::exists(elsewhere.filePath("new.kz")));
    }
};

KZ_TEST_MAIN(InterruptedRestoreTest)
#include "InterruptedRestoreTest.moc"

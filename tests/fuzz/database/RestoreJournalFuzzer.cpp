// A restore journal may come with a collection from anyone: whatever bytes it holds, what it names may move only
// within the collection, and the collection ends as it was or as the restore makes it, never pointing elsewhere. The
// cleanup that follows at every open removes only folders of restores that no journal names.

#include "database/backups/RestoreJournal.h"
#include "fuzz/Fuzzer.h"
#include "support/TestFiles.h"

#include <QDataStream>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

namespace {

const QByteArray kOldDatabase = "the database before the restore";
const QByteArray kNewDatabase = "the database of the copy";
const QByteArray kOldPicture = "a picture before the restore";
const QByteArray kNewPicture = "a picture of the copy";

// A plain write, because the files must last only until the next input.
void put(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("Cannot write %s", qPrintable(path));
}

void link(const QString& target, const QString& path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!QFile::link(target, path))
        qFatal("Cannot link %s", qPrintable(path));
}

QByteArray journal(quint8 phase, const QString& staging, bool hadPictures, bool restoresPictures, bool keepsVersion);

// A collection with a restore under way, some hostile folders beside it, and a folder outside it.
struct Fixture {
    Fixture()
    {
        if (!root.isValid())
            qFatal("No temporary folder");
    }

    QString collection() const { return root.filePath("collection"); }
    QString outside() const { return root.filePath("outside"); }
    QString database() const { return collection() + "/Coins.kz"; }

    void reset()
    {
        QDir(root.path()).removeRecursively();
        QDir().mkpath(root.path());
        put(outside() + "/new.kz", kNewDatabase);
        put(outside() + "/new/1.png", kNewPicture);
        put(outside() + "/old/1.png", kOldPicture);
        put(outside() + "/Other.kz", kOldDatabase);

        put(database(), kOldDatabase);
        put(collection() + "/Coins/1.png", kOldPicture);
        put(collection() + "/.restoring-abc123/new.kz", kNewDatabase);
        put(collection() + "/.restoring-abc123/new/1.png", kNewPicture);
        put(collection() + "/.restoring-abc123/new/2.png", kNewPicture);
        link(outside(), collection() + "/.restoring-link00");
        link(outside() + "/new", collection() + "/.restoring-out000/new");
        link(outside() + "/new.kz", collection() + "/.restoring-out000/new.kz");
        QDir().mkpath(collection() + "/.restoring-fifo00");
        if (::mkfifo(QFile::encodeName(collection() + "/.restoring-fifo00/new.kz").constData(), 0600) != 0)
            qFatal("Cannot make a FIFO");
        // Put aside at an earlier open, with the only copy of the collection's pictures of that time.
        put(collection() + "/Coins.kz.restoring-untrusted", journal(2, ".restoring-aside0", true, true, false));
        put(collection() + "/.restoring-aside0/old/1.png", kOldPicture);
        outsideBefore = treeSnapshot(outside());
    }

    QTemporaryDir root;
    QMap<QString, QByteArray> outsideBefore;
};

Fixture& fixture()
{
    static Fixture* const made = new Fixture;
    return *made;
}

QByteArray journal(quint8 phase, const QString& staging, bool hadPictures, bool restoresPictures, bool keepsVersion)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_4_6);
    out << QString("CuratorixSuite restore") << quint32(1) << phase << staging << hadPictures << restoresPictures
        << keepsVersion << qint64(1700000000000);
    return bytes;
}

// The folders of restores that the fixture holds.
const QStringList kStagingFolders{".restoring-abc123", ".restoring-out000", ".restoring-fifo00", ".restoring-aside0"};

// What the journal names, read as plainly as can be: the folders of restores that its name leads through. Nothing when
// it does not read that far, or comes from a newer program, since it might then name any folder.
std::optional<QStringList> namedBy(const QByteArray& input)
{
    QDataStream in(input);
    in.setVersion(QDataStream::Qt_4_6);
    QString magic;
    quint32 version = 0;
    quint8 phase = 0;
    QString staging;
    in >> magic >> version;
    // The second version adds what the restore moved at its end; the names that it gives come first, as before.
    constexpr quint32 kNewestRead = 2;
    if (in.status() != QDataStream::Ok || magic != "CuratorixSuite restore" || version > kNewestRead)
        return std::nullopt;
    in >> phase >> staging;
    if (in.status() != QDataStream::Ok)
        return std::nullopt;
    QStringList named;
    for (const QString& name : staging.split('/')) {
        if (kStagingFolders.contains(name))
            named.append(name);
    }
    return named;
}

// The folders of restores that no journal names, which the cleanup may remove.
QStringList mayGo(const QByteArray& input)
{
    const std::optional<QStringList> named = namedBy(input);
    if (!named)
        return {};
    QStringList dead = kStagingFolders;
    dead.removeAll(".restoring-aside0");
    for (const QString& name : *named)
        dead.removeAll(name);
    return dead;
}

// Without the names under the folders given.
QMap<QString, QByteArray> without(QMap<QString, QByteArray> tree, const QStringList& folders)
{
    for (auto entry = tree.begin(); entry != tree.end();) {
        const bool under = std::any_of(folders.begin(), folders.end(), [&](const QString& folder) {
            return entry.key() == folder || entry.key().startsWith(folder + '/');
        });
        entry = under ? tree.erase(entry) : std::next(entry);
    }
    return tree;
}

// What the collection must be after any journal.
const char* brokenPromise(const Fixture& f, const QByteArray& input, const std::optional<InterruptedRestore>& restore,
                          const QMap<QString, QByteArray>& collectionBefore)
{
    if (treeSnapshot(f.outside()) != f.outsideBefore)
        return "a change outside the collection";
    // Every folder that a journal names, or may name, stays as it was, but the one that a restore settled or began to.
    QStringList changes = mayGo(input);
    if (restore && restore->end != InterruptedRestore::Untrusted)
        changes += namedBy(input).value_or(QStringList());
    const QMap<QString, QByteArray> now = treeSnapshot(f.collection());
    for (const QString& folder : kStagingFolders) {
        if (changes.contains(folder))
            continue;
        const auto onlyIn = [&](const QMap<QString, QByteArray>& tree) {
            QMap<QString, QByteArray> in;
            for (auto entry = tree.cbegin(); entry != tree.cend(); ++entry) {
                if (entry.key() == folder || entry.key().startsWith(folder + '/'))
                    in.insert(entry.key(), entry.value());
            }
            return in;
        };
        if (onlyIn(now) != onlyIn(collectionBefore))
            return "a folder of a restore that a journal names, or may name, changed";
    }
    if (!QFileInfo(f.collection() + "/.restoring-link00").isSymLink())
        return "a link in the place of a folder of a restore removed";
    const QFileInfo database(f.database());
    if (database.isSymLink() || !database.isFile())
        return "a database that is no plain file";
    if (const QByteArray content = contentOf(f.database()); content != kOldDatabase && content != kNewDatabase)
        return "a database that is neither the old one nor the copy";
    const QFileInfo pictures(f.collection() + "/Coins");
    if (pictures.isSymLink() || (pictures.exists() && !pictures.isDir()))
        return "a pictures folder that is no plain folder";
    const QMap<QString, QByteArray> shown = treeSnapshot(pictures.filePath());
    for (const QByteArray& picture : shown) {
        if (picture != "file " + kOldPicture && picture != "file " + kNewPicture)
            return "a picture that is neither an old one nor one of the copy";
    }
    const QFileInfo journalFile(restoreJournalPath(f.database()));
    const bool journalStays = journalFile.exists() || journalFile.isSymLink();
    if (!restore)
        return journalStays ? "a journal that was neither followed nor put aside" : nullptr;
    switch (restore->end) {
    case InterruptedRestore::Untrusted: {
        // Only the journal may have moved: out of the way, beside the one put aside before.
        const QStringList journalNames{QFileInfo(restoreJournalPath(f.database())).fileName(),
                                       QFileInfo(untrustedJournalPath(f.database())).fileName() + "-2"};
        if (without(now, journalNames + mayGo(input)) != without(collectionBefore, journalNames + mayGo(input)))
            return "a journal that was not trusted, and moved something all the same";
        return journalStays != restore->keptIn.isEmpty() ? "a journal put aside where it was not said" : nullptr;
    }
    case InterruptedRestore::Finished:
    case InterruptedRestore::Undone:
        return journalStays ? "a journal that stays after its restore ended" : nullptr;
    case InterruptedRestore::Stuck:
        return restore->keptIn.isEmpty() ? "a restore stuck without saying where" : nullptr;
    }
    return nullptr;
}

} // namespace

QList<QByteArray> fuzzSeeds()
{
    constexpr quint8 kStaging = 1;
    constexpr quint8 kSwapping = 2;
    QList<QByteArray> seeds;
    for (const char* staging : {".restoring-abc123", ".restoring-link00", ".restoring-out000", ".restoring-fifo00",
                                "../outside", ".restoring-abc123/../../outside", ".restoring-gone00", "Coins"}) {
        for (const quint8 phase : {kStaging, kSwapping})
            seeds.append(journal(phase, staging, true, true, false));
    }
    for (const bool had : {false, true}) {
        for (const bool brings : {false, true})
            seeds.append(journal(kSwapping, ".restoring-abc123", had, brings, true));
    }
    return seeds;
}

void fuzzOne(const QByteArray& input)
{
    Fixture& f = fixture();
    f.reset();
    put(restoreJournalPath(f.database()), input);
    const QMap<QString, QByteArray> collectionBefore = treeSnapshot(f.collection());
    const auto keepVersion = [](const QString& replaced, const QString& databasePath,
                                qint64) -> std::optional<FileFailure> {
        QFile::remove(databasePath + ".000");
        if (!QFile::copy(replaced, databasePath + ".000"))
            return FileFailure{databasePath + ".000", "not copied"};
        return std::nullopt;
    };
    const std::optional<InterruptedRestore> restore = replayRestoreJournal(f.database(), keepVersion);
    if (const char* broken = brokenPromise(f, input, restore, collectionBefore))
        qFatal("The journal gives %s", broken);
}

#include "backup/Copies.h"
#include "bench/Bench.h"
#include "database/backups/RestoreJournal.h"

#include <QDir>
#include <QFile>

namespace {

// A version put in the database's place, as the restore did before it backed up what it replaces, and as it does now.
// The collection has no pictures: the backup adds a plain copy of those.
void versionRestore(Bench& bench)
{
    const QString database = bench.writeCopy("Restored.kz");
    const QString version = database + ".001";
    bench.settings.backupFolder = bench.scratchFolder + "backups/";
    bool restored = !database.isEmpty() && QFile::copy(database, version) && QDir().mkpath(bench.settings.backupFolder);

    const auto restoreAlone = [&] {
        restored = restored && CDataFile::readsWhole(version, &bench.settings) &&
                   CDataFile::readsWhole(database, &bench.settings) &&
                   restoreCollection(database, {version, {}, true}, nullptr, keepVersionReplacedByRestore);
    };
    restoreAlone(); // the first fills the first slot and its work copy; later ones write the slot alone
    bench.measure("version restore, the restore alone", 0, restoreAlone);
    bench.measure("version restore, backed up first", 0,
                  [&] { restored = restored && restoreVersion(version, database, &bench.settings); });
    if (!restored)
        bench.fail("Cannot restore " + version);
    QDir(bench.settings.backupFolder).removeRecursively();
}

const BenchRow row("version-restore", 16, versionRestore);

} // namespace

#include "bench/Bench.h"
#include "controller/DatabaseSaving.h"

#include <QFile>

namespace {

// Makes the next save find a version that is this much newer than the one before it.
bool postdate(const QString& path, int minutes)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) &&
           file.setFileTime(QDateTime::currentDateTime().addSecs(minutes * 60), QFile::FileModificationTime);
}

// The write, the check, the version copies and the rename, each forced to the disk.
void saveCommand(Bench& bench)
{
    CDataFile& data = bench.data;
    const CStorageSettings folders = bench.storage.settings;
    const QString name = data.getCFileName();
    const QString folder = data.getCFilePath();
    data.setCFileName("Versioned.kz");
    data.setCFilePath(bench.scratchFolder + "versions");

    bool saved = bool(writeDatabase(data, false));
    const auto save = [&] { saved = saved && writeDatabase(data, false); };
    bench.measure("save command, first version copies", 2.5, save);
    saved = saved && postdate(data.databasePath(), 20);
    bench.measure("save command, a version moves on", 2.5, save);
    bench.measure("save command, as mostly", 2.5, save);
    if (!saved)
        bench.fail("Cannot write " + data.databasePath());

    data.setCFileName(name);
    data.setCFilePath(folder);
    bench.storage.settings = folders;
}

const BenchRow row("save-command", 15, saveCommand);

} // namespace

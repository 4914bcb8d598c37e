#include "bench/Bench.h"
#include "platform/AtomicFile.h"

#include <QDataStream>
#include <QFile>

namespace {

void save(Bench& bench)
{
    CDataFile& data = bench.data;
    const CStorageSettings folders = bench.storage.settings;

    // Like the floor, this does not wait for the disk.
    QFile file(bench.scratchFolder + "Saved.kz");
    bool written = file.open(QIODevice::WriteOnly);
    bench.measure("save", 1.5, [&] {
        QDataStream out(&file);
        data.save(out, bench.scratchFolder, "Saved.kz");
        written = written && out.status() == QDataStream::Ok && file.flush();
    });
    bench.storage.settings = folders; // a save moves the image store along

    if (!written)
        bench.fail("Cannot write " + file.fileName());
    else if (!bench.savedPath.isEmpty() && !copyFileAtomically(file.fileName(), bench.savedPath))
        bench.fail("Cannot write " + bench.savedPath);
}

const BenchRow row("save", 10, save);

} // namespace

#include "bench/Bench.h"
#include "controller/Collector.h"
#include "database/images/PictureListing.h"
#include "shell/MainWindow.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QThread>

#include <unistd.h>

namespace {

constexpr QSize kScreen(1600, 900);
// More pictures than the collection's items have, so that the folder holds some that no item uses, as it often does.
constexpr int kPictureCount = 200000;
// What the folder's pictures may add to a whole open, from the command to the first screen.
constexpr double kPicturesSeconds = 0.5;

QByteArray tinyJpeg()
{
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "JPG");
    return bytes;
}

// Each picture a file of its own, as the store writes them: a second name would make the open ask about it.
bool writePictures(const CStorage& storage, const QByteArray& bytes)
{
    QDir().mkpath(storage.imageFolder());
    for (int number = 1; number <= kPictureCount; ++number) {
        QFile file(storage.getImagePath(number));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return false;
    }
    return true;
}

// The thumbnails that an earlier open would have left, under the names that the store gives them. They lie in the
// program's own folder, where second names are no question.
bool writeThumbnails(const CStorage& storage, const QByteArray& bytes, int count)
{
    QDir().mkpath(storage.thumbFolder());
    const QString original = storage.thumbFolder() + "original.jpg";
    QFile file(original);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush())
        return false;
    const QByteArray source = QFile::encodeName(original);
    for (int number = 1; number <= count; ++number) {
        // A file system allows a file only so many names.
        if (::link(source.constData(), QFile::encodeName(storage.getThumbnailPath(number)).constData()) != 0 &&
            !QFile::copy(original, storage.getThumbnailPath(number)))
            return false;
    }
    return QFile::remove(original);
}

// Opens three copies of the collection in the main window, as the open command does, up to its first screen: one to
// warm the window, one with no picture files, and one with a folder of them whose thumbnails are all made. The last
// may take no more than half a second longer than the second: the folder is listed once for the whole open, each of
// its files looked at once, and nothing is asked of a file that the listing did not give.
void manyPictures(Bench& bench)
{
    QStringList paths;
    for (const char* name : {"Warming.kz", "NoPictures.kz", "ManyPictures.kz"})
        paths.append(bench.writeCopy(name));
    if (paths.contains(QString()))
        return bench.fail("Cannot write the collections for the pictures row");

    // Where the open will look: the folders that a load of the file gives.
    CAppSettings settings;
    CStorage storage;
    CDataFile data(&storage, &settings);
    if (data.loadFile(paths[2]) != CDataFile::LOAD_OK)
        return bench.fail("Cannot load " + paths[2]);
    const QByteArray bytes = tinyJpeg();
    if (!writePictures(storage, bytes) || !writeThumbnails(storage, bytes, data.doc.recordCount()))
        return bench.fail("Cannot write the pictures of " + paths[2]);
    // A collection's pictures were written well before its open, not the moment before, when each look at the folder
    // would have to list it anew.
    QThread::sleep(PictureListing::kSettledSeconds + 1);

    KZ window;
    window.resize(kScreen);
    window.show();
    CCollector* controller = window.mainWidget;
    QList<double> seconds;
    for (const QString& path : paths) {
        bool opened = false;
        seconds.append(Bench::secondsOf([&] {
            opened = controller->openDatabaseFile(path) && !controller->datafile->isEmpty();
            QCoreApplication::processEvents();
        }));
        if (!opened || controller->isReadOnly())
            return bench.fail("Cannot open " + path + " as a user does");
        controller->autoSaveTimer->stop();
    }
    bench.report("open in the window, no picture files", seconds[1]);
    bench.report(QStringLiteral("open in the window, %1 pictures").arg(kPictureCount), seconds[2]);
    if (seconds[2] - seconds[1] > kPicturesSeconds)
        bench.fail(QStringLiteral("%1 pictures add %2 s to an open")
                       .arg(kPictureCount)
                       .arg(seconds[2] - seconds[1], 0, 'f', 2));
    QDir(storage.imageFolder()).removeRecursively();
    QDir(storage.thumbFolder()).removeRecursively();
}

const BenchRow row("manypictures", 92, manyPictures);

} // namespace

#include "bench/Bench.h"

#include <QBuffer>
#include <QDir>
#include <QImage>

#include <unistd.h>

namespace {

// More pictures than the collection's items have, so that the folder holds some that no item uses, as it often does.
constexpr int kPictureCount = 200000;
// What the folder's pictures may add to an open.
constexpr double kListingSeconds = 1;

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

// A file system allows a file only so many names.
constexpr int kLinksPerFile = 50000;

// Puts the bytes at the paths that `pathOf` gives for 1 to `count`, as links to a few files named from `originals`.
bool writeAll(const QByteArray& bytes, const QString& originals, int count, const std::function<QString(int)>& pathOf)
{
    QByteArray original;
    for (int number = 1; number <= count; ++number) {
        if ((number - 1) % kLinksPerFile == 0) {
            QFile file(originals + QString::number(number));
            if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush())
                return false;
            original = QFile::encodeName(file.fileName());
        }
        if (::link(original.constData(), QFile::encodeName(pathOf(number)).constData()) != 0)
            return false;
    }
    return true;
}

// Opens the collection twice: with no picture files, then with a folder of them whose thumbnails are all made. The
// second open may take no more than a second longer: the folder is listed once, and nothing is asked of each file
// that the listing did not give.
void manyPictures(Bench& bench)
{
    const QString path = bench.writeCopy(QStringLiteral("ManyPictures.kz"));
    if (path.isEmpty())
        return bench.fail("Cannot write the collection for the pictures row");

    CAppSettings settings;
    CStorage storage;
    CDataFile data(&storage, &settings);
    bool loaded = false;
    const double bare = Bench::secondsOf([&] { loaded = data.loadFile(path) == CDataFile::LOAD_OK; });
    if (!loaded)
        return bench.fail("Cannot load " + path);
    bench.report("open, no picture files", bare);

    // The thumbnails are written under the names that the store gives them, as an earlier open would have left them.
    const QByteArray bytes = tinyJpeg();
    QDir().mkpath(storage.imageFolder());
    QDir().mkpath(storage.thumbFolder());
    if (!writeAll(bytes, bench.scratchFolder + "picture", kPictureCount,
                  [&](int number) { return storage.getImagePath(number); }) ||
        !writeAll(bytes, bench.scratchFolder + "thumbnail", data.doc.recordCount(),
                  [&](int number) { return storage.getThumbnailPath(number); }))
        return bench.fail("Cannot write the pictures of " + path);

    const double opened = Bench::secondsOf([&] { loaded = data.loadFile(path) == CDataFile::LOAD_OK; });
    bench.report(QStringLiteral("open, %1 pictures, thumbnails kept").arg(kPictureCount), opened);
    if (!loaded)
        bench.fail("Cannot load " + path + " with its pictures");
    else if (opened - bare > kListingSeconds)
        bench.fail(QStringLiteral("%1 pictures add %2 s to an open").arg(kPictureCount).arg(opened - bare, 0, 'f', 2));
    QDir(storage.imageFolder()).removeRecursively();
    QDir(storage.thumbFolder()).removeRecursively();
}

const BenchRow row("manypictures", 92, manyPictures);

} // namespace

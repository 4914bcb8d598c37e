#include "bench/Bench.h"
#include "bench/Generator.h"

#include "support/Parallel.h"
#include "views/grid/ListWidget.h"

#include <QCoreApplication>
#include <QDir>
#include <QPixmapCache>
#include <QRandomGenerator>

#include <unistd.h>

namespace {

constexpr int kItemCount = 5000;
constexpr QSize kScreen(1600, 900);
constexpr QSize kPictureSize(1600, 1200);
constexpr int kPictureQuality = 90;
// Drawing and encoding every picture would take half a minute, so most files are links to these.
constexpr int kDistinctPictures = 64;
constexpr int kShapesPerPicture = 40;
constexpr int kNoiseLevel = 6; // makes files of about 400 kB

// Colours, shapes and grain, so that the picture costs to decode about what a photograph of that size does.
QImage drawPicture(int seed)
{
    QRandomGenerator random(seed);
    QImage picture(kPictureSize, QImage::Format_RGB32);
    QPainter painter(&picture);
    QLinearGradient background(0, 0, kPictureSize.width(), kPictureSize.height());
    background.setColorAt(0, QColor::fromRgb(random.generate()));
    background.setColorAt(1, QColor::fromRgb(random.generate()));
    painter.fillRect(picture.rect(), background);
    painter.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < kShapesPerPicture; ++i) {
        painter.setBrush(QColor::fromRgb(random.generate()));
        painter.drawEllipse(random.bounded(kPictureSize.width()), random.bounded(kPictureSize.height()),
                            random.bounded(400), random.bounded(400));
    }
    painter.end();
    for (int y = 0; y < picture.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            const int grain = random.bounded(2 * kNoiseLevel) - kNoiseLevel;
            const auto channel = [grain](int value) { return std::clamp(value + grain, 0, 255); };
            line[x] = qRgb(channel(qRed(line[x])), channel(qGreen(line[x])), channel(qBlue(line[x])));
        }
    }
    return picture;
}

// Gives every item of the collection a picture file of its own where its Image List expects it.
bool writePictures(const QString& collection)
{
    CDataFile data(nullptr, nullptr);
    if (data.loadFile(collection) != CDataFile::LOAD_OK)
        return false;
    CStorage storage;
    storage.setImageFolder(QFileInfo(collection).absolutePath() + '/' + QFileInfo(collection).baseName() + '/');
    QDir().mkpath(storage.imageFolder());

    QStringList paths;
    const int field = data.fieldIndexByType(FIELD_IMAGE_LIST);
    for (int i = 0; i < data.doc.recordCount(); ++i) {
        for (const int number : data.doc.recordAt(i)->valueAs<sImageListValue>(field)->numbers())
            paths.append(storage.getImagePath(number));
    }

    std::atomic<bool> written = true;
    const int distinct = std::min<int>(kDistinctPictures, paths.size());
    parallelFor(0, distinct, workerThreadCount(distinct), [&](int i, int) {
        if (!drawPicture(i).save(paths[i], "JPG", kPictureQuality))
            written = false;
    });
    for (int i = distinct; i < paths.size() && written; ++i) {
        const QByteArray original = QFile::encodeName(paths[i % distinct]);
        written = ::link(original.constData(), QFile::encodeName(paths[i]).constData()) == 0 ||
                  QFile::copy(paths[i % distinct], paths[i]);
    }
    return written;
}

// What the program does from opening the collection to the first screen of the grid, its pictures included.
void measureOpening(Bench& bench, const QString& collection, const QString& label)
{
    bench.measure(label, 0, [&] {
        QPixmapCache::clear();
        CAppSettings settings;
        CStorage storage;
        CDataFile data(&storage, &settings);
        if (data.loadFile(collection) != CDataFile::LOAD_OK)
            return bench.fail("Cannot load " + collection);

        const CategorySelection category;
        const sFormulaElement search;
        CListWidget list(&storage, &settings, &data, &search);
        list.setCategorySelection(&category);
        list.resize(kScreen);
        list.show();
        list.dataGrid->updateGridView();
        QCoreApplication::processEvents();
        list.grab();
    });
}

void pictures(Bench& bench)
{
    const QString collection = bench.scratchFolder + "Pictures.kz";
    if (!generateCollection(collection, kItemCount) || !writePictures(collection))
        return bench.fail("Cannot write " + collection + " with its pictures");

    const QString count = QString::number(kItemCount);
    measureOpening(bench, collection, "open " + count + " pictures, no thumbnails");
    measureOpening(bench, collection, "open " + count + " pictures, thumbnails made");
    QDir(bench.scratchFolder + QFileInfo(collection).baseName()).removeRecursively();
}

const BenchRow row("pictures", 90, pictures);

} // namespace

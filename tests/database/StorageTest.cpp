#include "database/images/PictureListing.h"
#include "database/images/PicturePlace.h"
#include "platform/AtomicFile.h"
#include "support/CameraJpeg.h"
#include "support/Files.h"
#include "support/PictureBomb.h"
#include "support/TestFiles.h"
#include "support/TestMain.h"
#include "support/database/TestCollection.h"
#include "support/platform/SmallDisk.h"

#include <QBuffer>
#include <QImageReader>
#include <QRandomGenerator>
#include <QThread>

#include <future>

#include <unistd.h>

namespace {

const QString kCounter = "lastUniqueImageNumber";

// The strongest channel of each thumbnail, as in "rgb"; "-" for a null image.
QString colorsOf(const QList<QImage>& thumbnails)
{
    QString letters;
    for (const QImage& thumbnail : thumbnails) {
        const QColor color = thumbnail.isNull() ? QColor() : thumbnail.pixelColor(1, 1);
        letters += !color.isValid() ? '-' : color.red() > 128 ? 'r' : color.green() > 128 ? 'g' : 'b';
    }
    return letters;
}

// Noise, which JPEG cannot compress much.
QImage noise(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<quint32*>(image.scanLine(y));
        QRandomGenerator::global()->fillRange(line, image.width());
    }
    return image;
}

int cachedFileCount(const CStorage& storage)
{
    return folderEntries(storage.thumbFolder()).size();
}

// Links that a received collection may hold, each a name below the collection's folder and what it says. In both,
// "{out}" stands for a folder outside the collection, "{outName}" for its name in the folder that holds both, and
// "{here}" for the collection's folder.
using Links = QList<QPair<QString, QString>>;

struct Received {
    TestCollection coins;
    QTemporaryDir outside;

    QString expanded(QString text) const
    {
        return text.replace("{outName}", QFileInfo(outside.path()).fileName())
            .replace("{out}", realFilePath(outside.path()))
            .replace("{here}", realFilePath(coins.folder.path()));
    }
    // A folder in the place of a link is taken away first.
    [[nodiscard]] bool put(const Links& links) const
    {
        for (const auto& [name, target] : links) {
            const QString link = coins.folder.filePath(name);
            if (QFileInfo(link).isDir() && !QFileInfo(link).isSymLink() && !QDir(link).removeRecursively())
                return false;
            if (!putLink(expanded(target), link))
                return false;
        }
        return true;
    }
};

} // namespace

class StorageTest : public QObject
{
    Q_OBJECT

private slots:
    void choosesNumbers_data()
    {
        QTest::addColumn<QString>("counter");
        QTest::addColumn<QList<int>>("files");
        QTest::addColumn<int>("number");
        QTest::newRow("first picture") << "" << QList<int>{} << 1;
        QTest::newRow("small gap is skipped") << "" << QList<int>{1, 2, 50} << 51;
        QTest::newRow("large gap is used") << "" << QList<int>{1, 2, 150} << 3;
        QTest::newRow("counter never overwrites") << "7" << QList<int>{7, 8, 20} << 9;
        QTest::newRow("damaged counter") << "2147483647" << QList<int>{1} << 2;
    }

    void choosesNumbers()
    {
        QFETCH(QString, counter);
        QFETCH(QList<int>, files);
        QFETCH(int, number);
        TestCollection collection;
        collection.doc.docHeader[0].properties[kCounter] = counter;
        for (const int taken : files)
            QVERIFY(writeFileAtomically(collection.storage.getImagePath(taken), QByteArray("x")));

        const sImageEntry entry = collection.storage.storeImage(TestCollection::plainImage(Qt::red));
        QCOMPARE(entry.number, number);
        QCOMPARE(entry.name, QString::number(number));
        QCOMPARE(collection.doc.docHeader[0].properties[kCounter], QString::number(number + 1));
    }

    // A link at the name that a new picture would take, to a file outside or to nothing there: the picture is written
    // by another name, and nothing outside is written, whatever the link says.
    void aNewPictureNeverTakesTheNameOfALink_data()
    {
        QTest::addColumn<QString>("target");
        QTest::newRow("a link to nothing outside") << "{out}/gone.jpg";
        QTest::newRow("a link to nothing, by a relative path") << "../../{outName}/gone.jpg";
        QTest::newRow("a link to a file outside") << "{out}/kept.jpg";
        QTest::newRow("a link to nothing in the picture folder") << "img00000009.jpg";
    }

    void aNewPictureNeverTakesTheNameOfALink()
    {
        QFETCH(QString, target);
        Received received;
        CStorage& storage = received.coins.storage;
        putFile(received.outside.filePath("kept.jpg"), "someone else's");
        received.coins.doc.docHeader[0].properties[kCounter] = "2";
        QVERIFY(QDir().mkpath(storage.imageFolder()));
        QVERIFY(received.put({{"Coins/img00000002.jpg", target}}));
        const QMap<QString, QByteArray> outside = treeSnapshot(received.outside.path());

        const int stored = storage.storeImage(TestCollection::plainImage(Qt::red)).number;
        const int imported = storage.importImageFile(received.coins.writePictureFile("scan.png")).number;
        QCOMPARE(treeSnapshot(received.outside.path()), outside);
        QCOMPARE(std::pair(stored, imported), std::pair(3, 4));
        QVERIFY(QFileInfo(storage.getImagePath(2)).isSymLink());
        QVERIFY(!holdsEntry(storage.getImagePath(9)));
    }

    // A collection's pictures lie in its picture folder: a folder or a picture that leads out of it lies elsewhere.
    void knowsWherePicturesLieOutsideTheirFolder_data()
    {
        QTest::addColumn<Links>("links");
        QTest::addColumn<QStringList>("places");
        QTest::newRow("links within the picture folder")
            << Links{{"Coins/img00000002.jpg", "img00000001.jpg"}, {"Coins/img00000003.jpg", "img00000009.jpg"}}
            << QStringList();
        QTest::newRow("picture folder a link to a collection beside it")
            << Links{{"Coins", "Other"}} << QStringList{"{here}/Other"};
        QTest::newRow("picture folder a link to a folder elsewhere")
            << Links{{"Coins", "{out}"}} << QStringList{"{out}"};
        QTest::newRow("picture folder a link to nothing")
            << Links{{"Coins", "{out}/gone"}} << QStringList{"{out}/gone"};
        QTest::newRow("a picture a link into a collection beside it")
            << Links{{"Coins/img00000002.jpg", "../Other/img00000001.jpg"}} << QStringList{"{here}/Other"};
        QTest::newRow("a picture a link into a folder whose name begins alike")
            << Links{{"Coins/img00000002.jpg", "../Coins2/img00000001.jpg"}} << QStringList{"{here}/Coins2"};
        QTest::newRow("a picture a link beside the database")
            << Links{{"Coins/img00000002.jpg", "../scan.jpg"}} << QStringList{"{here}"};
        QTest::newRow("a picture a link to nothing outside")
            << Links{{"Coins/img00000002.jpg", "{out}/gone.jpg"}} << QStringList{"{out}"};
        QTest::newRow("a link to nothing that climbs from where a folder link leads")
            << Links{{"Coins/deep", "{out}/a/b"}, {"Coins/img00000002.jpg", "deep/../gone.jpg"}}
            << QStringList{"{out}/a", "{out}/a/b"};
    }

    void knowsWherePicturesLieOutsideTheirFolder()
    {
        QFETCH(Links, links);
        QFETCH(QStringList, places);
        Received received;
        received.coins.addPicture(received.coins.addItem("Penny"));
        putFile(received.coins.folder.filePath("Other/img00000001.jpg"), "other's");
        putFile(received.coins.folder.filePath("Coins2/img00000001.jpg"), "other's");
        QVERIFY(QDir().mkpath(received.outside.filePath("a/b")));
        QVERIFY(received.put(links));

        for (QString& place : places)
            place = received.expanded(place);
        QCOMPARE(picturesOutside(received.coins.path()).places, places);
    }

    // A picture folder is named by its database's name up to the first dot, so that another database beside Coins.kz
    // may take Coins as well; a second name of a picture may be anywhere. Versions and work files are the database's.
    void knowsWhatElseTakesThePictures_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QStringList>("sharing");
        QTest::addColumn<int>("secondNames");
        QTest::newRow("a gift beside it") << QStringList{"Coins.Gift.kz"} << QStringList{"Coins.Gift.kz"} << 0;
        QTest::newRow("a copy of another kind")
            << QStringList{"Coins.skz", "Coins.old.bkz"} << QStringList{"Coins.old.bkz", "Coins.skz"} << 0;
        QTest::newRow("its own versions and work files")
            << QStringList{"Coins.kz.000", "Coins.kz.000.tmpkz", "Coins.kz.tmp", "Coins.kz.lock"} << QStringList() << 0;
        QTest::newRow("a copy named after the database")
            << QStringList{"Coins.kz.old.kz"} << QStringList{"Coins.kz.old.kz"} << 0;
        QTest::newRow("other names") << QStringList{"Coins.txt", "Coinsx.kz", "Other.Coins.kz"} << QStringList() << 0;
        QTest::newRow("a picture with a second name")
            << QStringList{"Coins/img00000001.jpg=letter.txt"} << QStringList() << 1;
        QTest::newRow("a layout of the user's with a second name")
            << QStringList{"Coins/Report1.kzr", "Coins/Report1.kzr=Report1.kzr"} << QStringList() << 0;
    }

    void knowsWhatElseTakesThePictures()
    {
        QFETCH(QStringList, files);
        Received received;
        received.coins.addPicture(received.coins.addItem("Penny"));
        QVERIFY(received.coins.save());
        for (const QString& file : files) {
            const QStringList hardLink = file.split('=');
            if (hardLink.size() == 2)
                QVERIFY(::link(QFile::encodeName(received.coins.folder.filePath(hardLink[0])).constData(),
                               QFile::encodeName(received.outside.filePath(hardLink[1])).constData()) == 0);
            else
                putFile(received.coins.folder.filePath(file), "a database");
        }
        // A folder of a database's name is none.
        QVERIFY(QDir().mkpath(received.coins.folder.filePath("Coins.folder.kz")));

        const PicturesOutside outside = picturesOutside(received.coins.path());
        QTEST(outside.sharingDatabases, "sharing");
        QTEST(outside.secondNames, "secondNames");
        QCOMPARE(outside.isEmpty(), outside.sharingDatabases.isEmpty() && outside.secondNames == 0);
        QCOMPARE(databasesSharingPictures(received.coins.path()), outside.sharingDatabases);
    }

    // An open asks the picture folder several things and lists it once for all of them, while the folder stays as it
    // was listed; a folder changed since, or just before, is listed anew.
    void anOpenListsThePictureFolderOnce()
    {
        TestCollection coins;
        coins.addPicture(coins.addItem("Penny"));
        QVERIFY(coins.save());
        const QString folder = coins.storage.imageFolder();
        const auto pictures = [](const std::shared_ptr<const PictureListing>& listing) {
            return int(std::count_if(listing->entries.begin(), listing->entries.end(), [](const FolderEntry& entry) {
                return CStorage::imageNumberOf(entry.name) != CStorage::kNoImage;
            }));
        };
        const auto justChanged = PictureListing::of(folder);
        QVERIFY(PictureListing::of(folder) != justChanged);

        QThread::sleep(PictureListing::kSettledSeconds + 1);
        const auto settled = PictureListing::of(folder);
        QCOMPARE(PictureListing::of(folder), settled);
        QCOMPARE(pictures(settled), 1);
        putFile(coins.storage.getImagePath(2), "another picture");
        QCOMPARE(pictures(PictureListing::of(folder)), 2);
    }

    // One rule for each picture, for Trash and the exports: a picture is the collection's own when it lies in the
    // picture folder in the collection's place, with one name, and no other database takes the folder; else only
    // when the user took what lies outside for its own.
    void judgesEachPictureByOneRule_data()
    {
        QTest::addColumn<Links>("links");
        QTest::addColumn<QString>("shape");
        QTest::addColumn<bool>("own");
        QTest::addColumn<QString>("cause");
        QTest::newRow("a plain picture") << Links{} << "" << true << "";
        QTest::newRow("a link within the picture folder")
            << Links{{"Coins/img00000002.jpg", "img00000001.jpg"}} << "" << true << "";
        QTest::newRow("a link beside the database")
            << Links{{"Coins/img00000002.jpg", "../scan.jpg"}} << "" << false << "outside the collection";
        QTest::newRow("a link to a photo elsewhere")
            << Links{{"Coins/img00000002.jpg", "{out}/photo.jpg"}} << "" << false << "outside the collection";
        QTest::newRow("a link into a folder whose name begins alike")
            << Links{{"Coins/img00000002.jpg", "../Coins2/img00000001.jpg"}} << "" << false << "outside the collection";
        QTest::newRow("the picture folder a link elsewhere")
            << Links{{"Coins", "{out}"}} << "" << false << "outside the collection";
        QTest::newRow("a second name") << Links{} << "hard link" << false << "second name";
        QTest::newRow("another database takes the folder")
            << Links{} << "Coins.Gift.kz" << false << "also that of Coins.Gift.kz";
    }

    void judgesEachPictureByOneRule()
    {
        QFETCH(Links, links);
        QFETCH(QString, shape);
        QFETCH(bool, own);
        Received received;
        TestCollection& coins = received.coins;
        coins.addPicture(coins.addItem("Penny"));
        coins.addPicture(coins.addItem("Dime"));
        QVERIFY(coins.save());
        putFile(coins.folder.filePath("scan.jpg"), "scan");
        QVERIFY(QDir().mkpath(coins.folder.filePath("Coins2")));
        QVERIFY(QFile::copy(coins.storage.getImagePath(1), coins.folder.filePath("Coins2/img00000001.jpg")));
        putFile(received.outside.filePath("photo.jpg"), "photo");
        for (const char* name : {"img00000001.jpg", "img00000002.jpg"})
            QVERIFY(QFile::copy(coins.storage.getImagePath(1), received.outside.filePath(name)));
        for (const auto& link : links) // a picture whose place a link takes
            QFile::remove(coins.folder.filePath(link.first));
        QVERIFY(received.put(links));
        const QString picture = coins.folder.filePath("Coins/img00000002.jpg");
        if (shape == "hard link")
            QVERIFY(::link(QFile::encodeName(picture).constData(),
                           QFile::encodeName(received.outside.filePath("second.jpg")).constData()) == 0);
        else if (!shape.isEmpty())
            putFile(coins.folder.filePath(shape), "a database");

        QString refused;
        QCOMPARE(PictureRule(coins.path()).isOwn(picture, &refused), own);
        QFETCH(QString, cause);
        QVERIFY2(cause.isEmpty() ? refused.isEmpty() : refused.contains(cause), qPrintable(refused));
        // What the user took for its own at the opening is its own, as long as nothing more lies outside.
        const PicturesOutside outside = picturesOutside(coins.path());
        QCOMPARE(outside.isEmpty(), own);
        QVERIFY(PictureRule(coins.path(), outside).isOwn(picture));
        const std::optional<QByteArray> leaving = outgoingPicture(picture, PictureRule(coins.path()));
        QCOMPARE(leaving.has_value(), own);
    }

    void storesWithinTheLimitAndOnWhite()
    {
        TestCollection collection;
        CStorage& storage = collection.storage;
        QCOMPARE(storage.storeImage(TestCollection::plainImage(Qt::red, {6000, 30})).number, 1);
        QCOMPARE(QImageReader(collection.folder.filePath("Coins/img00000001.jpg")).size(), QSize(4096, 20));

        QImage clear(30, 20, QImage::Format_ARGB32);
        clear.fill(Qt::transparent);
        QVERIFY(clear.save(collection.folder.filePath("misnamed.jpg"), "PNG"));
        const sImageEntry entry = storage.importImageFile(collection.folder.filePath("misnamed.jpg"));
        QCOMPARE(entry.name, "misnamed.jpg");
        QCOMPARE(storage.loadImage(entry.number).size(), clear.size());
        QCOMPARE(storage.loadImage(entry.number).pixelColor(1, 1), QColor(Qt::white));
    }

    // A camera's JPEG keeps its own compression, but not the place where it was taken.
    void keepsTheCompressedPictureOfAJpegWithoutTheCamerasData_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QSize>("limit");
        QTest::addColumn<QByteArray>("kept");
        QTest::addColumn<QSize>("stored");
        const QImage photo = noise({300, 200});
        const CameraJpeg upright(photo, 1);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        photo.save(&buffer, "PNG");
        QTest::newRow("JPEG within the limit") << upright.file << QSize() << upright.plain << QSize(300, 200);
        QTest::newRow("JPEG at the limit") << upright.file << QSize(300, 200) << upright.plain << QSize(300, 200);
        QTest::newRow("JPEG without camera data") << upright.plain << QSize() << upright.plain << QSize(300, 200);
        const CameraJpeg progressive(photo, 1, true);
        QTest::newRow("progressive JPEG") << progressive.file << QSize() << progressive.plain << QSize(300, 200);
        QTest::newRow("JPEG beyond the limit") << upright.file << QSize(150, 150) << QByteArray() << QSize(150, 100);
        QTest::newRow("JPEG to be turned") << CameraJpeg(photo, 6).file << QSize() << QByteArray() << QSize(200, 300);
        QTest::newRow("JPEG cut short") << upright.file.left(upright.file.size() / 2) << QSize() << QByteArray()
                                        << QSize(300, 200);
        QTest::newRow("PNG") << png << QSize() << QByteArray() << QSize(300, 200);
    }

    void keepsTheCompressedPictureOfAJpegWithoutTheCamerasData()
    {
        QFETCH(QByteArray, file);
        QFETCH(QSize, limit);
        QFETCH(QByteArray, kept);
        TestCollection collection;
        CStorage& storage = collection.storage;
        storage.settings.maxImageSize = limit;
        const QString path = collection.folder.filePath("scan.png"); // the content tells the format
        QVERIFY(writeFileAtomically(path, file));

        const sStoredImage entry = storage.importImageFile(path);
        QVERIFY(entry.number != CStorage::kNoImage);
        const QByteArray stored = readFile(storage.getImagePath(entry.number)).value_or(QByteArray());
        if (!kept.isEmpty())
            QCOMPARE(stored.toHex(), kept.toHex());
        else
            QVERIFY(stored != file);
        QVERIFY(!carriesCameraData(stored));
        QCOMPARE(QImageReader(storage.getImagePath(entry.number)).format(), "jpeg");
        QTEST(storage.loadImage(entry.number).size(), "stored");
    }

    // The reader hands a PNG's texts, XMP with the place of taking among them, to the encoder, which would write them
    // back.
    void storesAnEditedPngWithoutItsTexts_data()
    {
        QTest::addColumn<QByteArray>("format");
        QTest::newRow("stored as JPEG") << QByteArray("JPG");
        QTest::newRow("stored as PNG") << QByteArray("PNG");
    }

    void storesAnEditedPngWithoutItsTexts()
    {
        QFETCH(QByteArray, format);
        TestCollection collection;
        CStorage& storage = collection.storage;
        storage.settings.imageFormat = {format.constData(), 100};
        const QImage photo = noise({300, 200});
        const CameraPng edited(photo);
        const QString path = collection.folder.filePath("edited.png");
        QVERIFY(writeFileAtomically(path, edited.file));
        QVERIFY(!QImage(path).textKeys().isEmpty()); // what the encoder would be given

        const sStoredImage entry = storage.importImageFile(path);
        QVERIFY(entry.number != CStorage::kNoImage);
        QVERIFY(!carriesCameraData(readFile(storage.getImagePath(entry.number)).value_or(QByteArray())));
        QCOMPARE(QImageReader(storage.getImagePath(entry.number)).format(), format == "PNG" ? "png" : "jpeg");
        if (format == "PNG")
            QCOMPARE(storage.loadImage(entry.number), photo.convertToFormat(QImage::Format_RGB32));
    }

    void failureGivesNoNumberAndLeavesNoFile()
    {
        TestCollection collection;
        CStorage& storage = collection.storage;
        QCOMPARE(storage.importImageFile(collection.path()).number, CStorage::kNoImage);
        storage.settings.imageFormat.name = "no such format";
        QCOMPARE(storage.storeImage(TestCollection::plainImage(Qt::red)).number, CStorage::kNoImage);
        QVERIFY(folderEntries(storage.imageFolder()).isEmpty());
    }

    // A file that declares 30,000 x 30,000 pixels would take 3.4 GB once decoded, and a camera's photo 400 MB.
    void picturesAreReadInBoundedMemory()
    {
        TestCollection collection;
        CStorage& storage = collection.storage;
        const QString bomb = collection.folder.filePath("bomb.png");
        putPictureBomb(bomb, {30000, 30000});
        const QString photo = collection.folder.filePath("photo.jpg");
        QVERIFY(noise({11600, 8700}).save(photo, "JPG", 90));

        const PeakMemory peak;
        QCOMPARE(storage.importImageFile(bomb).number, CStorage::kNoImage);
        QVERIFY(folderEntries(storage.imageFolder()).isEmpty());
        const sImageEntry stored = storage.importImageFile(photo);
        QCOMPARE(stored.number, 1);
        QCOMPARE(QImageReader(storage.getImagePath(1)).size(), QSize(4096, 3072));

        // What another program, or an older version, left in the folder.
        QVERIFY(QFile::copy(bomb, storage.getImagePath(2)));
        QVERIFY(storage.loadImage(2).isNull());
        QVERIFY(storage.getScaledThumbnail(2, 100, 100).isNull());
        storage.prepareThumbnails(0, {1, 2});
        QCOMPARE(storage.lookupCache(0).first().size(),
                 QSize(4, 3).scaled(storage.thumbnailSize(), Qt::KeepAspectRatio));
        QVERIFY2(peak.megabytes() < 1024, qPrintable(QString::number(peak.megabytes())));
    }

    void aFailedWriteTellsWhy()
    {
        TestCollection collection;
        CStorage& storage = collection.storage;
        const SmallDisk disk(64 * 1024);
        if (!disk.isValid())
            QSKIP("This test may not mount a file system");
        storage.setImageFolder(disk.path() + "/Coins/");

        QCOMPARE(storage.storeImage(TestCollection::plainImage(Qt::red)).number, 1);
        const sStoredImage stored = storage.storeImage(noise({400, 400}));
        QCOMPARE(stored.number, CStorage::kNoImage);
        QCOMPARE(stored.target, storage.getImagePath(2));
        QVERIFY2(stored.writeFailure.contains("not enough free space") && stored.writeFailure.contains(stored.target),
                 qPrintable(stored.writeFailure));
        QCOMPARE(folderEntries(storage.imageFolder()).size(), 1);
    }

    void showsThumbnailsInListOrder()
    {
        TestCollection collection;
        CStorage& storage = collection.storage;
        storage.settings.imagesForPreview = 2;
        storage.settings.previewQuality = 3;
        slinedata* item = collection.addItem({});
        for (const QColor color : {Qt::red, Qt::green, Qt::blue})
            collection.addPicture(item, color);

        QCOMPARE(cachedFileCount(storage), 3);
        QCOMPARE(colorsOf(storage.lookupCache(0)), "rg");
        QCOMPARE(storage.lookupCache(0).first().size(), QSize(512, 384));
        QCOMPARE(storage.getScaledThumbnail(3, 40, 40).size(), QSize(40, 30));
        QCOMPARE(storage.imagePathFromThumbnail(storage.findThumbnailFile(26)), storage.getImagePath(26));

        storage.prepareThumbnails(0, {3, 99});
        QCOMPARE(colorsOf(storage.lookupCache(0)), "b-");
    }

    void thumbnailsFollowTheirItems()
    {
        TestCollection collection;
        CStorage& storage = collection.storage;
        for (const QColor color : {Qt::red, Qt::green, Qt::blue})
            collection.addPicture(collection.addItem({}), color);

        // More items than stay in memory, registered by a worker while they are being looked up.
        constexpr int kItemCount = 400;
        auto worker = std::async(std::launch::async, [&storage] {
            for (int index = 3; index < kItemCount; ++index)
                storage.requestThumbnail({index, {1 + index % 3}});
        });
        for (int index = 0; index < kItemCount; ++index)
            QTRY_COMPARE(colorsOf(storage.lookupCache(index)), QString("rgb"[index % 3]));
        worker.get();

        // However much was scrolled past, a screen of cards is read once and not for every paint.
        const auto paintScreen = [&storage] {
            QVector<qint64> images;
            for (int index = 0; index < 100; ++index)
                images.append(storage.lookupCache(index).first().cacheKey());
            return images;
        };
        const QVector<qint64> firstPaint = paintScreen();
        QCOMPARE(paintScreen(), firstPaint);

        storage.removeFromCache({1});
        QCOMPARE(colorsOf(storage.lookupCache(0)), "r");
        for (int index = kItemCount - 2; index >= 1; --index)
            QCOMPARE(colorsOf(storage.lookupCache(index)), QString("rgb"[(index + 1) % 3]));
        QVERIFY(storage.lookupCache(kItemCount - 1).isEmpty());

        // Indexes count from before the deletion, in any order; repeated ones and ones past the end change nothing.
        storage.removeFromCache({4, 2, 4, -1, kItemCount});
        QCOMPARE(colorsOf(storage.lookupCache(1)), "b");
        QCOMPARE(colorsOf(storage.lookupCache(2)), "g");
        for (int index = 3; index < kItemCount - 3; ++index)
            QCOMPARE(colorsOf(storage.lookupCache(index)), QString("rgb"[index % 3]));
        QVERIFY(storage.lookupCache(kItemCount - 3).isEmpty());
    }

    void openingRenewsTheCache()
    {
        TestCollection collection;
        CStorage& storage = collection.storage;
        collection.addPicture(collection.addItem({}), Qt::red);
        collection.addPicture(collection.addItem({}), Qt::green);
        QVERIFY(collection.save());

        const QString stale = storage.getThumbnailPath(1);
        QVERIFY(TestCollection::plainImage(Qt::blue).save(storage.getImagePath(1)));
        QFile changed(storage.getImagePath(1));
        QVERIFY(changed.open(QIODevice::ReadOnly));
        QVERIFY(changed.setFileTime(QDateTime::currentDateTime().addDays(-1), QFile::FileModificationTime));
        QVERIFY(collection.reopen());
        QVERIFY(!QFile::exists(stale));
        QCOMPARE(cachedFileCount(storage), 2);
        QCOMPARE(colorsOf(storage.lookupCache(0) + storage.lookupCache(1)), "bg");

        // A thumbnail that is still current is kept as it is, also for a picture reached through a link.
        QVERIFY(QFile::rename(storage.getImagePath(2), collection.folder.filePath("green.jpg")));
        QVERIFY(QFile::link(collection.folder.filePath("green.jpg"), storage.getImagePath(2)));
        QVERIFY(collection.reopen());
        const QString current = storage.getThumbnailPath(2);
        QVERIFY(TestCollection::plainImage(Qt::blue).save(current, "JPG"));
        QVERIFY(collection.reopen());
        QCOMPARE(cachedFileCount(storage), 2);
        QCOMPARE(colorsOf(storage.lookupCache(1)), "b");

        QVERIFY(removeFolderRecursively(storage.thumbFolder()));
        QVERIFY(collection.reopen());
        QCOMPARE(cachedFileCount(storage), 2);

        // The thumbnail of a picture that has gone goes with it, though an item still names the picture.
        const QString orphan = storage.getThumbnailPath(2);
        QVERIFY(QFile::exists(orphan));
        QVERIFY(QFile::remove(storage.getImagePath(2)));
        QVERIFY(collection.reopen());
        QVERIFY(!QFile::exists(orphan));
        QCOMPARE(cachedFileCount(storage), 1);
    }

    void shrinksOnlyLargePicturesOfTheStore()
    {
        TestCollection collection;
        CStorage& storage = collection.storage;
        slinedata* item = collection.addItem({});
        collection.addPicture(item, Qt::red, {400, 200});
        collection.addPicture(item, Qt::red, {100, 50});
        const QString foreign = collection.writePictureFile("Coins/img-mine.jpg", Qt::red, {400, 200});
        const auto small = readFile(storage.getImagePath(2));

        QVERIFY(CStorage::resizeAllImages(storage.imageFolder(), {}, nullptr, nullptr).isEmpty());
        QCOMPARE(storage.loadImage(1).size(), QSize(400, 200));
        QVERIFY(CStorage::resizeAllImages(storage.imageFolder(), {100, 100}, &collection.settings, nullptr).isEmpty());
        QCOMPARE(storage.loadImage(1).size(), QSize(100, 50));
        QVERIFY(readFile(storage.getImagePath(2)) == small);
        QCOMPARE(QImageReader(foreign).size(), QSize(400, 200));
        QCOMPARE(folderEntries(storage.imageFolder()).size(), 3);
    }

    // The shrunk picture takes the link's place: the file that it led to stays as it was.
    void shrinkingAPictureThatIsALinkLeavesWhatItLeadsTo()
    {
        Received received;
        CStorage& storage = received.coins.storage;
        const QString elsewhere = received.outside.filePath("large.jpg");
        QVERIFY(TestCollection::plainImage(Qt::red, {400, 200}).save(elsewhere));
        QVERIFY(QDir().mkpath(storage.imageFolder()));
        QVERIFY(received.put({{"Coins/img00000001.jpg", elsewhere}}));
        const QMap<QString, QByteArray> outside = treeSnapshot(received.outside.path());

        QVERIFY(CStorage::resizeAllImages(storage.imageFolder(), {100, 100}, nullptr, nullptr).isEmpty());
        QCOMPARE(treeSnapshot(received.outside.path()), outside);
        QVERIFY(!QFileInfo(storage.getImagePath(1)).isSymLink());
        QCOMPARE(storage.loadImage(1).size(), QSize(100, 50));
    }

    void namesThePicturesThatItCouldNotShrink()
    {
        TestCollection collection;
        CStorage& storage = collection.storage;
        slinedata* item = collection.addItem({});
        collection.addPicture(item, Qt::red, {400, 200});
        const QString bomb = storage.getImagePath(collection.addPicture(item, Qt::red, {400, 200}).number);
        putPictureBomb(bomb, {30000, 30000});
        const auto kept = readFile(bomb);

        QCOMPARE(CStorage::resizeAllImages(storage.imageFolder(), {100, 100}, nullptr, nullptr), QStringList(bomb));
        QCOMPARE(storage.loadImage(1).size(), QSize(100, 50));
        QVERIFY(readFile(bomb) == kept);
    }
};

KZ_TEST_MAIN(StorageTest)
#include "StorageTest.moc"

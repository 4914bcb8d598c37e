#include "support/database/PublishedPictures.h"

#include "support/TestFiles.h"
#include "support/database/TestCollection.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

#include <unistd.h>

PublishedPictures::PublishedPictures(TestCollection& collection)
    : camera(colourPattern()), edited(colourPattern().mirrored(true, false))
{
    const QString secret = outside.filePath("secret.jpg");
    putFile(secret, CameraJpeg(colourPattern().mirrored()).plain);
    scan = CameraJpeg(colourPattern().rgbSwapped()).plain;
    const CStorage& storage = collection.storage;
    putFile(storage.imageFolder() + "scans/scan.jpg", scan);
    putFile(collection.folder.filePath("scans/beside.jpg"), scan);
    putFile(outside.filePath("twin.jpg"), CameraJpeg(colourPattern().transformed(QTransform().rotate(90))).plain);

    slinedata* item = collection.addItem("Photographed");
    QDir().mkpath(storage.imageFolder());
    const auto add = [&](int number, const QString& name) {
        item->addImage(TestCollection::Images, {number, name});
        return QFileInfo(storage.getImagePath(number)).fileName();
    };
    putFile(storage.getImagePath(7), camera.file);
    photoName = add(7, "photo");
    putFile(storage.getImagePath(10), edited.file);
    editedName = add(10, "edited");
    QFile::link(secret, storage.getImagePath(8));
    outsideName = add(8, "outside");
    QFile::link(storage.imageFolder() + "scans/scan.jpg", storage.getImagePath(9));
    scanName = add(9, "scan");
    QFile::link(collection.folder.filePath("scans/beside.jpg"), storage.getImagePath(11));
    besideName = add(11, "beside");
    // A hard link, as a received tar unpacks one.
    ::link(QFile::encodeName(outside.filePath("twin.jpg")).constData(),
           QFile::encodeName(storage.getImagePath(12)).constData());
    twinName = add(12, "twin");
    // Cut in the middle of its scan: the EXIF block before it is whole.
    cutShort = camera.file.left(camera.file.indexOf("\xFF\xD9") - 40);
    putFile(storage.getImagePath(13), cutShort);
    cutShortName = add(13, "cut short");
    const QString letter = collection.folder.filePath("letter.txt");
    putFile(letter, "Dear Anna, my account is 4711.\n");
    QFile::setPermissions(letter, QFile::ReadOwner | QFile::WriteOwner);
    QVERIFY(::link(QFile::encodeName(letter).constData(), QFile::encodeName(storage.getImagePath(14)).constData()) ==
            0);
    letterName = add(14, "letter");
}

QString PublishedPictures::faultsOfCopies(const QString& folder, bool outsideTaken) const
{
    const QDir copies(folder);
    QStringList faults;
    if (contentOf(copies.filePath(photoName)) != camera.plain)
        faults.append("the photo is not its picture alone");
    if (contentOf(copies.filePath(editedName)) != edited.plain)
        faults.append("the edited PNG is not its picture alone");
    for (const QFileInfo& copy : copies.entryInfoList(QDir::Files)) {
        if (carriesCameraData(contentOf(copy.filePath())))
            faults.append(copy.fileName() + " carries the camera's data");
    }
    if (contentOf(copies.filePath(scanName)) != scan)
        faults.append("the scan inside the collection is missing");
    for (const QString& name : {outsideName, besideName, twinName}) {
        const bool copied = QFileInfo::exists(copies.filePath(name)) || QFileInfo(copies.filePath(name)).isSymLink();
        if (copied != outsideTaken)
            faults.append(name + (copied ? " lies outside, and was copied" : " was taken for its own, and is missing"));
    }
    const QImage shown = QImage::fromData(cutShort);
    if (QImage(copies.filePath(cutShortName)).size() != shown.size())
        faults.append("the photo cut short is not made anew from what it shows");
    if (QFileInfo::exists(copies.filePath(letterName)))
        faults.append("the letter was copied");
    return faults.join("; ");
}

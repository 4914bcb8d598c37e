#include "editing/pictures/ImageManager.h"

#include "database/images/PicturePlace.h"
#include "support/CameraJpeg.h"
#include "support/PictureBomb.h"
#include "support/TestFiles.h"
#include "support/TestMain.h"
#include "support/database/PublishedPictures.h"
#include "support/database/TestCollection.h"
#include "support/dialogs/BoxAnswers.h"
#include "support/platform/SmallDisk.h"
#include "widgets/EListWidget.h"
#include "widgets/MassEdit.h"
#include "widgets/aweasome/AweasomePushButton.h"

#include <QDropEvent>
#include <QFileDialog>
#include <QLineEdit>
#include <QMimeData>
#include <QRandomGenerator>
#include <QTest>

namespace {

struct Strip : TestCollection {
    explicit Strip(const QStringList& files, int maximum = CImageManager::kMaxImages)
        : manager(nullptr, maximum, &storage, &settings, nullptr, 1.0)
    {
        manager.database = &data;
        manager.resizeTo({600, 140});
        for (const QString& name : files)
            QVERIFY(manager.addImageFile(writePictureFile(name)));
        manager.show();
        QVERIFY(QTest::qWaitForWindowExposed(&manager));
    }

    // The names in order; "out of step" when a row, its entry and the stamps do not agree.
    QString names() const
    {
        if (manager.thumbList->count() != manager.images.size() || manager.stamps.size() != manager.images.size())
            return "out of step";
        QStringList list;
        for (const sImageEntry& entry : manager.images) {
            const QListWidgetItem* item = manager.thumbList->item(list.size());
            list << (item->text() == entry.name && item->data(Qt::UserRole) == entry.number ? entry.name
                                                                                            : "out of step");
        }
        return list.join(' ');
    }

    Qt::DropAction drop(const QStringList& paths)
    {
        QList<QUrl> urls;
        for (const QString& path : paths)
            urls << QUrl::fromLocalFile(path);
        QMimeData mime;
        mime.setUrls(urls);
        const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
        QDragEnterEvent enter({100, 50}, actions, &mime, Qt::LeftButton, Qt::ShiftModifier);
        QApplication::sendEvent(manager.thumbList->viewport(), &enter);
        QDropEvent event({100, 50}, actions, &mime, Qt::LeftButton, Qt::ShiftModifier);
        QApplication::sendEvent(&manager, &event);
        return event.dropAction();
    }

    // A file stands where the folder would have to be.
    void breakStore() { storage.setImageFolder(path() + "/images/"); }

    CImageManager manager;
};

void click(QWidget* button)
{
    QVERIFY(button->isEnabled());
    QTest::mouseClick(button, Qt::LeftButton);
}

DialogDriver::Step chooseFile(const QString& text)
{
    return [text](QWidget* dialog) {
        QVERIFY(qobject_cast<QFileDialog*>(dialog));
        auto* edit = dialog->findChild<QLineEdit*>("fileNameEdit");
        edit->setText(text);
        QTest::keyClick(edit, Qt::Key_Return);
    };
}

DialogDriver::Step turnPicture(const QString& answer)
{
    return [answer](QWidget* dialog) {
        dialog->findChild<QListWidget*>()->setCurrentRow(1);
        clickButton(dialog, "Rotate CW");
        clickButton(dialog, answer);
    };
}

} // namespace

class ImageManagerTest : public QObject
{
    Q_OBJECT

private slots:
    // Every button that shows lies whole inside the manager, in their order, at every scale, in a box too short or too
    // narrow for all of them as in a roomy one; the first is always shown.
    void buttonsShowWholeOrNotAtAll_data()
    {
        QTest::addColumn<double>("scale");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("maximum");
        QTest::newRow("a column with room, Normal") << 1.0 << QSize(600, 140) << int(CImageManager::kMaxImages);
        QTest::newRow("a short column, Normal") << 1.0 << QSize(400, 80) << int(CImageManager::kMaxImages);
        QTest::newRow("a short column, Big") << 2.0 << QSize(700, 160) << int(CImageManager::kMaxImages);
        QTest::newRow("an icon's short column, Big") << 2.0 << QSize(700, 160) << 1;
        QTest::newRow("a narrow row, Big") << 2.0 << QSize(180, 400) << int(CImageManager::kMaxImages);
    }
    void buttonsShowWholeOrNotAtAll()
    {
        QFETCH(double, scale);
        QFETCH(QSize, size);
        QFETCH(int, maximum);
        TestCollection collection;
        CImageManager manager(nullptr, maximum, &collection.storage, &collection.settings, nullptr, scale);
        manager.resizeTo(size);
        manager.show();
        QVERIFY(QTest::qWaitForWindowExposed(&manager));
        QList<QRect> shown;
        for (AweasomePushButton* button : {manager.addButton, manager.deleteButton, manager.clearButton,
                                           manager.editButton, manager.moveFirstButton, manager.saveButton}) {
            const QWidget* cell = button->parentWidget();
            if (!cell->isVisible())
                continue;
            const QRect place(cell->pos(), button->size());
            QVERIFY2(manager.rect().contains(place), qPrintable(button->toolTip()));
            if (!shown.isEmpty())
                QVERIFY2(place.x() + place.y() > shown.last().x() + shown.last().y(), qPrintable(button->toolTip()));
            shown.append(place);
        }
        QVERIFY(manager.addButton->parentWidget()->isVisible());
        QCOMPARE(manager.clearButton->parentWidget()->isVisible() && maximum == 1, false);
    }

    void addStopsAtTheLimit()
    {
        Strip strip({"a.png"}, 3);
        QString quoted;
        for (const char* name : {"b.jpg", "c.tif", "d.bmp", "e.png"})
            quoted += '"' + strip.writePictureFile(name) + "\" ";
        DialogDriver driver;
        driver.expect(chooseFile(quoted)).expect(answerBox("Ok", "You have added max number of images!"));
        click(strip.manager.addButton);
        QCOMPARE(strip.names(), "a b c");
        QVERIFY(!strip.manager.addButton->isEnabled());
        QCOMPARE(strip.settings.rememberedValues["openImage"], strip.folder.path() + '/');
    }

    void dropCopiesPicturesAndSkipsOtherFiles()
    {
        Strip strip({});
        const DialogDriver noBoxes;
        QCOMPARE(strip.drop({strip.path(), strip.writePictureFile("D.PNG")}), Qt::CopyAction);
        QCOMPARE(strip.names(), "D");
    }

    void failuresLeaveTheListAsItWas()
    {
        Strip strip({"a.png"});
        DialogDriver driver;
        driver.expect(answerBox("Ok", strip.path()));
        QVERIFY(!strip.manager.addImageFile(strip.path()));

        strip.breakStore(); // a sound picture that cannot be written is not called corrupted
        driver.expect(answerBox("Ok", "b.png was not added.\n" + strip.path() + "/images/ could not be written."));
        QVERIFY(!strip.manager.addImageFile(strip.writePictureFile("b.png")));
        QCOMPARE(strip.names(), "a");
        QVERIFY(!QApplication::overrideCursor());
    }

    void aFullDiskIsNamedWithThePicture()
    {
        Strip strip({});
        const SmallDisk disk(16 * 1024);
        if (!disk.isValid())
            QSKIP("This test may not mount a file system");
        strip.storage.setImageFolder(disk.path() + "/Coins/");
        QImage noise(300, 300, QImage::Format_RGB32);
        for (int y = 0; y < noise.height(); ++y)
            QRandomGenerator::global()->fillRange(reinterpret_cast<quint32*>(noise.scanLine(y)), noise.width());
        const QString file = strip.folder.filePath("scan.png");
        QVERIFY(noise.save(file));

        DialogDriver driver;
        driver.expect(answerBox("Ok", "The picture " + file +
                                          " was not added.\nThere is not enough free space on the disk for " +
                                          strip.storage.getImagePath(1)));
        QVERIFY(!strip.manager.addImageFile(file));
        QCOMPARE(strip.names(), "");
    }

    void iconIsPrescaledAndMarksAMassEdit()
    {
        Strip strip({}, 1);
        strip.manager.prescale = true;
        strip.manager.prescaleSize = {64, 64};
        MassEdit::setState(&strip.manager, MassEdit::State::Unchanged);
        QCOMPARE(MassEdit::state(strip.manager.thumbList), MassEdit::State::Unchanged);

        QVERIFY(strip.manager.addImageFile(strip.writePictureFile("a.png", Qt::red, {400, 200})));
        QCOMPARE(strip.storage.loadImage(strip.manager.images[0].number).size(), QSize(64, 32));
        QCOMPARE(MassEdit::state(&strip.manager), MassEdit::State::Edited);
        QVERIFY(!strip.manager.clearButton->isVisible());
    }

    void aJpegThatFitsIsStoredAsItIs()
    {
        Strip strip({});
        QImage photo(640, 480, QImage::Format_RGB32);
        for (int y = 0; y < photo.height(); ++y)
            QRandomGenerator::global()->fillRange(reinterpret_cast<quint32*>(photo.scanLine(y)), photo.width());
        const QString path = strip.folder.filePath("coin.jpg");
        QVERIFY(photo.save(path, "JPG", 80));

        QVERIFY(strip.manager.addImageFile(path));
        const QString stored = strip.storage.getImagePath(strip.manager.images[0].number);
        QFile original(path);
        QFile copy(stored);
        QVERIFY(original.open(QIODevice::ReadOnly) && copy.open(QIODevice::ReadOnly));
        QCOMPARE(copy.readAll(), original.readAll());
        QCOMPARE(strip.names(), "coin");
    }

    void reorderAndRenameKeepNamesWithTheirPictures()
    {
        Strip strip({"a.png", "b.png", "c.png"});
        const int numberOfB = strip.manager.images[1].number;
        strip.manager.thumbList->editItem(strip.manager.thumbList->currentItem());
        QTest::keyClicks(strip.manager.findChild<QLineEdit*>(), "edge");
        click(strip.manager.moveFirstButton);
        QCOMPARE(strip.names(), "edge a b");
        strip.manager.OnMoved(0, 2);
        strip.manager.thumbList->item(1)->setText("back");
        QCOMPARE(strip.names(), "a back edge");
        QCOMPARE(strip.manager.images[1].number, numberOfB);
    }

    void deleteRemembersNotToAskAndKeepsTheFile()
    {
        Strip strip({"a.png", "b.png", "c.png"});
        const QString file = strip.storage.getImagePath(strip.manager.images[2].number);
        DialogDriver driver;
        driver.expect(answerBox("No")).expect([](QWidget* box) {
            clickButton(box, "Do not ask me again");
            clickButton(box, "Yes");
        });
        for (const char* left : {"a b c", "a b", "a"}) {
            click(strip.manager.deleteButton);
            QCOMPARE(strip.names(), left);
        }
        QVERIFY(QFile::exists(file));
        QVERIFY(strip.saveAndReopen());
        QCOMPARE(strip.doc.dbSettings["askDeleteImage"], "skip_ask");
    }

    void editReplacesThePictureOnlyWhenItWasStored()
    {
        Strip strip({"a.png"});
        const auto storedSize = [&] { return strip.storage.loadImage(strip.manager.images[0].number).size(); };
        DialogDriver driver;
        driver.expect(turnPicture("Cancel"));
        click(strip.manager.editButton);
        QCOMPARE(storedSize(), QSize(64, 48));

        driver.expect(turnPicture("Ok"));
        click(strip.manager.editButton);
        QCOMPARE(storedSize(), QSize(48, 64));
        QCOMPARE(strip.names(), "a");

        const sImageEntry turned = strip.manager.images[0];
        driver.expect([&](QWidget* editor) {
            strip.breakStore();
            clickButton(editor, "Ok");
        });
        driver.expect(
            answerBox("Ok", "The picture a was not added.\n" + strip.path() + "/images/ could not be written."));
        click(strip.manager.editButton);
        QCOMPARE(strip.manager.images[0], turned);
    }

    void anUnreadablePictureIsNamedByEditAndSave()
    {
        Strip strip({"a.png"});
        const QString stored = strip.storage.getImagePath(strip.manager.images[0].number);
        putPictureBomb(stored, {30000, 30000});
        DialogDriver driver;
        for (AweasomePushButton* button : {strip.manager.editButton, strip.manager.saveButton}) {
            driver.expect(answerBox("Ok", stored));
            click(button);
        }
        QCOMPARE(strip.names(), "a");
    }

    // A copy that leaves the collection: what a camera wrote beside the picture stays behind, whatever the format.
    void saveLeavesTheCamerasDataBehind_data()
    {
        QTest::addColumn<bool>("cutShort");
        QTest::addColumn<QString>("file");
        QTest::newRow("whole photo as JPEG") << false << "copy.jpeg";
        QTest::newRow("photo cut short as JPEG") << true << "copy.jpeg";
        QTest::newRow("photo cut short as PNG") << true << "copy.png";
    }
    void saveLeavesTheCamerasDataBehind()
    {
        QFETCH(bool, cutShort);
        QFETCH(QString, file);
        Strip strip({"a.png"});
        QImage photo(64, 48, QImage::Format_RGB32);
        photo.fill(Qt::darkCyan);
        const CameraJpeg camera(photo);
        // An older version stored the camera's file as it came.
        const QByteArray stored = cutShort ? camera.file.left(camera.file.indexOf("\xFF\xD9") - 40) : camera.file;
        putFile(strip.storage.getImagePath(strip.manager.images[0].number), stored);
        QVERIFY(carriesCameraData(stored));

        DialogDriver driver;
        driver.expect(chooseFile(strip.folder.filePath(file)));
        click(strip.manager.saveButton);
        QVERIFY(driver.isDone());
        const QByteArray saved = contentOf(strip.folder.filePath(file));
        QCOMPARE(QImage::fromData(saved).size(), photo.size());
        QVERIFY(!carriesCameraData(saved));
    }

    // Save makes a copy that leaves the collection, of a picture that is its own or of none, and names one that is
    // not, with why.
    void saveTakesOnlyAPictureOfTheCollectionsOwn_data()
    {
        QTest::addColumn<QString>("picture"); // by the name of its entry
        QTest::addColumn<bool>("taken");
        QTest::addColumn<QString>("cause"); // empty when it is saved
        QTest::newRow("a photo with its camera's data") << "photo" << false << "";
        QTest::newRow("a scan linked inside") << "scan" << false << "";
        QTest::newRow("a link outside") << "outside" << false << "It is a link to ";
        QTest::newRow("a link beside the database") << "beside" << false << "It is a link to ";
        QTest::newRow("a second name outside") << "twin" << false << "It has a second name elsewhere";
        QTest::newRow("a private file's second name") << "letter" << false << "It has a second name elsewhere";
        QTest::newRow("a link outside, taken for its own") << "outside" << true << "";
    }

    void saveTakesOnlyAPictureOfTheCollectionsOwn()
    {
        QFETCH(QString, picture);
        QFETCH(bool, taken);
        QFETCH(QString, cause);
        Strip strip({});
        const PublishedPictures pictures(strip);
        if (taken)
            strip.data.guard.takePicturesAsOwn(picturesOutside(strip.path()));
        QString stored;
        int row = -1;
        for (const sImageEntry& entry : strip.doc.recordAt(0)->getImageList(TestCollection::Images)) {
            strip.manager.addImageItem(entry);
            if (entry.name == picture) {
                row = strip.manager.thumbList->count() - 1;
                stored = strip.storage.getImagePath(entry.number);
            }
        }
        QVERIFY(row >= 0);
        strip.manager.thumbList->setCurrentRow(row);

        const QString copy = strip.folder.filePath("copy.jpeg");
        DialogDriver driver;
        if (cause.isEmpty())
            driver.expect(chooseFile(copy));
        else
            driver.expect(answerBox("Ok", "This picture was not saved:\n" + stored + ": " + cause));
        click(strip.manager.saveButton);
        QVERIFY(driver.isDone());
        QCOMPARE(QFileInfo::exists(copy), cause.isEmpty());
    }

    void saveAddsASuffixAndReportsFailure()
    {
        Strip strip({"a.png"});
        DialogDriver driver;
        driver.expect(chooseFile(strip.folder.filePath("copy")));
        click(strip.manager.saveButton);
        QCOMPARE(QImage(strip.folder.filePath("copy.jpeg")).size(), QSize(64, 48));

        driver.expect(chooseFile("copy.unknown")).expect(answerBox("Ok", strip.folder.filePath("copy.unknown")));
        click(strip.manager.saveButton);
        QVERIFY(!QFile::exists(strip.folder.filePath("copy.unknown")));
    }
};

KZ_TEST_MAIN(ImageManagerTest)
#include "ImageManagerTest.moc"

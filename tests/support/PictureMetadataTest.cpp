#include "support/PictureMetadata.h"
#include "support/CameraJpeg.h"
#include "support/TestMain.h"

#include <QBuffer>
#include <QImageReader>

namespace {

QByteArray encoded(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

QByteArray formatOf(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return QImageReader::imageFormat(&buffer);
}

} // namespace

class PictureMetadataTest : public QObject
{
    Q_OBJECT

private slots:
    // What leaves is a picture that was read, without the camera's data; bytes that are no picture do not leave.
    void onlyAReadPictureLeaves_data()
    {
        const CameraJpeg camera(colourPattern());
        const CameraPng edited(colourPattern());
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("format"); // of what leaves; empty for nothing
        QTest::newRow("JPEG with EXIF and GPS") << camera.file << QByteArray("jpeg");
        QTest::newRow("JPEG cut short before its end")
            << camera.file.left(camera.file.indexOf("\xFF\xD9") - 40) << QByteArray("jpeg");
        QTest::newRow("PNG with texts") << edited.file << QByteArray("png");
        // Its reader shows nothing of it.
        QTest::newRow("PNG cut short in its pixels")
            << edited.file.left(edited.file.indexOf("IEND") - 20) << QByteArray();
        QTest::newRow("picture of another format") << encoded(colourPattern(), "bmp") << QByteArray("jpeg");
        QTest::newRow("text file") << QByteArray("Dear Anna, my account is 4711.\n") << QByteArray();
        QTest::newRow("JPEG start and then text") << QByteArray("\xFF\xD8 and nothing of a picture") << QByteArray();
        QTest::newRow("nothing") << QByteArray() << QByteArray();
    }
    void onlyAReadPictureLeaves()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, format);
        const std::optional<QByteArray> leaving = pictureWithoutMetadata(bytes);
        QCOMPARE(leaving.has_value(), !format.isEmpty());
        if (!leaving)
            return;
        QCOMPARE(formatOf(*leaving), format);
        QCOMPARE(QImage::fromData(*leaving).size(), colourPattern().size());
        QVERIFY(!carriesCameraData(*leaving));
    }
};

KZ_TEST_MAIN(PictureMetadataTest)
#include "PictureMetadataTest.moc"

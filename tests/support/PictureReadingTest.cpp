#include "support/PictureReading.h"
#include "support/HangGuard.h"
#include "support/PictureBomb.h"
#include "support/TestFiles.h"
#include "support/TestMain.h"

#include <QBuffer>
#include <QElapsedTimer>

#include <sys/stat.h>

namespace {

constexpr QSize kBomb(30000, 30000); // 3.4 GB at 32 bits a pixel, about 110 KB on the disk
constexpr QSize kRefused(0, 0);      // the size of a null image

QByteArray encoded(QSize size, const char* format)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

} // namespace

class PictureReadingTest : public QObject
{
    Q_OBJECT

private slots:
    void readsFittedOrRefuses_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QSize>("box");
        QTest::addColumn<QSize>("read");
        QTest::newRow("no box keeps the size") << encoded({64, 48}, "PNG") << QSize() << QSize(64, 48);
        QTest::newRow("fitted with its aspect") << encoded({64, 48}, "PNG") << QSize(32, 32) << QSize(32, 24);
        QTest::newRow("never enlarged") << encoded({64, 48}, "PNG") << QSize(100, 100) << QSize(64, 48);
        QTest::newRow("JPEG decoded small") << encoded({2000, 1000}, "JPG") << QSize(500, 500) << QSize(500, 250);
        QTest::newRow("bomb refused") << pictureBomb(kBomb) << QSize() << kRefused;
        QTest::newRow("bomb refused in a box, as PNG decodes whole")
            << pictureBomb(kBomb) << QSize(256, 256) << kRefused;
        QTest::newRow("just too large to decode whole") << pictureBomb({10240, 10241}) << QSize() << kRefused;
        QTest::newRow("largest decoded whole") << pictureBomb({10240, 10240}) << QSize(64, 64) << QSize(64, 64);
        QTest::newRow("not a picture") << QByteArray("GIF89a but no more") << QSize() << kRefused;
    }

    void readsFittedOrRefuses()
    {
        QFETCH(QByteArray, file);
        QFETCH(QSize, box);
        QTemporaryDir folder;
        const QString path = folder.filePath("picture.jpg"); // the content decides, as with a misnamed file
        putFile(path, file);
        QBuffer device(&file);
        QVERIFY(device.open(QIODevice::ReadOnly));

        const PeakMemory peak;
        QTEST(readBoundedPicture(path, box).size(), "read");
        QTEST(readBoundedPicture(&device, box).size(), "read");
        QVERIFY2(peak.megabytes() < 1024, qPrintable(QString::number(peak.megabytes())));
    }

    // A received collection may hold anything at a picture's name: what would block is refused at once.
    void refusesWhatIsNoFileAndFollowsALink()
    {
        QTemporaryDir folder;
        const QString picture = folder.filePath("img00000001.jpg");
        putFile(picture, encoded({64, 48}, "JPG"));
        const QString fifo = folder.filePath("img00000002.jpg");
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        const QString subfolder = folder.filePath("img00000003.jpg");
        QVERIFY(QDir().mkdir(subfolder));
        const QString link = folder.filePath("img00000004.jpg");
        QVERIFY(QFile::link(picture, link));

        const HangGuard guard("reading pictures that are no files", std::chrono::seconds(10));
        for (const QString& refused : {fifo, subfolder}) {
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("no regular file"));
            QVERIFY(readBoundedPicture(refused).isNull());
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("no regular file"));
            QVERIFY(pictureSizeOf(refused).isEmpty());
        }
        QCOMPARE(readBoundedPicture(link).size(), QSize(64, 48));
        QCOMPARE(pictureSizeOf(link), QSize(64, 48));
    }
};

KZ_TEST_MAIN(PictureReadingTest)
#include "PictureReadingTest.moc"

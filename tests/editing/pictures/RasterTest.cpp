#include "editing/pictures/Raster.h"

#include "support/TestMain.h"

#include <QTest>

namespace {

sRasterBuffer rasterOf(int width, const QVector<QRgb>& pixels)
{
    QImage image(width, pixels.size() / width, QImage::Format_ARGB32);
    for (int i = 0; i < pixels.size(); ++i)
        image.setPixel(i % width, i / width, pixels[i]);
    sRasterBuffer raster;
    return raster.fromImage(image) ? raster : sRasterBuffer();
}

} // namespace

class RasterTest : public QObject
{
    Q_OBJECT

private slots:
    void transparencyIsDropped() { QCOMPARE(rasterOf(1, {0x40102030}).pixels.pixel(0, 0), 0xFF102030); }

    void rgbScalesEachChannel()
    {
        sRasterBuffer raster = rasterOf(1, {qRgb(200, 101, 50)});
        QVERIFY(adjustRgb(0, 50, 200, raster, raster));
        QCOMPARE(raster.pixels.pixel(0, 0), qRgb(255, 50, 0));
    }

    void contrastSpreadsAroundMidGrey()
    {
        const sRasterBuffer source = rasterOf(1, {qRgb(10, 100, 250)});
        sRasterBuffer target;
        QVERIFY(adjustBrightnessContrast(10, 300, source, target));
        QCOMPARE(target.pixels.pixel(0, 0), qRgb(0, 102, 255));
        QVERIFY(adjustBrightnessContrast(0, kNeutralContrast, source, target));
        QCOMPARE(target.pixels, source.pixels);
    }

    void hsv_data()
    {
        QTest::addColumn<QRgb>("pixel");
        QTest::addColumn<int>("hue");
        QTest::addColumn<int>("saturation");
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("colorize");
        QTest::addColumn<QRgb>("expected");

        QTest::newRow("a full circle wraps") << qRgb(0, 255, 255) << 180 << 100 << 100 << false << qRgb(255, 0, 0);
        QTest::newRow("a negative turn wraps") << qRgb(255, 0, 0) << -120 << 100 << 100 << false << qRgb(0, 0, 255);
        QTest::newRow("grey is the largest channel") << qRgb(9, 200, 90) << 0 << 0 << 100 << false << 0xFFC8C8C8;
        QTest::newRow("colorize leaves grey") << qRgb(90, 90, 90) << 9 << 90 << 100 << true << qRgb(90, 90, 90);
        QTest::newRow("sepia") << qRgb(0, 0, 200) << 9 << 90 << 100 << true << qRgb(200, 47, 20);
        QTest::newRow("channels clip one by one") << qRgb(200, 100, 100) << 0 << 100 << 200 << false << 0xFFFFC8C8;
    }

    void hsv()
    {
        QFETCH(QRgb, pixel);
        QFETCH(int, hue);
        QFETCH(int, saturation);
        QFETCH(int, value);
        QFETCH(bool, colorize);
        sRasterBuffer target;
        QVERIFY(adjustHsv(hue, saturation, value, colorize, rasterOf(1, {pixel}), target));
        QTEST(target.pixels.pixel(0, 0), "expected");
    }

    void neutralHsvShiftsByOneAtMost()
    {
        QVector<QRgb> colors;
        for (QRgb color = 0; color <= 0xFFFFFF; color += 251)
            colors.append(color);
        sRasterBuffer target;
        QVERIFY(adjustHsv(0, 100, 100, false, rasterOf(colors.size(), colors), target));
        for (int i = 0; i < colors.size(); ++i) {
            for (const auto channel : std::initializer_list<int (*)(QRgb)>{qRed, qGreen, qBlue})
                QVERIFY(qAbs(channel(target.pixels.pixel(i, 0)) - channel(colors[i])) <= 1);
        }
    }

    void mirrorsAndTurns()
    {
        const sRasterBuffer source = rasterOf(3, {1, 2, 3, 4, 5, 6});
        sRasterBuffer target;
        QVERIFY(flipHorizontal(source, target));
        QCOMPARE(target.pixels, rasterOf(3, {3, 2, 1, 6, 5, 4}).pixels);
        QVERIFY(flipVertical(source, target));
        QCOMPARE(target.pixels, rasterOf(3, {4, 5, 6, 1, 2, 3}).pixels);
        QVERIFY(rotate90(source, target, true));
        QCOMPARE(target.pixels, rasterOf(2, {4, 1, 5, 2, 6, 3}).pixels);
        QVERIFY(rotate90(target, target, false));
        QCOMPARE(target.pixels, source.pixels);
    }

    void cutOutBeyondTheSourceStaysWhite()
    {
        constexpr QRgb white = 0xFFFFFF;
        sRasterBuffer target;
        QVERIFY(target.allocate(3, 2));
        copyRect(1, 1, target, rasterOf(3, {1, 2, 3, 4, 5, 6}));
        QCOMPARE(target.pixels, rasterOf(3, {5, 6, white, white, white, white}).pixels);
    }
};

KZ_TEST_MAIN(RasterTest)
#include "RasterTest.moc"

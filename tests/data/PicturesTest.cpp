#include "support/TestMain.h"

#include <QImage>

namespace {

struct Family {
    const char* names;
    QSize size; // Invalid where the picture is scaled for display.
};

const Family kFamilies[] = {
    {"noimage repimage lmitembig grp1 grp2 grp3 grp4 camon thumb darrow darrowh2 rep-adv rep-wiz-list rep-wiz-card "
     "rep-pdf rep-html text-bold text-italic text-under bzoomn bzoomi bzoomo bprops bdelete bgrid bsnap bbound "
     "bbringfront bbringback bnew bedit",
     {}},
    {"logo", {380, 102}},
    {"logo1 logo1h", {88, 44}},
    {"menuicons/open-s menuicons/open-s-h menuicons/save-s menuicons/save-s-h", {28, 28}},
    {"expand collapse datafield-i datafieldtitle-i", {16, 16}},
    {"scale-s rotate-s move-s", {15, 15}},
    {"scale-i scale-res-i", {20, 20}},
    {"edit-add12 remove12 nav-left12 delete-all12", {12, 12}},
    {"iad1 iad2 iad3 iad4 iad5", {24, 24}},
    {"statcomp32 pchart32 lchart32 cchart32 sum32 average32 formula32 script32", {32, 32}},
    {"new-web new-gen new-db", {64, 64}},
    {"lmitem", {150, 22}},
    {"ilitem", {70, 60}},
    {"ilcont", {100, 40}},
    {"repage-left repage-right repage-top repage-bot repage-lt repage-rt repage-lb repage-rb", {10, 10}},
};

const std::pair<const char*, int> kIconSets[] = {
    {"watch", 8}, {"wine", 5},   {"car", 5},    {"moto", 3},  {"insects", 5}, {"bot", 4},    {"caps", 2},
    {"cam", 6},   {"antiq", 7},  {"cactus", 4}, {"plant", 6}, {"herb", 1},    {"keys", 2},   {"canister", 1},
    {"book", 16}, {"comics", 3}, {"duck", 3},   {"gnome", 2}, {"rock", 4},    {"model", 10}, {"money", 2},
    {"coin", 4},  {"stamp", 7},  {"movie", 3},  {"music", 5}, {"record", 5},  {"marble", 2}, {"medal", 3},
    {"shell", 6}, {"sign", 2},   {"globe", 3},  {"gun", 4},   {"weapon", 4},  {"barbie", 2}, {"bear", 3},
    {"toy", 3},   {"pnt", 3},    {"clt", 11},   {"spi", 5},   {"spc", 4},     {"soft", 6},   {"games", 11},
};

QDir dataFolder(const QString& name)
{
    return QCoreApplication::applicationDirPath() + "/kzdata/" + name;
}

QImage picture(const QString& file)
{
    return QImage(dataFolder("images").filePath(file));
}

QStringList collectionIconFiles()
{
    QStringList files = {"ctdef.png"};
    for (const auto& [word, count] : kIconSets) {
        for (int number = 1; number <= count; ++number)
            files << QString::asprintf("ct%s%02d.png", word, number);
    }
    return files;
}

QImage filledLike(const QImage& image, QPoint sample)
{
    QImage plain(image.size(), QImage::Format_ARGB32);
    plain.fill(image.pixel(sample));
    return plain;
}

bool isBlank(const QImage& image)
{
    return image.isNull() || image.convertToFormat(QImage::Format_ARGB32) == filledLike(image, {0, 0});
}

// Whether at least a twentieth of the pixels differ by more than a shade.
bool differVisibly(const QImage& a, const QImage& b)
{
    constexpr int kShade = 48;
    int differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            if (qAbs(qRed(p) - qRed(q)) + qAbs(qGreen(p) - qGreen(q)) + qAbs(qBlue(p) - qBlue(q)) > kShade)
                ++differing;
            if (differing * 20 >= a.width() * a.height())
                return true;
        }
    }
    return false;
}

} // namespace

class PicturesTest : public QObject
{
    Q_OBJECT

private slots:
    void everyPictureIsDrawn_data()
    {
        QTest::addColumn<QSize>("size");
        for (const Family& family : kFamilies) {
            for (const QString& name : QString(family.names).split(' '))
                QTest::newRow(qPrintable(name + ".png")) << family.size;
        }
        QTest::newRow("kzicon-p.ico") << QSize();
        QTest::newRow("font-awesome_4-7-0_chevron-down_400_0_4fadd8_none.png") << QSize();
        QTest::newRow("font-awesome_4-7-0_chevron-down_400_0_4fadd8_none - Copy.png") << QSize();
    }

    void everyPictureIsDrawn()
    {
        QFETCH(QSize, size);
        const QImage image = picture(QTest::currentDataTag());
        QVERIFY(!isBlank(image));
        if (size.isValid())
            QCOMPARE(image.size(), size);
    }

    void collectionIconsShowDifferentMotifs()
    {
        const QStringList files = collectionIconFiles();
        QCOMPARE(files.size(), 196);
        QList<QImage> motifs;
        for (const QString& file : files) {
            const QImage icon = picture(file);
            QVERIFY2(icon.size() == QSize(96, 96), qPrintable(file));
            // Without its rounded corners a tile that lacks its motif is one colour.
            const QImage motif = icon.copy(8, 8, 80, 80);
            QVERIFY2(differVisibly(motif, filledLike(motif, {0, 40})), qPrintable(file + " is an empty tile"));
            for (int i = 0; i < motifs.size(); ++i)
                QVERIFY2(differVisibly(motif, motifs[i]), qPrintable(file + " looks like " + files[i]));
            motifs << motif;
        }
    }

    // The page editor stretches the outermost pixels over the desk, where any other colour would show as a stripe.
    void deskRimIsOneOpaqueColour()
    {
        const QRgb desk = picture("repage-lt.png").pixel(0, 0);
        QCOMPARE(qAlpha(desk), 255);
        const QRect left(0, 0, 1, 10), right(9, 0, 1, 10), top(0, 0, 10, 1), bottom(0, 9, 10, 1);
        const std::pair<QString, QRect> rims[] = {
            {"left", left}, {"right", right}, {"top", top}, {"bot", bottom}, {"lt", left},  {"lt", top},
            {"rt", right},  {"rt", top},      {"lb", left}, {"lb", bottom},  {"rb", right}, {"rb", bottom},
        };
        for (const auto& [name, rect] : rims) {
            const QImage rim = picture("repage-" + name + ".png").copy(rect);
            QVERIFY2(isBlank(rim) && rim.pixel(0, 0) == desk, qPrintable(name));
        }
    }

    void cardBackgroundsHaveTheShapeOfACard()
    {
        const QFileInfoList files = dataFolder("cards").entryInfoList({"*.png"});
        QVERIFY(files.size() >= 3);
        for (const QFileInfo& file : files) {
            const QImage image(file.filePath());
            QVERIFY2(!isBlank(image) && image.width() * 3 == image.height() * 4, qPrintable(file.fileName()));
        }
    }
};

KZ_TEST_MAIN(PicturesTest)
#include "PicturesTest.moc"

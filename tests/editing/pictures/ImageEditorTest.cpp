#include "editing/pictures/ImgAdj.h"

#include "support/TestMain.h"
#include "support/database/TestCollection.h"
#include "support/dialogs/BoxAnswers.h"
#include "support/settings/TestSettings.h"

#include <QCheckBox>
#include <QListWidget>
#include <QSlider>
#include <QTest>

namespace {

// A picture of this size is shown unscaled, with its corner at kOrigin.
constexpr QSize kAreaSize(778, 408);
constexpr QPoint kOrigin(11, 31);

// Every pixel differs from its neighbours.
QImage pattern(QSize size = kAreaSize)
{
    QImage image(size, QImage::Format_ARGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb(x, y, x / 8));
    }
    return image;
}

struct Editor {
    explicit Editor(const QImage& image)
    {
        QVERIFY(panel->setImage(image));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }

    void open(CImgAdj::Mode mode) { window.findChild<QListWidget*>()->setCurrentRow(int(mode)); }
    QSlider* slider(const char* name) { return window.findChild<QSlider*>(name); }

    void movePointer(QPoint point)
    {
        QMouseEvent event(QEvent::MouseMove, kOrigin + point, Qt::NoButton, Qt::NoButton, {});
        QApplication::sendEvent(panel, &event);
    }
    void drag(const QVector<QPoint>& path)
    {
        movePointer(path.first());
        QTest::mousePress(panel, Qt::LeftButton, {}, kOrigin + path.first());
        for (const QPoint point : path)
            movePointer(point);
        QTest::mouseRelease(panel, Qt::LeftButton, {}, kOrigin + path.last());
    }

    QImage confirm()
    {
        clickButton(&window, "Ok");
        return panel->result == 0 ? panel->resultImage() : QImage();
    }

    TestSettings settings;
    CImgAdjWin window{nullptr, &settings};
    CImgAdj* const panel = window.mainWidget;
};

} // namespace

class ImageEditorTest : public QObject
{
    Q_OBJECT

private slots:
    void crop_data()
    {
        QTest::addColumn<QVector<QLine>>("drags");
        QTest::addColumn<QRect>("expected");
        const auto row = [](const char* name, const QVector<QLine>& drags, QRect expected) {
            QTest::newRow(name) << drags << expected;
        };
        const QLine box(100, 50, 200, 90);
        const QRect whole({}, kAreaSize);

        row("without the far edges", {box}, {100, 50, 100, 40});
        row("drawn backwards", {{box.p2(), box.p1()}}, {100, 50, 100, 40});
        row("too low", {{100, 50, 200, 66}}, whole);
        row("pressed beside the picture", {{-5, 50, 200, 90}}, whole);
        row("dragged beyond the picture", {{700, 300, 900, 500}}, {700, 300, 78, 108});
        row("an edge dragged", {box, {150, 89, 160, 120}}, {100, 50, 100, 70});
        row("a corner moves one edge", {box, {200, 90, 250, 150}}, {100, 50, 150, 40});
        row("moved against the border", {box, {150, 70, 10, 80}}, {0, 60, 100, 40});
    }

    void crop()
    {
        QFETCH(QVector<QLine>, drags);
        QFETCH(QRect, expected);
        Editor editor(pattern());
        for (const QLine& line : drags)
            editor.drag({line.p1(), line.p2()});
        clickButton(&editor.window, "Crop");
        QCOMPARE(editor.confirm(), pattern().copy(expected));
    }

    void slowDragMovesTheBoxOverAnEnlargedPicture()
    {
        const QImage half = pattern(kAreaSize / 2);
        Editor editor(half);
        editor.drag({{100, 100}, {200, 200}});
        editor.drag({{150, 150}, {151, 150}, {152, 150}, {153, 150}, {154, 150}});
        clickButton(&editor.window, "Crop");
        QCOMPARE(editor.confirm(), half.copy(52, 50, 50, 50));
    }

    void thinPictureKeepsAPreviewAndTurns()
    {
        Editor editor(pattern({4096, 4}));
        editor.open(CImgAdj::Mode::Rotate);
        clickButton(&editor.window, "Rotate CW");
        QCOMPARE(editor.confirm().size(), QSize(4, 4096));
    }

    void pagesAccumulateAndSlidersDoNot()
    {
        Editor editor(TestCollection::plainImage(QColor(200, 100, 50)));
        editor.open(CImgAdj::Mode::Rgb);
        QTest::keyClick(editor.slider("Red"), Qt::Key_Home);
        QTest::keyClick(editor.slider("Green"), Qt::Key_PageUp);
        QTest::keyClick(editor.slider("Green"), Qt::Key_PageUp);
        editor.open(CImgAdj::Mode::Brightness);
        QCOMPARE(editor.slider("Red")->value(), 0);
        QTest::keyClick(editor.slider("Brightness"), Qt::Key_PageUp);
        QCOMPARE(editor.confirm().pixel(0, 0), qRgb(10, 130, 60));
    }

    void returningToHsvDoesNotRecolour()
    {
        Editor editor(TestCollection::plainImage(QColor(0, 0, 200)));
        editor.open(CImgAdj::Mode::Hsv);
        editor.panel->OnHSVSepia();
        QVERIFY(editor.window.findChild<QCheckBox*>()->isChecked());
        QVERIFY(!editor.slider("Hue")->isEnabled());
        editor.open(CImgAdj::Mode::Brightness);
        editor.slider("Brightness")->setValue(10);
        editor.open(CImgAdj::Mode::Hsv);
        QCOMPARE(editor.confirm().pixel(0, 0), qRgb(210, 57, 30));
    }

    void sliderStepLeavesTheFullPictureAlone()
    {
        Editor editor(pattern());
        editor.open(CImgAdj::Mode::Hsv);
        const qint64 untouched = editor.panel->resultImage().cacheKey();
        const QImage before = editor.window.grab({kOrigin, kAreaSize}).toImage();
        QTest::keyClick(editor.slider("Hue"), Qt::Key_PageUp);
        QVERIFY(editor.window.grab({kOrigin, kAreaSize}).toImage() != before);
        QCOMPARE(editor.panel->resultImage().cacheKey(), untouched);
    }
};

KZ_TEST_MAIN(ImageEditorTest)
#include "ImageEditorTest.moc"

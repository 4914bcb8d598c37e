#include "editing/pictures/CamWidget.h"

#include "support/TestMain.h"
#include "support/database/TestCollection.h"
#include "support/settings/TestSettings.h"

#include <QComboBox>
#include <QFile>
#include <QTest>
#include <QToolButton>

namespace {

// What the test's camera delivers, and what happened to it.
struct Device {
    QImage frame = TestCollection::plainImage(Qt::blue, {640, 480});
    bool connected = true;
    int grabs = 0;
    int number = -1;
    std::weak_ptr<Camera> handle;
};

class FedCamera : public Camera
{
public:
    explicit FedCamera(Device& device) : m_device(device) {}

    bool grab() override
    {
        ++m_device.grabs;
        return m_device.connected;
    }
    QImage retrieve() override { return m_device.frame; }

private:
    Device& m_device;
};

// Like a real device, it cannot be opened twice.
CCamWidget::CameraOpener openerOf(Device& device)
{
    return [&device](int number) -> std::shared_ptr<Camera> {
        if (!device.handle.expired())
            return nullptr;
        auto camera = std::make_shared<FedCamera>(device);
        device.handle = camera;
        device.number = number;
        return camera;
    };
}

struct Panel {
    Panel(CAppSettings* settings, CCamWidget::CameraOpener opener) : widget(settings, nullptr, std::move(opener))
    {
        QObject::connect(&widget, &CCamWidget::imageCaptured, &widget, [this](QImage* image) {
            captured << *image;
            delete image;
        });
        widget.show();
    }

    void press(const QString& toolTip)
    {
        for (QToolButton* button : widget.findChildren<QToolButton*>()) {
            if (button->toolTip() == toolTip)
                return QTest::mouseClick(button, Qt::LeftButton);
        }
        QFAIL("no such button");
    }
    QColor previewColor() { return widget.grab().toImage().pixelColor(100, 100); }

    CCamWidget widget;
    QList<QImage> captured;
};

} // namespace

class CameraTest : public QObject
{
    Q_OBJECT

private slots:
    void capturesTheLastGoodFrameAtFullSize()
    {
        Device device;
        TestSettings settings;
        Panel panel(&settings, openerOf(device));
        QCOMPARE(device.number, -1);
        panel.press("On");
        panel.widget.findChild<QComboBox*>()->setCurrentText("3");
        panel.press("On");
        QCOMPARE(device.number, 3);
        QTRY_COMPARE(panel.previewColor(), QColor(Qt::blue));

        const QImage good = std::exchange(device.frame, {});
        device.grabs = 0;
        QTRY_VERIFY(device.grabs > 0);
        panel.press("Capture");
        panel.press("Off");
        panel.press("Capture");
        QCOMPARE(panel.captured, QList<QImage>{good});
        QVERIFY(device.handle.expired());
    }

    void nextPanelGoesOnUntilTheCameraFails()
    {
        Device device;
        TestSettings settings;
        Panel(&settings, openerOf(device)).press("On");
        Panel next(&settings, openerOf(device));
        QTRY_COMPARE(next.previewColor(), QColor(Qt::blue));

        device.connected = false;
        QTRY_VERIFY(device.handle.expired());
        QCOMPARE(next.previewColor(), QColor(Qt::white));
    }

    void openCvIsLoadedOnlyWhenSwitchedOn()
    {
        const auto isLoaded = [] {
            QFile maps("/proc/self/maps");
            return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libopencv_videoio");
        };
        constexpr int kAbsentCamera = 63;
        TestSettings settings;
        Panel panel(&settings, [](int) { return openCamera(kAbsentCamera); });
        QVERIFY(!isLoaded());
        panel.press("On");
        panel.press("Capture");
        QVERIFY(isLoaded());
        QVERIFY(panel.captured.isEmpty());
        QCOMPARE(panel.previewColor(), QColor(Qt::white));
    }
};

KZ_TEST_MAIN(CameraTest)
#include "CameraTest.moc"

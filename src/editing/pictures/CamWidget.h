#pragma once

#include "platform/Camera.h"

#include <QImage>
#include <QWidget>

#include <functional>
#include <memory>

class AweasomeComboBox;
class CAppSettings;
class QLabel;
class QTimer;

// The camera panel of the entry dialog: a live preview, the camera's number, and "On", "Off" and "Capture". Building
// it opens no camera. The settings hold the open one, so the next panel goes on with it.
class CCamWidget : public QWidget
{
    Q_OBJECT

public:
    // Null when the camera of that number cannot be opened.
    using CameraOpener = std::function<std::shared_ptr<Camera>(int number)>;

    CCamWidget(CAppSettings* settings, QWidget* parent, CameraOpener opener = openCamera);

signals:
    // The receiver takes the image over.
    void imageCaptured(QImage* img);

public slots:
    void OnStartCam();
    // Safe at any time.
    void OnStopCam();
    void OnCaptureCam();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void addRoundButton(int y, int glyph, QRgb color, const char* toolTip, void (CCamWidget::*slot)());
    void addChooser();
    void readFrame();
    void resetPreview();

    CAppSettings* const m_settings;
    const CameraOpener m_opener;
    QImage m_lastFrame;
    QTimer* const m_timer; // runs while the panel is shown
    QLabel* m_preview = nullptr;
    AweasomeComboBox* m_chooser = nullptr;
};

#include "editing/pictures/CamWidget.h"

#include "settings/AppSettings.h"
#include "settings/Translation.h"
#include "support/WaitCursor.h"
#include "widgets/IconButtons.h"
#include "widgets/Styling.h"
#include "widgets/aweasome/AweasomeComboBox.h"
#include "widgets/aweasome/AweasomePushButton.h"

#include <QLabel>
#include <QTimer>

namespace {

constexpr QRect kPreviewRect(3, 3, 320, 240);
constexpr int kFrameIntervalMs = 100;
constexpr int kCameraCount = 10;

constexpr int kButtonsX = 330;
constexpr int kButtonSide = 60;
constexpr double kGlyphScale = 0.8;
constexpr int kPowerGlyph = 0xF011;
constexpr int kCameraGlyph = 0xF030;

} // namespace

CCamWidget::CCamWidget(CAppSettings* settings, QWidget* parent, CameraOpener opener)
    : QWidget(parent), m_settings(settings), m_opener(std::move(opener)), m_timer(new QTimer(this))
{
    setAttribute(Qt::WA_StyledBackground);
    settings->appstyle->applyWidgetStyle(this, StyleKind::Container);

    auto* frame = new QWidget(this);
    frame->setGeometry(kPreviewRect.adjusted(-3, -3, 3, 3));
    settings->appstyle->applyWidgetStyle(frame, StyleKind::Frame);
    m_preview = new QLabel(this);
    m_preview->setGeometry(kPreviewRect);
    resetPreview();

    addRoundButton(0, kPowerGlyph, 0x1D9E74, "On", &CCamWidget::OnStartCam);
    addRoundButton(55, kPowerGlyph, 0xD61B19, "Off", &CCamWidget::OnStopCam);
    addRoundButton(110, kCameraGlyph, 0xB6B6B6, "Capture", &CCamWidget::OnCaptureCam);
    addChooser();

    m_timer->setInterval(kFrameIntervalMs);
    connect(m_timer, &QTimer::timeout, this, &CCamWidget::readFrame);
}

void CCamWidget::addRoundButton(int y, int glyph, QRgb color, const char* toolTip, void (CCamWidget::*slot)())
{
    auto* button = new AweasomePushButton(this, glyph, QColor(color), kGlyphScale, false, true);
    button->setToolTip(translateText(toolTip));
    m_settings->appstyle->applyWidgetStyle(button, StyleKind::Button);
    const double scale = textScaleOf(this, m_settings);
    styleIconButtons({button}, scale);
    button->resize(kButtonSide, kButtonSide);
    button->setIconSize(QSize(kButtonSide, kButtonSide) * 2 * scale);
    button->setCircleScale(1.0);
    button->move(kButtonsX, y);
    connect(button, &AweasomePushButton::clicked, this, slot);
}

void CCamWidget::addChooser()
{
    auto* label = new QLabel(translateText("Camera:"), this);
    label->setGeometry(0, 260, 80, 25);
    m_settings->appstyle->applyWidgetStyle(label, StyleKind::Label);
    appendStyleSheet(label, "QLabel { color: black; }");

    m_chooser = new AweasomeComboBox(false, QStringLiteral("CCamWidget"), m_settings, this);
    m_chooser->setGeometry(QRect(85, 260, 60, 25));
    for (int number = 0; number < kCameraCount; ++number)
        m_chooser->addItem(QString::number(number));
    m_settings->appstyle->applyWidgetStyle(m_chooser, StyleKind::ComboBox);
    m_chooser->refreshStyle();
}

void CCamWidget::OnStartCam()
{
    const WaitCursor busy;
    OnStopCam(); // a device cannot be opened twice
    m_settings->cameraCapture = m_opener(m_chooser->currentIndex());
}

void CCamWidget::OnStopCam()
{
    m_settings->cameraCapture.reset();
    resetPreview();
}

void CCamWidget::OnCaptureCam()
{
    if (m_settings->cameraCapture && !m_lastFrame.isNull())
        emit imageCaptured(new QImage(m_lastFrame));
}

void CCamWidget::showEvent(QShowEvent*)
{
    m_timer->start();
}

void CCamWidget::hideEvent(QHideEvent*)
{
    m_timer->stop();
}

void CCamWidget::readFrame()
{
    Camera* const camera = m_settings->cameraCapture.get();
    if (!camera)
        return;
    if (!camera->grab())
        return OnStopCam();

    const QImage frame = camera->retrieve();
    if (frame.isNull())
        return;
    m_lastFrame = frame;
    m_preview->setPixmap(
        QPixmap::fromImage(frame.scaled(kPreviewRect.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
}

void CCamWidget::resetPreview()
{
    m_lastFrame = {};
    QPixmap white(kPreviewRect.size());
    white.fill(Qt::white);
    m_preview->setPixmap(white);
}

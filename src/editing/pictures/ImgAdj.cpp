#include "editing/pictures/ImgAdj.h"

#include "dialogs/MessageBoxes.h"
#include "settings/Geometry.h"
#include "settings/Translation.h"
#include "support/WaitCursor.h"
#include "widgets/aweasome/AweasomeCheckBox.h"

#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QSlider>
#include <QStackedWidget>

namespace {

constexpr QSize kWindowSize(800, 640);
constexpr QMargins kImageAreaMargins(10, 30, 10, 200);
constexpr QColor kImageAreaColor(230, 230, 230);
constexpr QColor kFrameColor(50, 50, 50);
constexpr QColor kSelectionColor(30, 250, 100);

constexpr int kPreviewSide = 800;
constexpr int kMinimumCropSide = 17;

constexpr int kNeutralFactor = 100;
constexpr int kMaximumHueTurn = 180;
constexpr int kGreySaturation = -100;
constexpr int kSepiaHue = 5;
constexpr int kSepiaSaturation = -10;

} // namespace

CImgAdj::CImgAdj(CAppSettings* settings, QWidget* window) : DialogPanel(settings, window)
{
    setUpWindow(translateText("Edit Image"), kWindowSize);
    setMouseTracking(true);
    buildControls();
}

bool CImgAdj::setImage(const QImage& image)
{
    sRasterBuffer picture;
    if (!image.isNull() && picture.fromImage(image) && setPicture(picture))
        return true;
    showError(image.isNull() ? Failure::NoPixels : Failure::Loading);
    OnCancel();
    return false;
}

bool CImgAdj::setPicture(const sRasterBuffer& picture)
{
    if (!rebuildPreview(picture))
        return false;
    base = picture;
    m_selection.clear();
    refresh();
    return true;
}

bool CImgAdj::rebuildPreview(const sRasterBuffer& picture)
{
    const double fit = std::min(calcFitScale(picture.width(), picture.height(), kPreviewSide, kPreviewSide), 1.0);
    const QSize size = QSize(int(picture.width() * fit), int(picture.height() * fit)).expandedTo({1, 1});
    const QImage fitted = picture.toImage().scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (fitted.isNull() || !previewBase.fromImage(fitted))
        return false;
    preview.copyFrom(previewBase);
    return true;
}

void CImgAdj::changePage(QListWidgetItem* current)
{
    if (!current)
        return;
    if (!commitAdjustment()) {
        m_pending = nullptr;
        preview.copyFrom(previewBase);
    }
    resetSliders();

    mode = Mode(current->listWidget()->row(current));
    m_pages->setCurrentWidget(page(mode));
    if (mode == Mode::Crop)
        m_selection.clear();
    unsetCursor();
    refresh();
}

void CImgAdj::OnOk()
{
    if (!commitAdjustment())
        return;
    result = 0;
    closeWindow();
}

void CImgAdj::OnCancel()
{
    result = -1;
    closeWindow();
}

void CImgAdj::showError(Failure failure)
{
    const QString title = translateText("Error");
    showInfoMessage(title, title + ' ' + QString::number(int(failure)) + ": " + translateText("Not enough memory"),
                    settings, this);
}

// Cropping, mirroring and turning

void CImgAdj::OnBut61()
{
    const QRect box = m_selection.rect();
    sRasterBuffer cropped;
    if (!m_selection.exists() || box.width() < kMinimumCropSide || box.height() < kMinimumCropSide ||
        !cropped.allocate(box.width(), box.height()))
        return;
    copyRect(box.x(), box.y(), cropped, base);
    if (setPicture(cropped))
        unsetCursor();
}

void CImgAdj::OnBut51()
{
    transform(flipHorizontal, Failure::FlipHorizontal);
}

void CImgAdj::OnBut52()
{
    transform(flipVertical, Failure::FlipVertical);
}

void CImgAdj::OnBut54()
{
    transform([](const auto& source, auto& target) { return rotate90(source, target, true); },
              Failure::RotateClockwise);
}

void CImgAdj::OnBut55()
{
    transform([](const auto& source, auto& target) { return rotate90(source, target, false); },
              Failure::RotateCounterClockwise);
}

void CImgAdj::transform(const Operation& operation, Failure failure)
{
    if (!operation(base, base) || !operation(previewBase, previewBase)) {
        showError(failure);
        OnCancel();
        return;
    }
    preview.copyFrom(previewBase);
    refresh();
}

// Colours

CImgAdj::Operation CImgAdj::currentAdjustment() const
{
    using namespace std::placeholders;
    const auto value = [this](Slider slider) { return m_sliders[slider]->value(); };
    const auto factor = [&](Slider slider) { return value(slider) + kNeutralFactor; };

    switch (mode) {
    case Mode::Rgb:
        return std::bind(adjustRgb, factor(Blue), factor(Green), factor(Red), _1, _2);
    case Mode::Hsv:
        return std::bind(adjustHsv, value(Hue) * kMaximumHueTurn / m_sliders[Hue]->maximum(), factor(Saturation),
                         factor(Lightness), m_colorize->isChecked(), _1, _2);
    case Mode::Brightness:
        return std::bind(adjustBrightnessContrast, value(Brightness), value(Contrast) + kNeutralContrast, _1, _2);
    case Mode::Crop:
    case Mode::Rotate:
        break;
    }
    return nullptr;
}

void CImgAdj::applyAdjustment()
{
    const Operation adjustment = currentAdjustment();
    if (!adjustment)
        return;
    if (adjustment(previewBase, preview))
        m_pending = adjustment;
    else
        showError(Failure::Adjustment);
    update();
}

bool CImgAdj::commitAdjustment()
{
    if (!m_pending)
        return true;
    if (!withWaitCursor([this] { return m_pending(base, base); })) {
        showError(Failure::Adjustment);
        return false;
    }
    m_pending = nullptr;
    previewBase.copyFrom(preview);
    return true;
}

void CImgAdj::OnSliderValChanged()
{
    applyAdjustment();
}

void CImgAdj::setSlider(Slider slider, int value)
{
    const QSignalBlocker quiet(m_sliders[slider]);
    m_sliders[slider]->setValue(value);
}

void CImgAdj::resetSliders()
{
    for (int slider = 0; slider < SliderCount; ++slider)
        setSlider(Slider(slider), 0);
}

void CImgAdj::OnHSVFree()
{
    m_sliders[Hue]->setEnabled(true);
    m_sliders[Saturation]->setEnabled(true);
    m_colorize->setEnabled(true);
    applyAdjustment();
}

void CImgAdj::OnHSVGrey()
{
    m_sliders[Hue]->setEnabled(false);
    m_sliders[Saturation]->setEnabled(false);
    m_colorize->setEnabled(false);
    m_colorize->setChecked(false);
    setSlider(Saturation, kGreySaturation);
    applyAdjustment();
}

void CImgAdj::OnHSVSepia()
{
    m_sliders[Hue]->setEnabled(false);
    m_sliders[Saturation]->setEnabled(true);
    m_colorize->setEnabled(false);
    m_colorize->setChecked(true);
    setSlider(Hue, kSepiaHue);
    setSlider(Saturation, kSepiaSaturation);
    applyAdjustment();
}

// The picture on the screen

QRect CImgAdj::imageArea() const
{
    return rect() - kImageAreaMargins;
}

PicturePlacement CImgAdj::placement() const
{
    return {base.size(), imageArea().adjusted(1, 1, -1, -1)};
}

void CImgAdj::refresh()
{
    const QSize size = m_selection.exists() ? m_selection.rect().size() : base.size();
    m_sizeLabel->setText(translateText("Size") + QStringLiteral(": %1x%2").arg(size.width()).arg(size.height()));
    update();
}

void CImgAdj::paintEvent(QPaintEvent* event)
{
    DialogPanel::paintEvent(event);

    QPainter painter(this);
    const QRect area = imageArea();
    const PicturePlacement shown = placement();
    painter.fillRect(area, kImageAreaColor);
    painter.setPen(kFrameColor);
    painter.drawRect(area);

    // A box that was drawn before the picture was turned may reach beyond the area.
    painter.setClipRect(area.adjusted(1, 1, 0, 0));
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(shown.shownRect(), preview.toImage());
    if (m_selection.exists()) {
        painter.setPen(kSelectionColor);
        painter.drawRect(m_selection.shownRect(shown));
    }
}

// Unlike other panels this one does not drag its window: a crop that starts beside the picture would move it.
void CImgAdj::mousePressEvent(QMouseEvent* event)
{
    if (mode != Mode::Crop)
        return;
    m_selection.press(event->pos(), placement());
    refresh();
}

void CImgAdj::mouseMoveEvent(QMouseEvent* event)
{
    if (mode != Mode::Crop)
        return;
    if (m_selection.move(event->pos(), placement()))
        refresh();
    setCursor(m_selection.cursor());
}

void CImgAdj::mouseReleaseEvent(QMouseEvent*)
{
    m_selection.release();
}

#pragma once

#include "dialogs/DialogWindow.h"
#include "editing/pictures/CropSelection.h"
#include "editing/pictures/Raster.h"

#include <array>
#include <functional>

class AweasomeCheckBox;
class AweasomeListWidget;
class QLabel;
class QListWidgetItem;
class QSlider;
class QStackedWidget;

// The image editor: crops, mirrors, turns and colour-corrects one picture. The sliders work on a small preview; the
// picture itself follows once, when the page is left or the user confirms.
class CImgAdj : public DialogPanel
{
    Q_OBJECT

public:
    // In the order of the page list.
    enum class Mode { Crop, Rotate, Brightness, Rgb, Hsv };

    CImgAdj(CAppSettings* settings, QWidget* window);

    // False, after a message, when there is nothing to edit.
    [[nodiscard]] bool setImage(const QImage& image);
    // The edited picture, once the user has confirmed.
    [[nodiscard]] QImage resultImage() const { return base.toImage(); }

    // 0 after Ok.
    int result = -1;

public slots:
    void changePage(QListWidgetItem* current);
    void OnSliderValChanged();
    void OnBut51(); // mirrors left and right
    void OnBut52(); // mirrors top and bottom
    void OnBut54(); // turns clockwise
    void OnBut55(); // turns counter-clockwise
    void OnBut61(); // crops
    void OnHSVFree();
    void OnHSVGrey();
    void OnHSVSepia();
    void OnOk();
    void OnCancel();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    enum Slider { Red, Green, Blue, Hue, Saturation, Lightness, Brightness, Contrast, SliderCount };
    // The codes that error messages show.
    enum class Failure {
        FlipHorizontal = 6,
        FlipVertical = 8,
        RotateClockwise = 12,
        RotateCounterClockwise = 14,
        Loading = 23,
        NoPixels = 24,
        Adjustment = 100,
    };
    using Operation = std::function<bool(const sRasterBuffer& source, sRasterBuffer& target)>;

    // ImgAdjControls.cpp
    void buildControls();
    void addPageList();
    void addSliders();
    void addScaleLabels(QSlider* slider);
    void addPageButtons();
    void addHsvOptions();
    void addSizeLabel();
    [[nodiscard]] QWidget* page(Mode pageMode) const;

    [[nodiscard]] QRect imageArea() const;
    [[nodiscard]] PicturePlacement placement() const;
    [[nodiscard]] bool setPicture(const sRasterBuffer& picture);
    [[nodiscard]] bool rebuildPreview(const sRasterBuffer& picture);
    void transform(const Operation& operation, Failure failure);
    [[nodiscard]] Operation currentAdjustment() const;
    void applyAdjustment();
    bool commitAdjustment();
    void setSlider(Slider slider, int value);
    void resetSliders();
    void refresh();
    void showError(Failure failure);

    sRasterBuffer base;
    sRasterBuffer previewBase; // `base`, fitted into the preview size
    sRasterBuffer preview;     // `previewBase` after the pending adjustment
    Operation m_pending;       // what the preview shows and `base` still lacks
    Mode mode = Mode::Crop;
    CropSelection m_selection;

    QStackedWidget* m_pages = nullptr;
    std::array<QSlider*, SliderCount> m_sliders{};
    AweasomeCheckBox* m_colorize = nullptr;
    QLabel* m_sizeLabel = nullptr;
};

class CImgAdjWin : public DialogWindow
{
    Q_OBJECT

public:
    CImgAdjWin(QWidget* parent, CAppSettings* settings) : DialogWindow(parent), mainWidget(new CImgAdj(settings, this))
    {
    }

    CImgAdj* const mainWidget;
};

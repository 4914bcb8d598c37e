#include "editing/pictures/ImgAdj.h"

#include "settings/AppSettings.h"
#include "settings/Translation.h"
#include "widgets/Styling.h"
#include "widgets/aweasome/AweasomeCheckBox.h"
#include "widgets/aweasome/AweasomeItemViews.h"

#include <QLabel>
#include <QRadioButton>
#include <QSlider>
#include <QStackedWidget>

namespace {

struct PageRow {
    const char* caption;
    const char* icon;
};
// In the order of CImgAdj::Mode.
constexpr PageRow kPages[] = {
    {"Crop image", "iad5.png"},
    {"Rotate and Flip", "iad2.png"},
    {"Brightness and Contrast", "iad1.png"},
    {"RGB", "iad3.png"},
    {"HSV", "iad4.png"},
};

constexpr char kPageListRules[] =
    "CImgAdj AweasomeListWidget[contentsWidget=true]:item { color: black; } "
    "CImgAdj AweasomeListWidget[contentsWidget=true]:item:selected { background: %1; color: black; } "
    "CImgAdj AweasomeListWidget[contentsWidget=true]:item:hover { background: %2}";
// Qt's style takes the colours of these from the background, and makes nothing of a transparent one.
constexpr char kNativeControls[] = "QSlider, QRadioButton { background: none; }";
// As a rule, because the style sheets around would override a font.
constexpr char kSmallText[] = "QLabel { font-family: Arial; font-size: 7pt; }";

constexpr int kSliderRange = 100;
constexpr int kSliderStep = 10;
constexpr QSize kSliderSize(230, 24);
constexpr int kMarksPerSide = kSliderRange / kSliderStep;
constexpr int kMarkCount = 2 * kMarksPerSide + 1;
constexpr int kMarkSide = 12;

QString markText(int mark)
{
    if (mark == 0)
        return QStringLiteral("-");
    return mark == kMarkCount - 1 ? QStringLiteral("+") : QString::number(qAbs(mark - kMarksPerSide));
}

} // namespace

void CImgAdj::buildControls()
{
    m_pages = new QStackedWidget(this);
    m_pages->setGeometry(305, height() - 185, width() - 320, 140);
    applyStyle(m_pages, StyleKind::Label);
    appendStyleSheet(m_pages, kNativeControls);
    for (size_t i = 0; i < std::size(kPages); ++i)
        m_pages->addWidget(new QWidget);

    addPageList();
    addSliders();
    addPageButtons();
    addHsvOptions();
    addSizeLabel();
    addButton(translateText("Ok"), StyleKind::OkButton, {320, height() - 30, 70, 22}, &CImgAdj::OnOk);
    addButton(translateText("Cancel"), StyleKind::CancelButton, {400, height() - 30, 70, 22}, &CImgAdj::OnCancel);

    // The crop cursors are for the picture alone.
    for (QWidget* control : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        control->setCursor(Qt::ArrowCursor);
}

QWidget* CImgAdj::page(Mode pageMode) const
{
    return m_pages->widget(int(pageMode));
}

void CImgAdj::addPageList()
{
    auto* list = new AweasomeListWidget(settings, QStringLiteral("CImgAdj"), this);
    list->setProperty("contentsWidget", true);
    list->setGeometry(10, height() - 190, 250, 150);
    list->setIconSize({24, 24});
    list->setMovement(QListView::Static);
    list->setSpacing(1);
    applyStyle(list, StyleKind::List);
    list->addStyleSheet(
        QString(kPageListRules).arg(rgbString(settings->appstyle->tintHexColor("bbbbbb")), lightSchemeRgb(settings)));

    for (const PageRow& row : kPages) {
        auto* item = new QListWidgetItem(QIcon(settings->imagesFolder + row.icon), translateText(row.caption), list);
        item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    }
    list->setCurrentRow(int(mode));
    connect(list, &QListWidget::currentItemChanged, this, &CImgAdj::changePage);
}

void CImgAdj::addSliders()
{
    struct Row {
        Slider slider;
        Mode mode;
        const char* caption;
        QPoint position;
        int captionX;
    };
    static constexpr Row kRows[] = {
        {Red, Mode::Rgb, "Red", {70, 12}, 10},
        {Green, Mode::Rgb, "Green", {70, 55}, 10},
        {Blue, Mode::Rgb, "Blue", {70, 98}, 10},
        {Hue, Mode::Hsv, "Hue", {82, 12}, 6},
        {Saturation, Mode::Hsv, "Saturation", {82, 55}, 6},
        {Lightness, Mode::Hsv, "Lightness", {82, 98}, 6},
        {Brightness, Mode::Brightness, "Brightness", {90, 12}, 10},
        {Contrast, Mode::Brightness, "Contrast", {90, 55}, 10},
    };

    for (const Row& row : kRows) {
        const QString caption = translateText(row.caption);
        auto* label = new QLabel(caption + ':', page(row.mode));
        label->move(row.captionX, row.position.y() + 5);
        applyStyle(label, StyleKind::Label);

        auto* slider = m_sliders[row.slider] = new QSlider(Qt::Horizontal, page(row.mode));
        slider->setObjectName(caption);
        slider->setGeometry({row.position, kSliderSize});
        slider->setRange(-kSliderRange, kSliderRange);
        slider->setPageStep(kSliderStep);
        slider->setTickInterval(kSliderStep);
        slider->setTickPosition(QSlider::TicksAbove);
        addScaleLabels(slider);
        connect(slider, &QSlider::valueChanged, this, &CImgAdj::OnSliderValChanged);
        // Even a click that moves nothing brings a changed "Colorize" into effect.
        connect(slider, &QSlider::sliderReleased, this, &CImgAdj::applyAdjustment);
    }
}

void CImgAdj::addScaleLabels(QSlider* slider)
{
    auto* scale = new QWidget(slider->parentWidget());
    scale->setGeometry(slider->x(), slider->y() - kMarkSide, slider->width() + 1, kMarkSide);
    scale->setStyleSheet(kSmallText);
    for (int mark = 0; mark < kMarkCount; ++mark) {
        auto* label = new QLabel(markText(mark), scale);
        label->setGeometry(slider->width() * mark / kMarkCount, 0, kMarkSide, kMarkSide);
        label->setAlignment(Qt::AlignHCenter);
    }
}

void CImgAdj::addPageButtons()
{
    struct Row {
        Mode mode;
        const char* caption;
        QRect geometry;
        void (CImgAdj::*slot)();
    };
    static constexpr Row kRows[] = {
        {Mode::Rotate, "FlipH", {10, 15, 48, 20}, &CImgAdj::OnBut51},
        {Mode::Rotate, "FlipV", {80, 15, 48, 20}, &CImgAdj::OnBut52},
        {Mode::Rotate, "Rotate CW", {150, 15, 100, 20}, &CImgAdj::OnBut54},
        {Mode::Rotate, "Rotate CCW", {270, 15, 100, 20}, &CImgAdj::OnBut55},
        {Mode::Crop, "Crop", {10, 40, 80, 20}, &CImgAdj::OnBut61},
    };

    for (const Row& row : kRows) {
        QPushButton* button = addButton(translateText(row.caption), StyleKind::Button, {}, row.slot);
        button->setParent(page(row.mode));
        button->setGeometry(row.geometry);
    }
}

void CImgAdj::addHsvOptions()
{
    static constexpr std::pair<const char*, void (CImgAdj::*)()> kPresets[] = {
        {"Free", &CImgAdj::OnHSVFree}, {"Greyscale", &CImgAdj::OnHSVGrey}, {"Sepia", &CImgAdj::OnHSVSepia}};

    QRect place(360, 10, 100, 20);
    for (const auto& [caption, slot] : kPresets) {
        auto* preset = new QRadioButton(translateText(caption), page(Mode::Hsv));
        preset->setGeometry(place);
        connect(preset, &QRadioButton::clicked, this, slot);
        place.translate(0, 25);
    }

    m_colorize = new AweasomeCheckBox(translateText("Colorize"), page(Mode::Hsv));
    m_colorize->setGeometry({place.topLeft(), kSliderSize});
    applyStyle(m_colorize, StyleKind::CheckBox);
}

void CImgAdj::addSizeLabel()
{
    m_sizeLabel = new QLabel(page(Mode::Crop));
    m_sizeLabel->setGeometry(10, 10, 200, 25);
    m_sizeLabel->setStyleSheet(kSmallText);
}

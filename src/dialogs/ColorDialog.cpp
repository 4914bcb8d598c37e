#include "dialogs/ColorDialog.h"

#include "dialogs/FileDialogs.h"
#include "dialogs/MessageBoxes.h"
#include "dialogs/ModLabel.h"
#include "settings/AppSettings.h"
#include "settings/AppStyle.h"
#include "settings/Translation.h"
#include "support/PictureReading.h"
#include "support/Text.h"
#include "widgets/aweasome/AweasomeCheckBox.h"
#include "widgets/aweasome/AweasomeSpinBox.h"

#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

namespace {

constexpr int kMaxHue = 359;
constexpr int kMaxLevel = 255;

constexpr QSize kSpectrumSize(190, 187);
constexpr QSize kValueBarSize(22, kSpectrumSize.height());
constexpr double kHuePerPixel = 360.0 / kSpectrumSize.width();
constexpr double kLevelPerPixel = 256.0 / kSpectrumSize.height();

constexpr int kLargestPictureSide = 1024;
constexpr int kSmallestPictureSide = 8;

constexpr char kBlackFrame[] = "border-width: 1px; border-style: solid; border-color: #000000;";

// Column by column, from the top.
constexpr int kBasicColumns = 8;
constexpr int kBasicRows = 6;
constexpr QRgb kBasicColors[kBasicColumns][kBasicRows] = {
    {0xFF8080, 0xFF0000, 0x804040, 0x800000, 0x400000, 0x000000},
    {0xFFFF80, 0xFFFF00, 0xFF8040, 0xFF8000, 0x804000, 0x808000},
    {0x80FF80, 0x80FF00, 0x00FF00, 0x008000, 0x004000, 0x808040},
    {0x00FF80, 0x00FF40, 0x008080, 0x008040, 0x004040, 0x808080},
    {0x80FFFF, 0x00FFFF, 0x004080, 0x0000FF, 0x000080, 0x408080},
    {0x0080FF, 0x0080C0, 0x8080FF, 0x0000A0, 0x000040, 0xC0C0C0},
    {0xFF80C0, 0x8080C0, 0x800040, 0x800080, 0x400040, 0x400040},
    {0xFF80FF, 0xFF00FF, 0xFF0080, 0x8000FF, 0x400080, 0xFFFFFF},
};

// Saturation and value both fall from the top row to the bottom one.
int levelAt(int y)
{
    return int(kMaxLevel - y * kLevelPerPixel);
}

double rowOf(int level)
{
    return (kMaxLevel - level) / kLevelPerPixel;
}

QImage renderSpectrum()
{
    QImage image(kSpectrumSize, QImage::Format_RGB32);
    for (int hue = 0; hue <= kMaxHue; ++hue) {
        for (int step = 0; step <= kMaxLevel; ++step) {
            const QColor color = QColor::fromHsv(hue, kMaxLevel - step, int(kMaxLevel - step * 0.5));
            image.setPixel(int(hue / kHuePerPixel), int(step / kLevelPerPixel), color.rgb());
        }
    }
    return image;
}

// Four arms around an empty centre, in a square of 19 pixels.
void drawCross(QPainter& painter, const QPoint& corner)
{
    for (const QRect& arm : {QRect(8, 0, 3, 5), QRect(8, 14, 3, 5), QRect(0, 8, 5, 3), QRect(14, 8, 5, 3)})
        painter.fillRect(arm.translated(corner), Qt::black);
}

// A triangle that points left, in a box of 10 by 20 pixels.
void drawArrow(QPainter& painter, const QPoint& corner)
{
    for (int x = 1; x < 10; ++x)
        painter.fillRect(QRect(x, 11 - x, 1, 2 * x - 1).translated(corner), Qt::black);
}

QImage limitedInSize(const QImage& picture)
{
    const auto fittedTo = [&](int side) {
        return picture.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    };
    if (std::max(picture.width(), picture.height()) > kLargestPictureSide)
        return fittedTo(kLargestPictureSide);
    if (!picture.isNull() && std::min(picture.width(), picture.height()) < kSmallestPictureSide)
        return fittedTo(kSmallestPictureSide);
    return picture;
}

// A box that only mirrors the colour must not feed its rounded number back into it.
void setQuietly(QSpinBox* box, int value)
{
    const QSignalBlocker blocker(box);
    box->setValue(value);
}

} // namespace

CColorDialog::CColorDialog(CAppSettings* settings, bool colorOnly, QWidget* parent)
    : DialogWindow(parent, Keys::Standard, Qt::Tool), settings(settings), colorOnly(colorOnly)
{
    setFixedSize(465, 325);
    setWindowTitle(colorOnly ? translateText("Select Color") : translateText("Background"));
    setProperty("CColorDialog_", true);
    setStyleSheet("CColorDialog[CColorDialog_=true] { background: white; }");

    createBasicColors();
    createSpectrum();
    createNumberBoxes();
    createButtons();
    createImageControls();
    connectSignals();

    scaleFixedLayout(settings);

    slotAddImage(false);
    slotUpdate();
}

std::optional<QColor> CColorDialog::pickColor(CAppSettings* settings, const QColor& current, QWidget* parent)
{
    CColorDialog dialog(settings, true, parent);
    dialog.slotSetColor(current);
    dialog.slotUpdate();
    dialog.exec();
    return dialog.ground.isSet() ? std::optional(dialog.ground.color) : std::nullopt;
}

void CColorDialog::createBasicColors()
{
    auto* caption = new QLabel(translateText("Basic colors"), this);
    caption->setGeometry(10, 2, 160, 20);
    settings->appstyle->applyWidgetStyle(caption, StyleKind::Label);

    for (int column = 0; column < kBasicColumns; ++column) {
        for (int row = 0; row < kBasicRows; ++row) {
            const QColor color(kBasicColors[column][row]);
            auto* label = new CModLabel(this);
            label->rgbValue = color.rgb();
            label->setGeometry(9 + 26 * column, 25 + 22 * row, 19, 16);
            label->setStyleSheet("background-color : " + rgbString(color) + "; " + kBlackFrame);
            connect(label, qOverload<const QColor&>(&CModLabel::signalClick), this, &CColorDialog::slotSelBasicColor);
        }
    }
}

void CColorDialog::createSpectrum()
{
    m_spectrumImage = renderSpectrum();
    m_spectrum = new CModLabel(this);
    m_spectrum->setGeometry(QRect(QPoint(229, 8), kSpectrumSize));
    m_valueBar = new CModLabel(this);
    m_valueBar->setGeometry(QRect(QPoint(435, 8), kValueBarSize));
    // Both are drawn at the normal text size, and grow with the window.
    for (CModLabel* drawn : {m_spectrum, m_valueBar})
        drawn->setScaledContents(true);
    m_swatch = new QLabel(this);
    m_swatch->setGeometry(229, 202, 28, 83);
    m_swatch->setStyleSheet(kBlackFrame);
}

void CColorDialog::createNumberBoxes()
{
    m_hueBox = createNumberBox(translateText("Hue") + ":", {295, 202}, kMaxHue);
    m_saturationBox = createNumberBox(translateText("Sat") + ":", {295, 232}, kMaxLevel);
    m_valueBox = createNumberBox(translateText("Val") + ":", {295, 262}, kMaxLevel);
    m_redBox = createNumberBox(translateText("Red:"), {402, 202}, kMaxLevel);
    m_greenBox = createNumberBox(translateText("Green:"), {402, 232}, kMaxLevel);
    m_blueBox = createNumberBox(translateText("Blue:"), {402, 262}, kMaxLevel);
}

AweasomeSpinBox* CColorDialog::createNumberBox(const QString& caption, const QPoint& position, int maximum)
{
    auto* label = new QLabel(caption, this);
    label->setGeometry(position.x() - 55, position.y(), 50, 25);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->lower(); // its empty left end lies over the neighbour
    settings->appstyle->applyWidgetStyle(label, StyleKind::Label);

    auto* box = new AweasomeSpinBox("CColorDialog", settings, this);
    box->setGeometry(QRect(position, QSize(57, 25)));
    box->setRange(0, maximum);
    return box;
}

void CColorDialog::createButtons()
{
    auto* ok = new QPushButton(translateText("OK"), this);
    ok->setGeometry(290, 295, 74, 21);
    settings->appstyle->applyWidgetStyle(ok, StyleKind::OkButton);
    connect(ok, &QPushButton::clicked, this, &CColorDialog::slotOk);

    auto* cancel = new QPushButton(translateText("Cancel"), this);
    cancel->setGeometry(374, 295, 74, 21);
    settings->appstyle->applyWidgetStyle(cancel, StyleKind::CancelButton);
    connect(cancel, &QPushButton::clicked, this, &CColorDialog::slotCancel);
}

void CColorDialog::createImageControls()
{
    m_previewCaption = new QLabel(translateText("Preview"), this);
    m_previewCaption->setGeometry(10, 160, 100, 110);
    m_previewCaption->setAlignment(Qt::AlignCenter);
    m_pictureView = new QLabel(this);
    m_pictureView->setGeometry(m_previewCaption->geometry());
    m_pictureView->setStyleSheet(QStringLiteral("background: transparent; ") + kBlackFrame);

    m_addImage = new AweasomeCheckBox(translateText("Add Image"), this);
    m_addImage->setGeometry(120, 170, 108, 20);
    settings->appstyle->applyWidgetStyle(m_addImage, StyleKind::CheckBox);
    m_openImage = new QPushButton(translateText("Open Image"), this);
    m_openImage->setGeometry(120, 195, 100, 21);
    settings->appstyle->applyWidgetStyle(m_openImage, StyleKind::CancelButton);

    m_ownSize = new QRadioButton(translateText("1:1"), this);
    m_ownSize->setGeometry(120, 223, 108, 20);
    m_fitSize = new QRadioButton(translateText("Fit Size"), this);
    m_fitSize->setGeometry(120, 248, 108, 20);
    m_fitSize->setChecked(true);
    for (QRadioButton* placement : {m_ownSize, m_fitSize})
        placement->setStyleSheet("QRadioButton { font-size: 12px; } QRadioButton:disabled { color: gray; }");

    for (QWidget* control : QWidgetList{m_previewCaption, m_pictureView, m_addImage, m_openImage, m_ownSize, m_fitSize})
        control->setHidden(colorOnly);
}

void CColorDialog::connectSignals()
{
    connect(m_spectrum, qOverload<QPoint>(&CModLabel::signalClick), this, &CColorDialog::slotClickSpector);
    connect(m_valueBar, qOverload<QPoint>(&CModLabel::signalClick), this, &CColorDialog::slotClickSpectorLine);
    for (QSpinBox* box : {m_hueBox, m_saturationBox, m_valueBox})
        connect(box, qOverload<int>(&QSpinBox::valueChanged), this, &CColorDialog::slotStHSV);
    for (QSpinBox* box : {m_redBox, m_greenBox, m_blueBox})
        connect(box, qOverload<int>(&QSpinBox::valueChanged), this, &CColorDialog::slotStRGB);

    connect(m_addImage, &QCheckBox::clicked, this, &CColorDialog::slotAddImage);
    connect(m_openImage, &QPushButton::clicked, this, &CColorDialog::slotLoadImage);
    for (QRadioButton* placement : {m_ownSize, m_fitSize})
        connect(placement, &QRadioButton::clicked, this, &CColorDialog::slotSetImage);
}

void CColorDialog::alotSetHue(int val)
{
    m_hue = std::clamp(val, 0, kMaxHue);
    slotUpdate();
}

void CColorDialog::slotSetSat(int val)
{
    m_saturation = std::clamp(val, 0, kMaxLevel);
    slotUpdate();
}

void CColorDialog::slotSetVal(int value)
{
    m_value = std::clamp(value, 0, kMaxLevel);
    slotUpdate();
}

void CColorDialog::slotSetColor(const QColor& color)
{
    color.getHsv(&m_hue, &m_saturation, &m_value);
    redraw();
}

void CColorDialog::slotSetGround(const background& gro)
{
    ground = gro;
    m_picture = gro.image;
    slotSetColor(gro.color);
    if (!m_picture.isNull()) {
        m_addImage->setChecked(gro.showsPicture());
        slotAddImage(gro.showsPicture());
        const bool ownSize = gro.mode == background::Picture || gro.mode == background::Color;
        (ownSize ? m_ownSize : m_fitSize)->setChecked(true);
        slotSetImage();
    }
    slotUpdate();
}

void CColorDialog::slotUpdate()
{
    showHsv();
    showRgb();
    redraw();
}

QColor CColorDialog::currentColor() const
{
    return QColor::fromHsv(m_hue, m_saturation, m_value).toRgb();
}

void CColorDialog::showHsv()
{
    setQuietly(m_hueBox, m_hue);
    setQuietly(m_saturationBox, m_saturation);
    setQuietly(m_valueBox, m_value);
}

void CColorDialog::showRgb()
{
    const QColor color = currentColor();
    setQuietly(m_redBox, color.red());
    setQuietly(m_greenBox, color.green());
    setQuietly(m_blueBox, color.blue());
}

void CColorDialog::redraw()
{
    // Pixmaps made from one image get the same cache key even when painted on, and a label ignores a known key.
    QImage spectrum = m_spectrumImage.copy();
    QPainter painter(&spectrum);
    drawCross(painter, QPoint(int(m_hue / kHuePerPixel - 9), int(rowOf(m_saturation) - 9)));
    painter.end();
    m_spectrum->setPixmap(QPixmap::fromImage(spectrum));

    QPixmap bar(kValueBarSize);
    bar.fill(Qt::transparent);
    painter.begin(&bar);
    drawArrow(painter, QPoint(12, int(rowOf(m_value) - 10)));
    for (int value = kMaxLevel; value >= 0; --value)
        painter.fillRect(0, int(rowOf(value)), 11, 1, QColor::fromHsv(m_hue, m_saturation, value));
    painter.end();
    m_valueBar->setPixmap(bar);

    QPixmap swatch(m_swatch->size());
    swatch.fill(currentColor());
    m_swatch->setPixmap(swatch);
}

void CColorDialog::slotClickSpector(QPoint pos)
{
    alotSetHue(int(pos.x() / layoutScale() * kHuePerPixel));
    slotSetSat(levelAt(int(pos.y() / layoutScale())));
}

void CColorDialog::slotClickSpectorLine(QPoint pos)
{
    slotSetVal(levelAt(int(pos.y() / layoutScale())));
}

void CColorDialog::slotSelBasicColor(const QColor& color)
{
    slotSetColor(color);
    slotUpdate();
}

void CColorDialog::slotStRGB()
{
    slotSetColor(QColor(m_redBox->value(), m_greenBox->value(), m_blueBox->value()));
    showHsv();
}

void CColorDialog::slotStHSV()
{
    slotSetColor(QColor::fromHsv(m_hueBox->value(), m_saturationBox->value(), m_valueBox->value()));
    showRgb();
}

void CColorDialog::slotAddImage(bool isChecked)
{
    for (QWidget* control : QWidgetList{m_previewCaption, m_pictureView, m_openImage, m_ownSize, m_fitSize})
        control->setEnabled(isChecked);
}

void CColorDialog::slotLoadImage()
{
    const QString path = askOpenFileName(this, translateText("Open File"), imageFolder,
                                         tr("Image Files (*.png *.jpg *.jpeg *.tiff *.tif *.bmp)"));
    if (path.isEmpty())
        return;
    m_picture = limitedInSize(readBoundedPicture(path, {kLargestPictureSide, kLargestPictureSide}));
    slotSetImage();
}

void CColorDialog::slotSetImage()
{
    if (m_picture.isNull()) {
        m_pictureView->clear();
        return;
    }
    const QImage shown = m_ownSize->isChecked()
                             ? m_picture
                             : m_picture.scaled(m_pictureView->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    m_pictureView->setPixmap(QPixmap::fromImage(shown));
}

void CColorDialog::slotOk()
{
    const bool withPicture = m_addImage->isChecked();
    if (withPicture && m_picture.isNull()) {
        showInfoMessage(translateText("Warning"), translateText("Image not selected"), settings, this);
        return;
    }

    ground.color = currentColor();
    ground.image = m_picture;
    if (m_ownSize->isChecked())
        ground.mode = withPicture ? background::Picture : background::Color;
    else
        ground.mode = withPicture ? background::StretchedPicture : background::ColorAfterStretch;
    accept();
}

void CColorDialog::slotCancel()
{
    ground.mode = background::None;
    reject();
}

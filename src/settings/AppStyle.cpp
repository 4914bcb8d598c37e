#include "settings/AppStyle.h"

#include "support/Text.h"

#include <QWidget>

namespace {

struct SchemeRow {
    const char* name;
    QRgb color;
};

// A database stores the index of its scheme: never reorder.
constexpr char kBaseSchemeName[] = "Silver";
constexpr SchemeRow kTintedSchemes[] = {
    {"Blue", qRgb(200, 220, 255)}, {"Blue Sky", qRgb(125, 200, 250)}, {"Lavender", qRgb(204, 185, 240)},
    {"Rose", qRgb(255, 213, 236)}, {"Moss", qRgb(204, 237, 224)},     {"Beige", qRgb(233, 213, 192)},
};

// Their coloured texts are the same in every scheme.
constexpr StyleSlot::Index kUntintedSlots[] = {StyleSlot::OkButton, StyleSlot::CancelButton,
                                               StyleSlot::YellowTextButton, StyleSlot::GreyTextButton};

struct KindRow {
    StyleKind kind;
    StyleSlot::Index slot;
};

// Every other kind takes the panel sheet.
constexpr KindRow kSlotsOfKinds[] = {
    {StyleKind::Dialog, StyleSlot::WhitePage},
    {StyleKind::Edit, StyleSlot::WhitePage},
    {StyleKind::Bare, StyleSlot::Bare},
    {StyleKind{7}, StyleSlot::Bare},
    {StyleKind{8}, StyleSlot::Bare},
    {StyleKind::Label, StyleSlot::Transparent},
    {StyleKind::WebView, StyleSlot::LightText},
    {StyleKind::Container, StyleSlot::LightText},
    {StyleKind::ItemView, StyleSlot::LightText},
    {StyleKind::ToolButton, StyleSlot::ToolButton},
    {StyleKind::InnerList, StyleSlot::TransparentField},
    {StyleKind::FlatButton, StyleSlot::FlatButton},
    {StyleKind::OkButton, StyleSlot::OkButton},
    {StyleKind::CancelButton, StyleSlot::CancelButton},
    {StyleKind::Tree, StyleSlot::Tree},
    {StyleKind::YellowTextButton, StyleSlot::YellowTextButton},
    {StyleKind::GreyTextButton, StyleSlot::GreyTextButton},
    {StyleKind::TabBar, StyleSlot::TabBar},
    {StyleKind::GradientPanel, StyleSlot::GradientPanel},
    {StyleKind::Caption, StyleSlot::Caption},
};

constexpr char kPushButtonRule[] = R"(
QPushButton { color: white; background: %1; border-radius: 2px; }
QPushButton:hover { background: %2; border-radius: 2px; }
QPushButton:pressed { background: %3; }
)";

constexpr char kProgressBarStyle[] = R"(
QProgressBar { color: black; text-align: center; border-radius: 0px; border: 1px solid #306275; }
QProgressBar:horizontal { border: 1px solid #306275; background: #EEFBFF; border-radius: 0px; }
QProgressBar::chunk:horizontal { background: #29A2D3; border-radius: 0px; }
)";

// The first kinds of statistics tiles share one picture; each later kind has its own.
constexpr int kComparisonTileKinds = 8;
constexpr const char* kStatisticPictures[] = {"pchart32.png",  "lchart32.png",  "cchart32.png", "sum32.png",
                                              "average32.png", "formula32.png", "script32.png"};

using EightNames = std::array<const char*, 8>;
constexpr EightNames kPageEditorPictures = {"scale-s.png",          "rotate-s.png",    "move-s.png",
                                            "scale-i.png",          "scale-res-i.png", "datafield-i.png",
                                            "datafieldtitle-i.png", "repimage.png"};
constexpr EightNames kPageFramePictures = {"repage-left.png", "repage-right.png", "repage-top.png", "repage-bot.png",
                                           "repage-lt.png",   "repage-rt.png",    "repage-lb.png",  "repage-rb.png"};

std::array<QImage, 8> loadImages(const QString& folder, const EightNames& names)
{
    std::array<QImage, 8> images;
    for (size_t i = 0; i < names.size(); ++i)
        images[i].load(folder + names[i]);
    return images;
}

std::array<QColor, 4> cornerColors(const std::array<QImage, 8>& frame)
{
    constexpr size_t kFirstCorner = 4;
    const QRect corner = frame[kFirstCorner].rect();
    const QPoint outermost[] = {corner.topLeft(), corner.topRight(), corner.bottomLeft(), corner.bottomRight()};

    std::array<QColor, 4> colors;
    for (size_t i = 0; i < colors.size(); ++i) {
        const QImage& image = frame[kFirstCorner + i];
        if (image.valid(outermost[i]))
            colors[i] = image.pixelColor(outermost[i]);
    }
    return colors;
}

sColorScheme tintedScheme(const StyleSheets& base, const QColor& color)
{
    sColorScheme scheme;
    scheme.color = color;
    for (size_t slot = 0; slot < base.size(); ++slot)
        scheme.styles[slot] = CAppStyle::tintStyleSheet(base[slot], color, scheme.percent);
    for (const StyleSlot::Index slot : kUntintedSlots)
        scheme.styles[slot] = base[slot];
    return scheme;
}

} // namespace

CAppStyle::CAppStyle(const QString& dataFolder) : progressBarStyle(kProgressBarStyle)
{
    const QString imagesFolder = dataFolder + "images/";
    loadPictures(imagesFolder);
    buildSchemes(imagesFolder);
    selectScheme(0);
}

void CAppStyle::loadPictures(const QString& imagesFolder)
{
    boldIcon = QIcon(imagesFolder + "text-bold.png");
    italicIcon = QIcon(imagesFolder + "text-italic.png");
    underlineIcon = QIcon(imagesFolder + "text-under.png");
    fieldItemPixmap.load(imagesFolder + "lmitem.png");
    fieldItemBigPixmap.load(imagesFolder + "lmitembig.png");
    iconListItemImage.load(imagesFolder + "ilitem.png");
    iconListFrameImage.load(imagesFolder + "ilcont.png");

    const QPixmap comparison(imagesFolder + "statcomp32.png");
    for (int kind = 0; kind < kComparisonTileKinds; ++kind)
        statisticPixmaps.append(comparison);
    for (const char* name : kStatisticPictures)
        statisticPixmaps.append(QPixmap(imagesFolder + name));

    pageEditorImages = loadImages(imagesFolder, kPageEditorPictures);
    pageFrameImages = loadImages(imagesFolder, kPageFramePictures);
    pageFrameColors = cornerColors(pageFrameImages);
}

void CAppStyle::buildSchemes(const QString& imagesFolder)
{
    sColorScheme base;
    base.styles = baseStyleSheets();
    base.untinted = true;
    schemeNames.append(kBaseSchemeName);
    colorSchemes.append(base);

    for (const SchemeRow& row : kTintedSchemes) {
        schemeNames.append(row.name);
        colorSchemes.append(tintedScheme(base.styles, row.color));
    }
    for (sColorScheme& scheme : colorSchemes)
        insertImagesFolder(scheme.styles, imagesFolder);
}

void CAppStyle::selectScheme(int index)
{
    currentScheme = index >= 0 && index < colorSchemes.size() ? index : 0;
    schemeColor = colorSchemes.at(currentScheme).color;
    activeStyles = colorSchemes.at(currentScheme).styles;
}

QString CAppStyle::styleSheetOf(StyleKind kind) const
{
    if (kind == StyleKind::Unchanged)
        return {};
    for (const KindRow& row : kSlotsOfKinds) {
        if (row.kind == kind)
            return activeStyles[row.slot];
    }
    return activeStyles[StyleSlot::Panel];
}

void CAppStyle::applyWidgetStyle(QWidget* widget, StyleKind kind) const
{
    if (!widget || kind == StyleKind::Unchanged)
        return;
    const auto tinted = [this](const char* grey) { return rgbString(tintHexColor(grey)); };
    const QString buttonRule = QString(kPushButtonRule).arg(tinted("AAAAAA"), tinted("888888"), tinted("666666"));
    widget->setStyleSheet(styleSheetOf(kind) + buttonRule);
}

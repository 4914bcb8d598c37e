// Small icons. Buttons are mid-grey or tinted, so these are dark, with white and one accent.
#include "Fonts.h"
#include "Palette.h"
#include "Picture.h"

#include <QConicalGradient>

namespace {

constexpr QRgb kComboArrow = 0xff4fadd8;

Picture tool(const char* name, const Shape& shape)
{
    return {name, {20, 20}, shape, kDoubleDensity};
}

Shape toolGlyph(char16_t code, QRgb colour = kInk)
{
    return glyph(code, {2, 2, 16, 16}, colour);
}

Shape magnifier(const Shape& sign)
{
    return layers({stroke("M13 13 L17.5 17.5", kInk, 3), disc({8, 8}, 7, kInk), disc({8, 8}, 5.4, kWhite), sign});
}

Pictures designerTools()
{
    const Shape minus = box({5, 7, 6, 2}, kNavy);
    const Shape upper = panel({2, 2, 11, 11}, kWhite, kInk, 1);
    const Shape chosen = panel({7, 7, 11, 11}, kBlue, kInk, 1);
    return {
        tool("bzoomn.png", magnifier(fill("M7 4.5 H9 V11.5 H7 V7 L5.5 7.6 V6 Z", kNavy))),
        tool("bzoomi.png", magnifier(layers({minus, box({7, 5, 2, 6}, kNavy)}))),
        tool("bzoomo.png", magnifier(minus)),
        tool("bprops.png", toolGlyph(Glyph::Cog)),
        tool("bdelete.png", toolGlyph(Glyph::Trash, kWine)),
        tool("bgrid.png", layers({box({2, 2, 16, 16}, kInk, 1),
                                  repeated(3, {0, 5}, repeated(3, {5, 0}, box({3, 3, 4, 4}, kWhite)))})),
        tool("bsnap.png", toolGlyph(Glyph::Magnet)),
        tool("bbound.png", layers({panel({3, 3, 14, 14}, kWhite, kInk),
                                   repeated(2, {0, 13}, repeated(2, {13, 0}, box({1, 1, 5, 5}, kNavy)))})),
        tool("bbringfront.png", layers({upper, chosen})),
        tool("bbringback.png", layers({chosen, upper})),
        tool("bedit.png", toolGlyph(Glyph::Pencil)),
        tool("bnew.png", layers({panel({3, 1, 13, 17}, kWhite, kInk, 1.5), disc({14, 14}, 5.5, kForest),
                                 box({11, 13, 6, 2}, kWhite), box({13, 11, 2, 6}, kWhite)})),
        {"text-bold.png", {24, 24}, glyph(Glyph::Bold, {5, 5, 14, 14}, kInk), kDoubleDensity},
        {"text-italic.png", {24, 24}, glyph(Glyph::Italic, {5, 5, 14, 14}, kInk), kDoubleDensity},
        {"text-under.png", {24, 24}, glyph(Glyph::Underline, {5, 5, 14, 14}, kInk), kDoubleDensity},
    };
}

Shape handle(char16_t code)
{
    return layers({disc({7.5, 7.5}, 7.5, kBlue), glyph(code, {3, 3, 9, 9}, kWhite)});
}

Shape contentButton(char16_t code)
{
    return layers({panel({0, 0, 20, 20}, kWhite, kBlue, 4), glyph(code, {4, 4, 12, 12}, kNavy)});
}

// Drawn at their own size, which also places the handles.
Pictures designerMarks()
{
    return {
        {"scale-s.png", {15, 15}, mirrored(7.5, handle(Glyph::Expand))},
        {"rotate-s.png", {15, 15}, handle(Glyph::Repeat)},
        {"move-s.png", {15, 15}, handle(Glyph::Arrows)},
        {"scale-i.png", {20, 20}, contentButton(Glyph::Expand)},
        {"scale-res-i.png", {20, 20}, contentButton(Glyph::Compress)},
        {"datafield-i.png",
         {16, 16},
         layers({box({1, 1, 14, 14}, kBlue, 3),
                 repeated(3, {0, 3}, layers({box({4, 4, 2, 2}, kWhite), box({7, 4, 5, 2}, kWhite)}))})},
        {"datafieldtitle-i.png",
         {16, 16},
         layers({box({1, 1, 14, 14}, kTeal, 3), fill("M4 4 H12 V6 H9 V12 H7 V6 H4 Z", kWhite)})},
        {"thumb.png",
         {16, 16},
         layers({box({1, 1, 14, 14}, kOrange, 3), landscape({3, 3, 10, 9}, kOrange, kWhite, kWhite)})},
    };
}

Shape hueWheel()
{
    constexpr int kHues = 6;
    QConicalGradient hues(12, 12, 90);
    for (int i = 0; i <= kHues; ++i)
        hues.setColorAt(qreal(i) / kHues, QColor::fromHsv(i % kHues * 360 / kHues, 190, 235));
    return fill(circleOutline({12, 12}, 10) - circleOutline({12, 12}, 4.5), hues);
}

Pictures imageEditorIcons()
{
    const QSize size(24, 24);
    return {
        {"iad1.png", size,
         layers({fanned(8, {12, 12}, 45, stroke("M12 1.5 V3", kOrange, 2)), disc({12, 12}, 6.5, kGold),
                 clipped(circleOutline({12, 12}, 6.5), box({12, 0, 12, 24}, kInk))})},
        {"iad2.png", size, glyph(Glyph::Repeat, {3, 3, 18, 18}, kNavy)},
        {"iad3.png", size, layers({disc({12, 7.5}, 6, kRed), disc({7, 16}, 6, kGreen), disc({17, 16}, 6, kBlue)})},
        {"iad4.png", size, hueWheel()},
        {"iad5.png", size, glyph(Glyph::Crop, {2, 2, 20, 20}, kNavy)},
        {"camon.png", {32, 32}, glyph(Glyph::PowerOff, {3, 3, 26, 26}, 0xff1d9e74)},
    };
}

Pictures listButtons()
{
    const Shape node = layers({panel({2, 2, 12, 12}, kWhite, kSlate, 2), box({5, 7, 6, 2}, kInk)});
    return {
        {"expand.png", {16, 16}, layers({node, box({7, 5, 2, 6}, kInk)})},
        {"collapse.png", {16, 16}, node},
        {"edit-add12.png", {12, 12}, layers({box({1, 5, 10, 2}, kInk), box({5, 1, 2, 10}, kInk)})},
        {"remove12.png", {12, 12}, box({1, 5, 10, 2}, kInk)},
        {"nav-left12.png", {12, 12}, layers({box({1, 1, 2, 10}, kInk), fill("M11 1 V11 L3.5 6 Z", kInk)})},
        {"delete-all12.png", {12, 12}, stroke("M2 2 L10 10 M10 2 L2 10", kWine, 2.2)},
    };
}

Pictures styleSheetPictures()
{
    const auto chevron = [](QRgb colour) { return stroke("M1.2 3.2 L5 7 L8.8 3.2", colour, 2); };
    const QString comboArrow = "font-awesome_4-7-0_chevron-down_400_0_4fadd8_none";
    const QRectF menuIcon(5, 5, 18, 18);
    return {
        {comboArrow + ".png", {10, 10}, chevron(kComboArrow), kDoubleDensity},
        {comboArrow + " - Copy.png", {10, 10}, chevron(kComboArrow), kDoubleDensity},
        {"darrow.png", {10, 10}, chevron(kSlate)},
        {"darrowh2.png", {10, 10}, chevron(kBlue)},
        {"menuicons/open-s.png", {28, 28}, glyph(Glyph::FolderOpen, menuIcon, kSteel)},
        {"menuicons/open-s-h.png", {28, 28}, glyph(Glyph::FolderOpen, menuIcon, kBlue)},
        {"menuicons/save-s.png", {28, 28}, glyph(Glyph::Save, menuIcon, kSteel)},
        {"menuicons/save-s-h.png", {28, 28}, glyph(Glyph::Save, menuIcon, kBlue)},
    };
}

} // namespace

Pictures buttonPictures()
{
    return joined({designerTools(), designerMarks(), imageEditorIcons(), listButtons(), styleSheetPictures()});
}

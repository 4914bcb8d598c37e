// What other things are drawn on: tiles, placeholders, the desk around a page, card backgrounds.
#include "Palette.h"
#include "Picture.h"

#include <QGradient>

namespace {

constexpr QRgb kTileFace = 0xfff1f7fd, kTileBorder = 0xff9dbfe3;
constexpr QRgb kDesk = 0xffd3d7dc, kPageShadow = 0xff9fa5ad;
// The page editor leaves a margin of this width around the page.
constexpr int kDeskWidth = 10;
// The shadow ends short of the outermost pixels, because those are stretched over the rest of the desk.
constexpr int kShadowReach = 8;

Picture desk(const char* name, QGradient shadow)
{
    shadow.setColorAt(0, kPageShadow);
    shadow.setColorAt(0.35, QColor(kDesk).darker(109));
    shadow.setColorAt(1, kDesk);
    QPainterPath square;
    square.addRect(0, 0, kDeskWidth, kDeskWidth);
    return {name, {kDeskWidth, kDeskWidth}, fill(square, shadow)};
}

// `page` is a point where the picture touches the page, as fractions of its size.
Picture deskEdge(const char* name, QPointF page, QPointF outwards)
{
    return desk(name, QLinearGradient(page * kDeskWidth, page * kDeskWidth + outwards * kShadowReach));
}

Picture deskCorner(const char* name, QPointF page)
{
    return desk(name, QRadialGradient(page * kDeskWidth, kShadowReach));
}

Shape placeholder(const QRectF& frame)
{
    return layers(
        {panel(frame, kPaper, kSilver, 8, 5), landscape(frame.adjusted(11, 11, -11, -11), kPaper, kSilver, kSilver)});
}

// Cards are printed, hence the density. Their text may lie anywhere, so ornament stays pale or at the rim.
Picture card(const char* name, QRgb ground, const Shape& ornament)
{
    return {name, {400, 300}, layers({box({0, 0, 400, 300}, ground), ornament}), kDoubleDensity};
}

} // namespace

Pictures surfacePictures()
{
    return {
        {"noimage.png", {128, 128}, layers({box({0, 0, 128, 128}, kPaper), placeholder({22, 30, 84, 68})})},
        {"repimage.png", {160, 120}, landscape({0, 0, 160, 120}, kPaleBlue, kTileBorder, kWhite)},
        // Captions are centred a little above the middle, so the tiles leave their lowest rows free.
        {"lmitem.png", {150, 22}, panel({0, 0, 150, 20}, kTileFace, kTileBorder, 3)},
        {"lmitembig.png", {150, 44}, panel({0, 0, 150, 42}, kTileFace, kTileBorder, 4)},
        {"ilitem.png", {70, 60}, panel({0, 0, 70, 58}, kWhite, kTileBorder, 4)},
        {"ilcont.png", {100, 40}, panel({0, 0, 100, 40}, kMist, kSilver, 4)},
        deskEdge("repage-left.png", {1, 0}, {-1, 0}),
        deskEdge("repage-right.png", {0, 0}, {1, 0}),
        deskEdge("repage-top.png", {0, 1}, {0, -1}),
        deskEdge("repage-bot.png", {0, 0}, {0, 1}),
        deskCorner("repage-lt.png", {1, 1}),
        deskCorner("repage-rt.png", {0, 1}),
        deskCorner("repage-lb.png", {1, 0}),
        deskCorner("repage-rb.png", {0, 0}),
    };
}

Pictures cardBackgrounds()
{
    const Shape gem = fill("M8 2 L14 8 L8 14 L2 8 Z", 0xffd9bd7f);
    return {
        card("Classic.png", kCream,
             layers({stroke("M8 8 H392 V292 H8 Z", 0xffd9bd7f, 1.5), stroke("M12 12 H388 V288 H12 Z", 0xffe9d9b0, 0.8),
                     repeated(2, {0, 284}, repeated(2, {384, 0}, gem))})),
        card("Graph Paper.png", kWhite,
             layers({repeated(20, {20, 0}, box({10, 0, 1, 300}, 0xffe6eff8)),
                     repeated(15, {0, 20}, box({0, 10, 400, 1}, 0xffe6eff8))})),
        card("Meadow.png", 0xfff7fbf4,
             layers({fill("M0 250 C110 215 230 300 400 240 V300 H0 Z", 0xffeaf5e5),
                     fill("M0 285 C150 300 260 245 400 275 V300 H0 Z", 0xffdbedd5)})),
        card("Sky.png", 0xfff4f9fe,
             layers({disc({390, 0}, 120, 0xffe9f3fd), disc({390, 0}, 70, kPaleBlue), disc({0, 305}, 70, 0xffe9f3fd)})),
    };
}

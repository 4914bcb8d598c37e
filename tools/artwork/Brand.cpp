// The program's mark and name.
#include "Fonts.h"
#include "Palette.h"
#include "Picture.h"

namespace {

// A "C" that holds a gem, 64 units square.
Shape mark(QRgb ground)
{
    QPainterPath letter;
    const QRectF bowl(15, 15, 34, 34);
    letter.arcMoveTo(bowl, 45);
    letter.arcTo(bowl, 45, 270);
    return layers({box({0, 0, 64, 64}, ground, 14), stroke(letter, kWhite, 8),
                   fill("M33 23 L42 32 L33 41 L24 32 Z", kGold), fill("M24 32 H42 L33 41 Z", kShade)});
}

Shape logo()
{
    return layers({moved({22, 19}, mark(kNavy)), lettering("Curatorix", {100, 27, 164, 30}, kInk),
                   lettering("Suite", {266, 27, 89, 30}, kBlue), box({101, 68, 254, 3}, kGold, 1.5)});
}

Shape smallLogo(QRgb colour)
{
    return layers({moved({1, 9}, scaled({}, 26.0 / 64, mark(colour))), lettering("Curatorix", {31, 11, 56, 11}, colour),
                   lettering("Suite", {31, 24, 30, 11}, kSteel)});
}

} // namespace

Pictures brandPictures()
{
    return {
        {"kzicon-p.ico", {64, 64}, mark(kNavy), kDoubleDensity},
        {"appicon.png", {64, 64}, mark(kNavy), kDoubleDensity}, // for the desktop entry
        {"logo.png", {380, 102}, logo()},
        {"logo1.png", {88, 44}, smallLogo(kNavy)},
        {"logo1h.png", {88, 44}, smallLogo(kBlue)},
    };
}

#include "../Motifs.h"

#include "../Fonts.h"
#include "../Palette.h"

namespace {

Shape dial(QPointF centre, qreal radius, QRgb metal, QRgb face, QRgb hands)
{
    const Shape unitDial =
        layers({disc({}, 22, metal), disc({}, 18, face), fanned(12, {}, 30, stroke("M0 -15.5 V-14", hands, 1.4)),
                stroke("M-7 -5 L0 0 L9 -8", hands, 2.2), stroke("M0 0 L-3 11", kRed, 1), disc({}, 2, kRed)});
    return moved(centre, scaled({}, radius / 22, unitDial));
}

Shape lens(QPointF centre, qreal radius)
{
    return layers({disc(centre, radius, kSilver), disc(centre, radius * 0.8, kInk), disc(centre, radius * 0.5, kBlue),
                   disc(centre - QPointF(radius, radius) * 0.2, radius * 0.16, kWhite)});
}

} // namespace

Shape Motif::boxCamera()
{
    return layers({box({34, 13, 28, 10}, kSlate, 2), box({23, 42, 50, 12}, kSteel, 2), box({28, 20, 40, 62}, kInk, 5),
                   box({33, 25, 30, 52}, kSlate, 3), lens({48, 38}, 10), lens({48, 62}, 13)});
}

Shape Motif::cassette()
{
    return layers({box({14, 26, 68, 45}, kInk, 4), box({19, 31, 58, 27}, kCream, 2), box({19, 35, 58, 4}, kRed),
                   box({28, 42, 40, 13}, kSlate, 6.5), repeated(2, {26, 0}, disc({35, 48.5}, 4, kWhite)),
                   fill("M28 71 L32 62 H64 L68 71 Z", kSteel)});
}

Shape Motif::codeWindow()
{
    return layers({box({15, 21, 66, 54}, kSlate, 5), box({18, 32, 60, 40}, kInk, 2), disc({22, 27}, 2, kRed),
                   disc({29, 27}, 2, kGold), disc({36, 27}, 2, kLime), glyph(Glyph::Code, {30, 38, 36, 28}, kSky)});
}

Shape Motif::digitalWatch()
{
    return layers({box({35, 13, 26, 70}, kSlate, 5), box({23, 39, 50, 18}, kSteel, 2), box({26, 28, 44, 40}, kInk, 9),
                   box({31, 37, 34, 22}, kLime, 3), lettering("10:08", {33, 41, 30, 14}, kInk)});
}

Shape Motif::instantCamera()
{
    return layers({panel({18, 19, 60, 48}, kWhite, kSteel, 7, 1.5), box({44, 50, 3, 12}, kRed),
                   box({47, 50, 3, 12}, kGold), box({50, 50, 3, 12}, kBlue), lens({48, 39}, 14),
                   box({64, 25, 9, 8}, kInk, 2), disc({26, 48}, 3.5, kRed), box({15, 59, 66, 13}, kInk, 3),
                   box({30, 65, 36, 17}, kWhite), box({33, 65, 30, 11}, kSky)});
}

Shape Motif::pocketWatch()
{
    return layers(
        {ring({48, 19}, 6, kBrass, 2.5), box({44, 21, 8, 9}, kBrass, 2), dial({48, 55}, 27, kGold, kCream, kBrown)});
}

Shape Motif::record(QRgb label)
{
    const QPointF centre(48, 48);
    return layers({disc(centre, 33, kInk), ring(centre, 28, kSlate, 0.8), ring(centre, 23, kSlate, 0.8),
                   ring(centre, 18, kSlate, 0.8), fanned(2, centre, 180, stroke("M25 39 Q29 29 39 25", kGleam, 2)),
                   disc(centre, 12, label), disc(centre, 2, kWhite)});
}

Shape Motif::sleevedRecord()
{
    return layers({moved({13, 0}, scaled({48, 48}, 0.72, record(kGold))), box({11, 22, 50, 52}, kOrange, 2),
                   disc({36, 48}, 17, kGold), disc({36, 48}, 9, kRed)});
}

Shape Motif::softwareBox()
{
    return layers({box({18, 16, 46, 62}, kBlue, 3), box({18, 16, 8, 62}, kShade, 3),
                   glyph(Glyph::Cog, {33, 25, 24, 24}, kWhite), emoji(U'💿', {46, 47, 36, 36})});
}

Shape Motif::turntable()
{
    return layers({box({13, 20, 70, 56}, kWood, 5), moved({-7, 0}, scaled({48, 48}, 0.72, record(kTeal))),
                   disc({73, 29}, 5, kInk), stroke("M73 29 V48 L58 60", kMist, 2.5), disc({75, 68}, 3, kCream)});
}

Shape Motif::wristwatch(QRgb strap, QRgb metal, QRgb face, QRgb hands)
{
    return layers(
        {box({36, 12, 24, 72}, strap, 5), box({68, 44, 6, 8}, metal, 1.5), dial({48, 48}, 23, metal, face, hands)});
}

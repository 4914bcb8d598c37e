#include "../Motifs.h"

#include "../Fonts.h"
#include "../Palette.h"
#include "../Picture.h"

namespace {

Shape signature(QRgb colour)
{
    return stroke("M22 60 C34 46 36 32 31 36 C26 42 30 66 35 56 C39 48 42 48 41 55 C41 60 46 50 49 51 "
                  "C48 60 54 54 58 52 Q60 57 68 53",
                  colour, 2.2);
}

QPainterPath perforatedOutline()
{
    constexpr int kPitch = 8;
    constexpr qreal kHole = 2.4;
    const QRect paper(20, 16, 7 * kPitch, 8 * kPitch);
    QPainterPath holes;
    for (int x = 0; x <= paper.width(); x += kPitch) {
        for (int y = 0; y <= paper.height(); y += kPitch) {
            if (x % paper.width() == 0 || y % paper.height() == 0)
                holes.addEllipse(QPointF(paper.x() + x, paper.y() + y), kHole, kHole);
        }
    }
    QPainterPath path;
    path.addRect(paper);
    return path - holes;
}

} // namespace

Shape Motif::autograph()
{
    return layers({panel({13, 27, 68, 48}, kWhite, kSilver, 3), signature(kNavy), box({21, 65, 52, 1.5}, kSilver),
                   emoji(U'🖋', {53, 17, 32, 32})});
}

Shape Motif::book(QRgb cover, char16_t emblem)
{
    return layers({box({23, 16, 50, 64}, cover, 5), box({23, 16, 9, 64}, kShade, 4), box({27, 70, 46, 7}, kCream, 3),
                   glyph(emblem, {40, 25, 25, 25}, kWhite), box({40, 57, 25, 3}, kGold, 1.5)});
}

Shape Motif::bookshelf()
{
    const auto spine = [](qreal x, qreal top, QRgb colour) {
        return layers(
            {box({x, top, 12, 74 - top}, colour, 2), box({x, top + 7, 12, 3}, kCream), box({x, 63, 12, 3}, kCream)});
    };
    return layers({spine(17, 26, kRed), spine(30, 20, kNavy), spine(43, 30, kGreen),
                   turned({67, 74}, -14, spine(67, 26, kOrange)), box({13, 74, 70, 5}, kBrown, 2)});
}

Shape Motif::comic(QRgb cover, char32_t hero)
{
    return layers({box({22, 14, 52, 68}, cover, 3), lettering("COMICS", {27, 19, 42, 10}, kWhite),
                   fill(starOutline({48, 56}, 24, 18, 12), kGold), emoji(hero, {32, 40, 32, 32})});
}

Shape Motif::easel()
{
    return layers({stroke("M48 14 V76 M41 24 L28 81 M55 24 L68 81", kWood, 4), box({20, 20, 56, 42}, kWhite, 1),
                   landscape({23, 23, 50, 36}, kSky, kGreen, kGold), box({17, 61, 62, 5}, kBrown, 2)});
}

Shape Motif::herbarium()
{
    return layers({panel({21, 14, 54, 68}, kCream, kSilver, 2), emoji(U'🌿', {26, 20, 44, 44}),
                   repeated(2, {0, 5}, box({47, 69, 22, 2}, kSteel, 1))});
}

Shape Motif::signedPhoto()
{
    return layers({panel({21, 14, 54, 68}, kWhite, kSilver, 2), box({26, 19, 44, 42}, kSky),
                   glyph(Glyph::User, {31, 27, 34, 34}, kNavy),
                   moved({3, 22}, scaled({48, 48}, 0.8, signature(kWine)))});
}

Shape Motif::stamp(QRgb colour, char16_t emblem, const char* value)
{
    const QPainterPath paper = perforatedOutline();
    return layers({stroke(paper, kSteel, 1.2), fill(paper, kWhite), box({26, 22, 44, 52}, colour),
                   glyph(emblem, {33, 28, 30, 28}, kWhite), lettering(value, {52, 61, 15, 9}, kWhite),
                   repeated(2, {0, 4}, box({30, 63, 16, 2}, kGleam))});
}

Shape Motif::tradingCard(QRgb colour, char32_t subject)
{
    const Shape front =
        layers({panel({28, 17, 46, 64}, kWhite, colour, 5, 4), emoji(subject, {36, 25, 30, 30}),
                box({30, 60, 42, 19}, colour), repeated(3, {10, 0}, glyph(Glyph::Star, {37, 65, 8, 8}, kGold))});
    return layers({turned({44, 76}, -15, panel({26, 17, 44, 60}, kSilver, kSteel, 5, 3)), moved({3, 0}, front)});
}

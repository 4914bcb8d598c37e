// The larger icons: item pages, statistics and the big buttons of the choosers.
#include "Fonts.h"
#include "Palette.h"
#include "Picture.h"

namespace {

Shape textLines(int count, const QRectF& first, qreal step)
{
    return repeated(count, {0, step}, box(first, kSilver, first.height() / 2));
}

// Page icons are 48 units square.
Picture pageIcon(const char* name, QRgb colour, const Shape& content)
{
    const Shape card = layers({panel({2, 5, 44, 38}, kWhite, colour, 4, 2), box({3, 7, 42, 6}, colour)});
    return {name, {48, 48}, layers({card, content}), kDoubleDensity};
}

Picture statistic(const char* name, QRgb colour, const Shape& sign)
{
    return {name, {32, 32}, layers({box({0, 0, 32, 32}, colour, 6), sign})};
}

// The choosers' icons are 64 units square.
Shape sheet(const Shape& content)
{
    return layers(
        {fill("M14 4 H40 L53 17 V57 Q53 60 50 60 H14 Q11 60 11 57 V7 Q11 4 14 4 Z", kWhite),
         fill("M40 4 V17 H53 Z", kMist),
         stroke("M14 4 H40 L53 17 V57 Q53 60 50 60 H14 Q11 60 11 57 V7 Q11 4 14 4 Z M40 4 V17 H53", kSlate, 2),
         content});
}

Shape badge(char16_t code, QRgb colour)
{
    return layers({disc({49, 49}, 14, kWhite), disc({49, 49}, 12.5, colour), glyph(code, {41, 41, 16, 16}, kWhite)});
}

Shape smallCard()
{
    return layers(
        {panel({0, 0, 28, 22}, kWhite, kSlate, 3, 2), box({5, 6, 8, 10}, kOrange, 1), textLines(3, {15, 6, 8, 2}, 4)});
}

Pictures pageIcons()
{
    return {
        pageIcon("grp1.png", kBlue,
                 layers({landscape({8, 18, 15, 19}, kSky, kForest, kWhite), box({26, 18, 14, 3}, kBlue, 1.5),
                         textLines(3, {26, 25, 14, 2}, 5)})),
        pageIcon("grp2.png", kTeal,
                 layers({repeated(3, {0, 7}, disc({11, 21}, 2.5, kTeal)), textLines(3, {17, 20, 23, 2}, 7)})),
        pageIcon("grp3.png", kOrange, glyph(Glyph::Puzzle, {13, 16, 22, 21}, kOrange)),
        pageIcon("grp4.png", kPurple, landscape({7, 16, 34, 22}, kPaleViolet, kPurple, kGold)),
    };
}

Pictures statistics()
{
    return {
        statistic("statcomp32.png", kSlate, glyph(Glyph::Database, {7, 7, 18, 18}, kWhite)),
        statistic("pchart32.png", kBlue,
                  layers({fill(circleOutline({15, 17}, 9) - outline("M15 0 H32 V17 H15 Z"), kWhite),
                          fill("M17 6 C22 6 26 10 26 15 H17 Z", kGold)})),
        statistic("lchart32.png", kBlue,
                  layers({stroke("M7 7 V25 H26", kWhite, 2), stroke("M11 20 L15 14 L19 17 L25 9", kGold, 2.5)})),
        statistic("cchart32.png", kBlue,
                  layers({box({7, 17, 5, 8}, kWhite), box({14, 7, 5, 18}, kGold), box({21, 12, 5, 13}, kWhite)})),
        statistic("sum32.png", kTeal, stroke("M22 8 H10 L17 16 L10 24 H22", kWhite, 2.5)),
        statistic("average32.png", kTeal, stroke("M10 8 H22 M11 13 L21 25 M21 13 L11 25", kWhite, 2.5)),
        statistic("formula32.png", kPurple,
                  stroke("M6 25 Q10 26 11 20 L12 12 Q13 6 17 7 M8 14 H15 M18 16 L25 24 M25 16 L18 24", kWhite, 2.2)),
        statistic("script32.png", kPurple, glyph(Glyph::Code, {5, 5, 22, 22}, kWhite)),
    };
}

Pictures reportKinds()
{
    const auto kind = [](const char* name, const Shape& shape) {
        return Picture{name, {64, 64}, shape, kDoubleDensity};
    };
    const Shape checks = repeated(3, {0, 11}, stroke("M17 24 L20 27 L25 21", kGreen, 2.5));
    return {
        kind("rep-adv.png", layers({sheet(layers({landscape({17, 21, 16, 14}, kSky, kForest, kWhite),
                                                  textLines(3, {36, 22, 11, 2}, 5), textLines(3, {17, 40, 24, 2}, 6)})),
                                    badge(Glyph::Pencil, kBlue)})),
        kind("rep-wiz-list.png",
             layers({sheet(layers({checks, textLines(3, {29, 23, 18, 3}, 11)})), badge(Glyph::Magic, kGreen)})),
        kind("rep-wiz-card.png", layers({repeated(2, {0, 26}, repeated(2, {31, 0}, moved({2, 7}, smallCard()))),
                                         badge(Glyph::Magic, kOrange)})),
        kind("rep-pdf.png", sheet(layers({textLines(2, {17, 21, 28, 2}, 6), box({5, 35, 41, 18}, kRed, 3),
                                          lettering("PDF", {10, 39, 31, 10}, kWhite)}))),
        kind("rep-html.png", layers({sheet(glyph(Glyph::Code, {18, 22, 27, 20}, kSlate)), badge(Glyph::Globe, kTeal)})),
    };
}

Pictures templateSources()
{
    const Shape drum =
        layers({oval({10, 14, 40, 14}, kSlate), box({10, 11, 40, 10}, kSlate), oval({10, 4, 40, 14}, kMist)});
    return {
        {"new-web.png",
         {64, 64},
         layers(
             {disc({31, 31}, 27, kWhite), glyph(Glyph::Globe, {4, 4, 54, 54}, kBlue), badge(Glyph::Download, kGreen)})},
        {"new-gen.png", {64, 64}, layers({sheet(textLines(5, {17, 23, 28, 2}, 7)), badge(Glyph::Star, kBlue)})},
        {"new-db.png",
         {64, 64},
         layers({moved({0, 30}, repeated(3, {0, -14}, drum)), badge(Glyph::FolderOpen, kOrange)})},
    };
}

} // namespace

Shape landscape(const QRectF& rect, QRgb sky, QRgb hills, QRgb sun)
{
    const QTransform toRect = QTransform::fromTranslate(rect.x(), rect.y()).scale(rect.width(), rect.height());
    const QPainterPath ridge = outline("M0 1 V0.82 L0.3 0.4 L0.56 0.74 L0.72 0.56 L1 0.88 V1 Z");
    const qreal side = qMin(rect.width(), rect.height());
    return layers(
        {box(rect, sky), disc(toRect.map(QPointF(0.72, 0.27)), side / 8, sun), fill(toRect.map(ridge), hills)});
}

Pictures chooserPictures()
{
    return joined({pageIcons(), statistics(), reportKinds(), templateSources()});
}

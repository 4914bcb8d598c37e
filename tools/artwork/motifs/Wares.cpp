#include "../Motifs.h"

#include "../Fonts.h"
#include "../Palette.h"

Shape Motif::barrel()
{
    const QPainterPath body = outline("M29 17 H67 Q82 48 67 79 H29 Q14 48 29 17 Z");
    return clipped(body, layers({box({0, 0, 96, 96}, kWood),
                                 stroke("M39 17 Q31 48 39 79 M57 17 Q65 48 57 79 M48 17 V79", kBrown, 1.2),
                                 repeated(2, {0, 37}, box({0, 27, 96, 5}, kSlate)), disc({48, 48}, 5, kBrown)}));
}

Shape Motif::bottle(QRgb glass, QRgb label)
{
    return layers(
        {fill("M44 15 H52 V30 C52 37 60 37 60 46 V79 Q60 83 56 83 H40 Q36 83 36 79 V46 C36 37 44 37 44 30 Z", glass),
         box({43, 12, 10, 9}, label, 1.5), box({36, 52, 24, 21}, kCream), disc({48, 62.5}, 6, label),
         stroke("M40 48 Q40 42 44 39", kGleam, 2)});
}

Shape Motif::can(QRgb colour)
{
    return layers({box({33, 19, 30, 60}, kSteel, 3), box({30, 24, 36, 51}, colour, 4), disc({49, 49}, 12, kCream),
                   fanned(8, {49, 49}, 45, fill("M49 47 L46 40 Q49 38.5 52 40 Z", kGold)),
                   box({33, 28, 2.5, 43}, kGleam, 1.25)});
}

Shape Motif::canister()
{
    return layers({disc({48, 19}, 5, kBrass), box({25, 28, 46, 53}, kTeal, 5), box({22, 22, 52, 10}, kGold, 3),
                   box({25, 32, 46, 3}, kShade), oval({31, 42, 34, 28}, kCream),
                   lettering("TEA", {37, 50, 22, 12}, kBrown)});
}

Shape Motif::cartridges()
{
    return repeated(
        3, {20, 0},
        layers({fill("M23 39 Q23 24 28 17 Q33 24 33 39 Z", kWood), fill("M23 37 H33 L35 44 V74 H21 V44 Z", kGold),
                box({20, 74, 16, 5}, kBrass, 1), box({24, 46, 2, 25}, kGleam)}));
}

Shape Motif::coin(QRgb face, QRgb relief, const char* value)
{
    const QPointF centre(48, 48);
    const Shape laurel = turned(centre, 14, fanned(6, centre, 19, turned({48, 69}, 30, oval({44, 67, 8, 4}, relief))));
    return layers({disc(centre, 33, relief), disc(centre, 31, face), ring(centre, 28, kGleam, 2), laurel,
                   mirrored(48, laurel), glyph(Glyph::Star, {44, 23, 8, 8}, relief),
                   lettering(value, {35, 36, 26, 23}, relief)});
}

Shape Motif::coinStacks()
{
    const Shape piece = layers({oval({0, 4, 34, 14}, kBrass), box({0, 7, 34, 4}, kBrass), oval({0, 0, 34, 14}, kGold)});
    return layers({moved({44, 54}, repeated(7, {0, -6}, piece)), moved({17, 62}, repeated(4, {0, -6}, piece))});
}

Shape Motif::crownCap(QRgb colour, char16_t emblem)
{
    const QPainterPath crimp = starOutline({48, 48}, 32, 28, 21);
    return layers({stroke(crimp, kSteel, 3), fill(crimp, kSilver), disc({48, 48}, 25, colour),
                   ring({48, 48}, 20, kWhite, 1.5), glyph(emblem, {36, 35, 24, 24}, kWhite)});
}

Shape Motif::helmet()
{
    const QPainterPath shell = outline("M17 52 C15 12 72 8 78 48 L81 68 Q80 77 70 77 L26 70 Q18 66 17 52 Z");
    return clipped(shell,
                   layers({box({0, 0, 96, 96}, kRed), stroke("M16 44 Q36 24 72 29", kWhite, 4),
                           fill("M82 38 H50 Q40 39 41 47 Q44 58 82 61 Z", kInk), stroke("M56 43 H70", kGleam, 2.5),
                           disc({46, 46}, 2.5, kSilver), stroke("M20 69 L72 77", kInk, 6)}));
}

Shape Motif::marble(QRgb glass, QRgb swirl)
{
    return layers(
        {clipped(
             circleOutline({48, 48}, 30),
             layers({box({0, 0, 96, 96}, glass), fill("M20 66 C30 26 56 58 76 28 C72 72 40 44 20 66 Z", swirl),
                     fill("M20 66 C40 44 72 72 76 28 C80 80 44 54 20 66 Z", kWhite), ring({44, 44}, 36, kShade, 8)})),
         turned({36, 30}, -35, oval({28, 27, 15, 7}, kWhite))});
}

Shape Motif::pistol()
{
    return layers({stroke("M40 44 V54 H50 Q56 54 56 44 M47 44 Q46 48 48 50", kSlate, 2.5),
                   fill("M23 40 H43 L36 73 H17 Z", kInk), fill("M26 47 H37 L33 69 H22 Z", kWood),
                   box({20, 38, 54, 7}, kInk, 2), box({73, 25, 4, 5}, kInk), box({17, 28, 64, 12}, kSlate, 2),
                   repeated(4, {3.5, 0}, box({23, 30, 1.5, 8}, kSilver))});
}

Shape Motif::revolver()
{
    return layers({stroke("M35 50 Q35 60 43 59 Q50 58 49 48 M42 50 Q41 53 43 55 M29 35 L24 29", kSlate, 2.5),
                   fill("M25 42 L36 50 Q27 58 29 72 H13 Q12 52 25 42 Z", kBrown), box({50, 33, 34, 7}, kSteel, 1),
                   box({50, 41, 22, 3}, kSlate, 1), fill("M77 33 L81 28 V33 Z", kSlate),
                   fill("M23 44 L31 31 H54 V51 H34 Z", kSteel), box({35, 34, 16, 14}, kSlate, 2),
                   repeated(2, {0, 5}, box({38, 38, 10, 1.5}, kSilver))});
}

Shape Motif::rifle()
{
    return turned({48, 48}, -38,
                  layers({box({40, 43, 54, 3.5}, kSlate, 1), box({89, 40.5, 2, 3}, kSlate),
                          stroke("M35 51 Q39 60 45 51", kSlate, 2),
                          fill("M4 48 L24 48 L32 45.5 H74 L72 51 L34 53 L27 55 L6 62 Z", kBrown),
                          box({34, 42, 15, 8}, kSteel, 2), box({64, 42.5, 2.5, 9}, kGold)}));
}

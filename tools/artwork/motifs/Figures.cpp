#include "../Motifs.h"

#include "../Fonts.h"
#include "../Palette.h"

Shape Motif::doll(QRgb hair, QRgb dress)
{
    const Shape side =
        layers({stroke("M44.5 66 V81 M42 37 L33 48 L41 52", kPeach, 3.5), box({41, 80, 6, 4}, dress, 2)});
    return layers({fill("M48 11 C62 11 58 28 63 39 H33 C38 28 34 11 48 11 Z", hair), side, mirrored(48, side),
                   box({45.5, 28, 5, 10}, kPeach),
                   fill("M41 35 L48 38 L55 35 L52 48 L65 70 Q48 76 31 70 L44 48 Z", dress),
                   box({43.5, 46, 9, 3}, kWhite), oval({41, 15, 14, 17}, kPeach),
                   fill("M40 23 Q40 11 51 13 Q58 15 56 23 L50 17 Z", hair),
                   repeated(2, {6, 0}, disc({45, 23.5}, 1, kInk)), stroke("M46.5 28 Q48 29 49.5 28", kRed, 1.2)});
}

Shape Motif::gnome(QRgb hat, QRgb coat)
{
    return layers({repeated(2, {19, 0}, oval({30, 75, 17, 9}, kBrown)), box({28, 48, 40, 31}, coat, 13),
                   repeated(2, {40, 0}, disc({28, 65}, 4, kPeach)),
                   fill("M32 42 H64 Q66 62 48 75 Q30 62 32 42 Z", kWhite), oval({36, 36, 24, 16}, kPeach),
                   fill("M30 43 Q38 20 54 10 Q56 28 66 43 Q48 36 30 43 Z", hat),
                   repeated(2, {12, 0}, disc({42, 44}, 1.4, kInk)), disc({48, 49}, 4, kPink)});
}

Shape Motif::rubberDuck(QRgb body)
{
    return layers({fill("M27 32 Q20 36 13 35 Q16 44 28 42 Z", kOrange), disc({39, 34}, 15, body),
                   fill("M30 46 C14 58 22 77 44 77 H58 C78 77 84 56 80 42 Q70 53 50 46 Z", body),
                   fill("M42 57 Q56 59 68 54 C66 72 44 72 42 57 Z", kShade), disc({35, 31}, 2.5, kInk)});
}

Shape Motif::snowGlobe(QRgb base, char32_t scene)
{
    const Shape snow =
        layers({repeated(3, {17, -3}, disc({31, 26}, 1.4, kWhite)), repeated(2, {42, 3}, disc({27, 40}, 1.4, kWhite))});
    return layers(
        {clipped(circleOutline({48, 42}, 29), layers({box({0, 0, 96, 96}, kSky), oval({12, 56, 72, 30}, kWhite), snow,
                                                      emoji(scene, {31, 27, 34, 34})})),
         ring({48, 42}, 29, kBlue, 1.2), fill("M29 66 H67 L73 82 H23 Z", base), box({27, 65, 42, 4}, kGold, 2)});
}

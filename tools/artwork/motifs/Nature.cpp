#include "../Motifs.h"

#include "../Palette.h"

#include <QtMath>

namespace {

Shape flowerPot()
{
    return layers({fill("M33 66 H63 L59 83 H37 Z", kWood), box({30, 61, 36, 8}, kOrange, 2)});
}

} // namespace

Shape Motif::agate()
{
    const QPainterPath slice = outline("M15 58 Q13 48 24 42 Q30 38 33 28 Q37 17 50 20 Q58 22 68 20 Q82 19 80 36 "
                                       "Q78 44 80 52 Q82 66 68 70 Q58 72 50 77 Q40 81 30 74 Q17 68 15 58 Z");
    const auto band = [&](qreal size, QRgb colour) { return scaled({55, 46}, size, fill(slice, colour)); };
    return layers({band(1, kBrown), band(0.9, kOrange), band(0.74, kCream), band(0.66, kWood), band(0.52, kPeach),
                   band(0.38, kWine), fill(starOutline({53, 47}, 8, 4.5, 7), kCream)});
}

Shape Motif::augerShell()
{
    const Shape whorl = layers(
        {oval({33, 52, 30, 25}, kWood), oval({34, 51, 28, 22}, kPeach), stroke("M36 63 Q48 69 60 59", kWhite, 2)});
    return turned({48, 48}, 35, [whorl](QPainter& painter) {
        for (const qreal size : {0.17, 0.25, 0.35, 0.48, 0.64, 0.83, 1.08})
            scaled({48, 6}, size, whorl)(painter);
        layers({oval({48, 66, 15, 21}, kWood), oval({51, 69, 9, 15}, kBrown)})(painter);
    });
}

Shape Motif::ballCactus()
{
    return layers({oval({26, 26, 44, 42}, kGreen),
                   stroke("M48 28 V62 M44 28 Q28 44 38 62 M52 28 Q68 44 58 62", kForest, 1.5),
                   fanned(5, {48, 27}, 36, oval({35, 23.5, 13, 7}, kPink)), disc({48, 26}, 3, kGold), flowerPot()});
}

Shape Motif::columnCactus()
{
    return layers({stroke("M48 21 V62", kGreen, 15),
                   stroke("M31 31 V40 Q31 48 44 48 M65 25 V33 Q65 41 52 41", kGreen, 9),
                   stroke("M45.5 21 V60 M50.5 21 V60", kLime, 1.2), flowerPot()});
}

Shape Motif::crystals()
{
    const Shape prism =
        layers({fill("M38 76 V30 L48 14 L58 30 V76 Z", kLilac), fill("M48 76 V14 L58 30 V76 Z", kPurple),
                fill("M38 30 L48 14 L58 30 L48 35 Z", kGleam)});
    const QPointF root(48, 80);
    return layers({turned(root, -33, scaled(root, 0.78, prism)), turned(root, 35, scaled(root, 0.7, prism)), prism,
                   fill("M24 82 L32 71 L50 69 L65 72 L72 82 Z", kSlate)});
}

Shape Motif::scallop(QRgb colour, QRgb ribs)
{
    const QPointF hinge(48, 74);
    const QPainterPath rib = outline("M48 74 L42 29 C42 19 54 19 54 29 Z");
    return layers({fill("M33 78 L37 64 H59 L63 78 Z", ribs),
                   turned(hinge, -39, fanned(7, hinge, 13, layers({fill(rib, colour), stroke(rib, ribs, 1.5)})))});
}

Shape Motif::spiralShell()
{
    // Each chamber is a little larger than the one before and lies a little further round.
    constexpr int kChambers = 34;
    constexpr qreal kGrowth = 0.935, kTurn = 22;
    const QPointF eye(44, 44);
    const Shape chamber = layers({disc({57, 60}, 20, kWood), disc({57, 60}, 18.3, kPeach)});
    return [=](QPainter& painter) {
        for (int age = kChambers; age >= 0; --age)
            turned(eye, -kTurn * age, scaled(eye, qPow(kGrowth, age), chamber))(painter);
        disc({57, 60}, 13, kWood)(painter);
    };
}

Shape Motif::succulent()
{
    const QPointF root(48, 63);
    const QPainterPath leaf = outline("M48 63 Q35 42 48 20 Q61 42 48 63 Z");
    const auto tier = [&](int count, qreal size, QRgb colour) {
        constexpr qreal kSpread = 30;
        const Shape blade = scaled(root, size, layers({fill(leaf, colour), stroke(leaf, kForest, 1)}));
        return turned(root, -kSpread * (count - 1) / 2, fanned(count, root, kSpread, blade));
    };
    return layers({tier(5, 0.95, kTeal), tier(4, 0.72, kGreen), tier(3, 0.48, kLime), flowerPot()});
}

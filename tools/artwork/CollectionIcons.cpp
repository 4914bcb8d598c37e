// The icons that a collection can wear: one set for each kind of collection.
#include "Fonts.h"
#include "Motifs.h"
#include "Palette.h"
#include "Picture.h"

using namespace Motif;

namespace {

constexpr QPointF kCentre(48, 48);

// Its files are the word followed by 01, 02 and so on.
struct IconSet {
    const char* word;
    QRgb tint;
    std::vector<Shape> motifs;
};

using IconSets = std::vector<IconSet>;

Shape sign(char32_t code)
{
    return emoji(code, {15, 15, 66, 66});
}

Shape pair(const Shape& left, const Shape& right)
{
    return layers({moved({-19, 0}, left), moved({14, 6}, scaled(kCentre, 0.85, right))});
}

Shape trio(const Shape& first, const Shape& second, const Shape& third)
{
    const auto small = [](QPointF offset, const Shape& shape) { return moved(offset, scaled(kCentre, 0.58, shape)); };
    return layers({small({0, -16}, first), small({-18, 15}, second), small({18, 15}, third)});
}

IconSets paperSets()
{
    return {
        {"ctbook",
         kSand,
         {sign(U'📚'), sign(U'📖'), bookshelf(), sign(U'📕'), book(kForest, Glyph::Paw), book(kBlue, Glyph::Ship),
          sign(U'📔'), sign(U'📓'), book(kNavy, Glyph::Rocket), book(kInk, Glyph::Detective), book(kWine, Glyph::Heart),
          book(kOrange, Glyph::Cutlery), book(kTeal, Glyph::Globe), book(kPurple, Glyph::Magic),
          book(kBrown, Glyph::Bank), book(kGreen, Glyph::Flask)}},
        {"ctcomics", kPaleYellow, {comic(kRed, U'🦸'), comic(kNavy, U'🚀'), comic(kPurple, U'🦇')}},
        {"ctstamp",
         kPaleBlue,
         {stamp(kRed, Glyph::User, "10"), stamp(kBlue, Glyph::Plane, "25"), stamp(kGreen, Glyph::Leaf, "5"),
          stamp(kPurple, Glyph::Bank, "40"), stamp(kOrange, Glyph::Paw, "15"), stamp(kNavy, Glyph::Ship, "50"),
          stamp(kTeal, Glyph::Globe, "80")}},
        {"ctmoney", kPaleGreen, {sign(U'💵'), sign(U'💰')}},
        {"ctsign", kPaleViolet, {autograph(), signedPhoto()}},
        {"ctpnt", kPaleOrange, {sign(U'🖼'), sign(U'🎨'), easel()}},
        {"ctspc",
         kPaleYellow,
         {tradingCard(kNavy, U'⚾'), tradingCard(kRed, U'🏀'), tradingCard(kForest, U'🐉'),
          tradingCard(kPurple, U'🧙')}},
    };
}

IconSets deviceSets()
{
    return {
        {"ctwatch",
         kPaleBlue,
         {wristwatch(kBrown, kGold, kCream, kInk), wristwatch(kSteel, kSilver, kNavy, kWhite), sign(U'⌚'),
          digitalWatch(), pocketWatch(), sign(U'⏱'), sign(U'⏰'), wristwatch(kPink, kSlate, kInk, kWhite)}},
        {"ctcam", kPaleTeal, {sign(U'📷'), sign(U'📸'), boxCamera(), instantCamera(), sign(U'📹'), sign(U'🎥')}},
        {"ctmovie", kPaleRose, {sign(U'🎬'), sign(U'🎞'), sign(U'📽')}},
        {"ctmusic", kPaleViolet, {sign(U'🎵'), sign(U'🎧'), sign(U'🎸'), sign(U'🎹'), sign(U'🎷')}},
        {"ctrecord", kPaleOrange, {record(kRed), sleevedRecord(), turntable(), cassette(), sign(U'💿')}},
        {"ctsoft", kPaleBlue, {softwareBox(), sign(U'💾'), codeWindow(), sign(U'💻'), sign(U'🖥'), sign(U'📀')}},
        {"ctcar", kPaleBlue, {sign(U'🚗'), sign(U'🏎'), sign(U'🚙'), sign(U'🚕'), sign(U'🛻')}},
        {"ctmoto", kPaleOrange, {sign(U'🏍'), sign(U'🛵'), helmet()}},
        {"ctmodel",
         kPaleTeal,
         {sign(U'🚂'), sign(U'✈'), sign(U'⛵'), sign(U'🚁'), sign(U'🚀'), sign(U'🚢'), sign(U'🚒'), sign(U'🚜'), sign(U'🛩'),
          sign(U'🚌')}},
    };
}

IconSets wareSets()
{
    return {
        {"ctwine",
         kPaleRose,
         {pair(bottle(kForest, kWine), sign(U'🍷')), sign(U'🍷'), sign(U'🍾'), sign(U'🍇'), barrel()}},
        {"ctbot",
         kPaleYellow,
         {pair(bottle(kGreen, kRed), can(kBlue)), bottle(kBrown, kBrass), can(kOrange), sign(U'🥫')}},
        {"ctcaps",
         kPaleYellow,
         {crownCap(kRed, Glyph::Star),
          trio(crownCap(kBlue, Glyph::Anchor), crownCap(kGreen, Glyph::Leaf), crownCap(kOrange, Glyph::Bolt))}},
        {"ctantiq",
         kSand,
         {sign(U'🏺'), sign(U'🕰'), sign(U'📜'), sign(U'🪑'), sign(U'🫖'), sign(U'🪞'), sign(U'⏳')}},
        {"ctkeys", kSand, {sign(U'🗝'), sign(U'🔑')}},
        {"ctcanister", kPaleOrange, {canister()}},
        {"ctcoin", kPaleTeal, {sign(U'🪙'), coin(kSilver, kSlate, "50"), coin(kCopper, kBrown, "2"), coinStacks()}},
        {"ctmedal", kPaleBlue, {sign(U'🎖'), sign(U'🏅'), sign(U'🥈')}},
        {"ctgun", kSand, {revolver(), pistol(), rifle(), cartridges()}},
        {"ctweapon", kSand, {sign(U'⚔'), sign(U'🗡'), sign(U'🪓'), sign(U'🏹')}},
        {"ctclt",
         kPaleViolet,
         {sign(U'👕'), sign(U'👗'), sign(U'👖'), sign(U'🧥'), sign(U'👔'), sign(U'👠'), sign(U'👟'), sign(U'👜'), sign(U'🎩'),
          sign(U'👒'), sign(U'🕶')}},
    };
}

IconSets natureSets()
{
    return {
        {"ctinsects", kPaleGreen, {sign(U'🦋'), sign(U'🐞'), sign(U'🪲'), sign(U'🐝'), sign(U'🦗')}},
        {"ctcactus", kPaleYellow, {sign(U'🌵'), ballCactus(), columnCactus(), succulent()}},
        {"ctplant", kPaleGreen, {sign(U'🪴'), sign(U'🌷'), sign(U'🌻'), sign(U'🌹'), sign(U'🌱'), sign(U'🌴')}},
        {"ctherb", kPaleGreen, {herbarium()}},
        {"ctrock", kPaleViolet, {crystals(), sign(U'🪨'), sign(U'💎'), agate()}},
        {"ctshell",
         kPaleTeal,
         {sign(U'🐚'), scallop(kPeach, kOrange), spiralShell(), augerShell(), sign(U'🦪'),
          trio(scallop(kPaleRose, kPink), spiralShell(), fill(starOutline(kCentre, 35, 14, 5), kOrange))}},
    };
}

IconSets playSets()
{
    return {
        {"ctduck",
         kPaleBlue,
         {rubberDuck(kGold), sign(U'🦆'), trio(rubberDuck(kPink), rubberDuck(kGold), rubberDuck(kTeal))}},
        {"ctgnome",
         kPaleGreen,
         {gnome(kRed, kBlue), layers({moved({-8, 0}, gnome(kForest, kOrange)), emoji(U'🍄', {60, 59, 24, 24})})}},
        {"ctmarble",
         kPaleViolet,
         {marble(kBlue, kGold), trio(marble(kGreen, kGold), marble(kRed, kPeach), marble(kTeal, kNavy))}},
        {"ctglobe", kPaleBlue, {snowGlobe(kWine, U'⛄'), snowGlobe(kBrown, U'🎄'), snowGlobe(kNavy, U'🏰')}},
        {"ctbarbie", kPaleViolet, {doll(kGold, kPink), doll(kBrown, kTeal)}},
        {"ctbear", kPaleOrange, {sign(U'🧸'), sign(U'🐻'), sign(U'🐼')}},
        {"cttoy", kPaleYellow, {sign(U'🎠'), sign(U'🤖'), sign(U'🪁')}},
        {"ctspi", kPaleGreen, {sign(U'⚽'), sign(U'🏀'), sign(U'🎾'), sign(U'🏓'), sign(U'⛸')}},
        {"ctgames",
         kPaleRose,
         {sign(U'🎮'), sign(U'🕹'), sign(U'🎲'), sign(U'♟'), sign(U'🧩'), sign(U'👾'), sign(U'🎯'), sign(U'🎳'),
          sign(U'🎱'), sign(U'🀄'), sign(U'🃏')}},
    };
}

Shape displayCase()
{
    return layers({box({16, 16, 64, 64}, kNavy, 6),
                   repeated(2, {0, 30}, repeated(2, {30, 0}, box({20, 20, 26, 26}, kWhite, 3))),
                   fill(starOutline({33, 34}, 10, 4.5, 5), kGold), disc({63, 33}, 8, kRed),
                   box({26, 56, 14, 14}, kTeal, 2), fill("M63 54 L72 63 L63 72 L54 63 Z", kPurple)});
}

Picture icon(const QString& name, QRgb tint, const Shape& motif)
{
    return {name + ".png", {96, 96}, layers({box({2, 2, 92, 92}, tint, 16), motif})};
}

} // namespace

Pictures collectionIcons()
{
    Pictures icons = {icon("ctdef", kPaleBlue, displayCase())};
    for (const auto table : {paperSets, deviceSets, wareSets, natureSets, playSets}) {
        for (const IconSet& set : table()) {
            int number = 0;
            for (const Shape& motif : set.motifs)
                icons.push_back(icon(QString::asprintf("%s%02d", set.word, ++number), set.tint, motif));
        }
    }
    return icons;
}

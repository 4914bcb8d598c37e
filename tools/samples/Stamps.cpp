// The sample stamp collection. The issues, their numbers and their prices are made up.
#include "Sample.h"
#include "artwork/Fonts.h"
#include "artwork/Palette.h"
#include "support/PackedDate.h"

namespace {

// A series shares its country, its year and its design.
struct Series {
    const char* name;
    const char* country;
    const char* inscription;
    int year;
    const char* category;
    const char* catalogue;
    int firstNumber;
    const char* perforations;
    int printed;
    const char* album;
    int acquired;
};

struct Ink {
    const char* name;
    QRgb colour;
    QRgb tint;
};

struct Stamp {
    const char* title;
    char32_t subject;
    const char* denomination;
    Ink ink;
    const char* themes;
    const char* condition;
    int rating;
    int quantity;
    double price;
    double value;
    const char* notes;
    const char* status = "In collection";
};

constexpr Ink kRedInk{"Red", kRed, kPaleRose}, kMaroonInk{"Maroon", kWine, kPaleOrange};
constexpr Ink kGreenInk{"Green", kForest, kPaleGreen}, kTealInk{"Teal", kTeal, kPaleTeal};
constexpr Ink kBlueInk{"Blue", kBlue, kPaleBlue}, kNavyInk{"Navy", kNavy, kPaleBlue};
constexpr Ink kPurpleInk{"Purple", kPurple, kPaleViolet}, kYellowInk{"Yellow", kBrass, kPaleYellow};

// clang-format off
const std::vector<std::pair<Series, std::vector<Stamp>>> kSeries{
    {{"Northern Wildlife", "Canada", "CANADA", 1968, "Animals", "Scott", 471, "12", 4'200'000, "Green album, page 3",
      packDate(2014, 5, 17)}, {
        {"Beaver", U'🦫', "5c", kGreenInk, "Mammals, Forest", "MNH-VF", 4, 2, 1.2, 2.5, "A horizontal pair"},
        {"Red Fox", U'🦊', "10c", kMaroonInk, "Mammals, Forest", "MNH-XF", 5, 1, 3.5, 8, "Perfectly centred"},
        {"Great Horned Owl", U'🦉', "25c", kNavyInk, "Birds, Forest", "USED-VF", 4, 1, 2, 3.75, "Light Halifax postmark"},
        {"Humpback Whale", U'🐋', "50c", kTealInk, "Mammals, Sea", "MH-VF", 5, 1, 9, 16, "Top value of the set"}}},
    {{"Flowers of the Seasons", "Japan", "NIPPON", 1975, "Flowers", "Sacura", 688, "13 1/2", 9'000'000,
      "Red album, page 11", packDate(2017, 10, 2)}, {
        {"Cherry Blossom", U'🌸', "20", kPurpleInk, "Garden", "MNH-XF", 5, 4, 0.8, 1.9, "A corner block of four"},
        {"Sunflower", U'🌻', "30", kBlueInk, "Garden", "MNH-VF", 3, 1, 0.6, 1.1, "From a club exchange"},
        {"Autumn Maple", U'🍁', "50", kYellowInk, "Garden, Forest", "USED-F", 3, 3, 0.3, 0.5, "Two are spare", "For sale"},
        {"Hibiscus", U'🌺', "100", kGreenInk, "Garden", "MNH-VF", 4, 1, 2.4, 4.2, "Fresh colour, full gum"}}},
    {{"Ways to Travel", "Switzerland", "HELVETIA", 1949, "Transport", "Zumstein", 302, "11 1/2", 1'150'000,
      "Blue album, page 7", packDate(2011, 3, 26)}, {
        {"Alpine Steam Engine", U'🚂', "10", kRedInk, "Railways, Mountains", "MH-VF", 5, 1, 14, 32, "Grandfather's favourite"},
        {"Cable Car", U'🚠', "20", kTealInk, "Mountains", "USED-VF", 4, 1, 6.5, 11, "Clear Zermatt postmark"},
        {"Sailing on Lake Geneva", U'⛵', "40", kNavyInk, "Ships", "MNH-F", 3, 1, 12, 15, "A little off centre"},
        {"Mail Plane", U'🛩', "1 Fr", kPurpleInk, "Airmail, Mountains", "MNH-XF", 5, 1, 48, 120, "With a certificate"}}},
    {{"Reef Life", "Australia", "AUSTRALIA", 1984, "Nature", "Stanley Gibbons", 919, "14", 6'500'000,
      "Green album, page 9", packDate(2019, 8, 9)}, {
        {"Butterflyfish", U'🐠', "30c", kBlueInk, "Fish, Sea", "MNH-VF", 4, 2, 0.7, 1.4, "One has the sheet margin"},
        {"Green Turtle", U'🐢', "45c", kTealInk, "Sea", "USED-XF", 4, 1, 0.9, 1.6, "First-day postmark of Cairns"},
        {"Reef Octopus", U'🐙', "75c", kYellowInk, "Sea", "MNH-VF", 3, 1, 1.5, 2.2, "Lent for the school show", "On loan"},
        {"Bottlenose Dolphin", U'🐬', "$1", kNavyInk, "Mammals, Sea", "MNH-XF", 5, 1, 2.8, 6.5, "Bought at a fair"}}},
    {{"Into Space", "France", "FRANCE", 1965, "Space", "Yvert et Tellier", 1464, "13", 2'800'000, "Blue album, page 15",
      packDate(2021, 1, 30)}, {
        {"First Launch", U'🚀', "0.30", kNavyInk, "Astronomy, Airmail", "MNH-VF", 5, 1, 4, 9.5, "Engraved"},
        {"Weather Satellite", U'🛰', "0.60", kRedInk, "Astronomy", "USED-VF", 3, 2, 1.1, 1.8, "One has a short tooth"},
        {"Rings of Saturn", U'🪐', "1.00", kPurpleInk, "Astronomy", "MNH-XF", 5, 1, 11, 27, "The scarce dark shade"},
        {"Observatory", U'🔭', "2.00", kMaroonInk, "Astronomy, Mountains", "MH-F", 2, 1, 7, 7.5, "Won at auction", "On order"}}},
    {{"Rainforest", "Brazil", "BRASIL", 1992, "Animals", "Michel", 2481, "11 1/2", 3'000'000, "Green album, page 14",
      packDate(2023, 6, 11)}, {
        {"Amazon Parrot", U'🦜', "50", kYellowInk, "Birds, Forest", "MNH-XF", 5, 1, 1.8, 4, "A gift from a pen friend"},
        {"Monarch Butterfly", U'🦋', "80", kGreenInk, "Insects, Forest", "MNH-VF", 5, 2, 2.2, 5.25, "A gutter pair"},
        {"Tree Frog", U'🐸', "120", kMaroonInk, "Forest", "USED-VF", 3, 1, 0.9, 1.3, "Soaked off a parcel"},
        {"Three-toed Sloth", U'🦥', "200", kTealInk, "Mammals, Forest", "MNH-VF", 4, 1, 3, 4.8, "Bought with the jaguar"},
        {"Jaguar", U'🐆', "500", kRedInk, "Mammals, Forest", "MNH-XF", 5, 1, 8, 21, "Completes the set"}}},
};
// clang-format on

constexpr QSize kPictureSize(320, 384);
constexpr QRectF kPaperRect(16, 16, 288, 352);
constexpr qreal kToothStep = 16;

// White paper on a dark stock card, whose colour shows through the holes.
Shape perforatedPaper()
{
    const Shape hole = disc(kPaperRect.topLeft(), 5, kInk);
    const Shape across = repeated(int(kPaperRect.width() / kToothStep) + 1, {kToothStep, 0}, hole);
    const Shape down = repeated(int(kPaperRect.height() / kToothStep) + 1, {0, kToothStep}, hole);
    return layers({box({{}, kPictureSize}, kInk), box(kPaperRect, kCream),
                   repeated(2, {0, kPaperRect.height()}, across), repeated(2, {kPaperRect.width(), 0}, down)});
}

Shape postmark(int year)
{
    constexpr QRgb kBlack = 0x90202020;
    const QPointF centre(268, 112);
    return turned(centre, -18,
                  layers({ring(centre, 62, kBlack, 2.5), ring(centre, 46, kBlack, 1.5),
                          lettering(QString::number(year), {238, 100, 60, 24}, kBlack),
                          repeated(3, {0, 14}, stroke("M 60 88 Q 95 72 130 88 Q 165 104 200 88", kBlack, 2))}));
}

Shape design(const Series& series, const Stamp& stamp)
{
    const QRectF window(46, 86, 228, 208);
    QPainterPath windowOutline;
    windowOutline.addRoundedRect(window, 14, 14);
    const Shape rays = fanned(24, window.center(), 15, fill("M 160 190 L 150 20 L 170 20 Z", 0x90ffffff));
    const Shape print =
        layers({box({36, 36, 248, 312}, stamp.ink.colour), lettering(series.inscription, {52, 48, 216, 26}, kCream),
                fill(windowOutline, stamp.ink.tint), clipped(windowOutline, rays),
                emoji(stamp.subject, {80, 110, 160, 160}), lettering(stamp.denomination, {48, 305, 80, 32}, kCream),
                lettering(QString::number(series.year), {222, 313, 50, 16}, kCream)});

    QPainterPath paper;
    paper.addRect(kPaperRect.adjusted(6, 6, -6, -6));
    const bool used = QByteArray(stamp.condition).startsWith("USED");
    return layers({perforatedPaper(), print, used ? clipped(paper, postmark(series.year)) : layers({})});
}

void addStamp(Sample& sample, const Series& series, const Stamp& stamp, int number)
{
    sample.addItem({{"title", stamp.title},
                    {"id", number},
                    {"country", series.country},
                    {"date", series.year},
                    {"series", series.name},
                    {"categ", series.category},
                    {"cat", series.catalogue},
                    {"perfs", series.perforations},
                    {"qtyi", series.printed},
                    {"loct", series.album},
                    {"adate", series.acquired},
                    {"denom", stamp.denomination},
                    {"color", stamp.ink.name},
                    {"themes", stamp.themes},
                    {"condition", stamp.condition},
                    {"rating", stamp.rating},
                    {"quantity", stamp.quantity},
                    {"price", stamp.price},
                    {"value", stamp.value},
                    {"notes", stamp.notes},
                    {"stat", stamp.status},
                    {"media", "Paper"},
                    {"shape", "Rectangular"},
                    {"size", "27 x 33 mm"},
                    {"wtm", series.year < 1970 ? "Present" : "Absent"}},
                   kPictureSize, design(series, stamp));
}

} // namespace

void makeStampSample(const QString& dataFolder)
{
    Sample sample("Stamps", "Sample Stamps", kStampsDocType, "ctstamp02.png", dataFolder);
    sample.addField({"rating", "Rating", FIELD_RATING, {1, 30, 38, 3, 21}, {0, 80, 1, 5}, {ZONE_CENTER, 13}});
    sample.addField({"themes", "Themes", FIELD_TAGS, {1, 24, 62, 15, 20}, {0, 120, 1, 6}, {ZONE_CENTER, 14}});
    sample.addField({"total",
                     "Total Value",
                     FIELD_FORMULA,
                     {2, 37, 1, 3, 30},
                     {0, 80, 1, 3},
                     {ZONE_LEFT, 9},
                     {"f_value * f_quantity"},
                     sFieldDesc::Currency});
    sample.setColumns({{"thumb", 70},
                       {"title", 190},
                       {"country", 110},
                       {"date", 60},
                       {"series", 180},
                       {"condition", 95},
                       {"rating", 95},
                       {"total", 100}});
    sample.hideInPreview({"comments", "links", "custom1"});

    for (const auto& [series, stamps] : kSeries) {
        int number = series.firstNumber;
        for (const Stamp& stamp : stamps)
            addStamp(sample, series, stamp, number++);
    }
    sample.addFilter("Mint, never hinged", "condition", OP_STARTS_WITH, "MNH");
    sample.addFilter("Worth $10 or more", "value", OP_GREATER_OR_EQUAL, "10");
    sample.save("country");
}

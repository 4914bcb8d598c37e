// The sample library. The books, their authors and their publishers are made up.
#include "Sample.h"
#include "artwork/Fonts.h"
#include "artwork/Palette.h"

namespace {

struct Book {
    const char* title; // "|" ends a line of the cover
    const char* author;
    int year;
    int pages;
    const char* format;
    const char* condition;
    int rating;
    double price;
    double value;
    QRgb colour;
    char16_t emblem;
    const char* genres;
    const char* plot;
    const char* status = "In collection";
};

// The books of one publisher stand together, and their covers share a design.
struct Shelf {
    const char* publisher;
    const char* country;
    const char* subjects;
    const char* location;
    Shape (*ground)(const Book&);
    std::vector<Book> books;
};

constexpr QSize kCoverSize(300, 450);
constexpr QPointF kEmblemCentre(155, 262);

Shape emblem(const Book& book, qreal size, QRgb colour)
{
    return glyph(book.emblem, {kEmblemCentre - QPointF(size, size) / 2, QSizeF(size, size)}, colour);
}

Shape giltFrame(const Book& book)
{
    return layers({stroke("M 28 18 H 282 V 432 H 28 Z", kGold, 3), stroke("M 35 25 H 275 V 425 H 35 Z", kGold, 1),
                   ring(kEmblemCentre, 78, kGold, 2), emblem(book, 96, kGold)});
}

Shape risingMoon(const Book& book)
{
    return layers({disc(kEmblemCentre, 92, kCream), emblem(book, 104, book.colour),
                   repeated(3, {0, 26}, fill("M 0 345 Q 75 310 150 345 Q 225 380 300 335 V 450 H 0 Z", 0x50000000))});
}

Shape sunburst(const Book& book)
{
    return layers({fanned(18, kEmblemCentre, 20, fill("M 155 262 L 125 -60 L 185 -60 Z", kShade)),
                   disc(kEmblemCentre, 80, kInk), ring(kEmblemCentre, 80, kGold, 4), emblem(book, 92, kCream)});
}

Shape paperBand(const Book& book)
{
    return layers({box({0, 172, 300, 180}, kCream), repeated(2, {0, 192}, box({0, 164, 300, 4}, kCream)),
                   emblem(book, 120, book.colour)});
}

// clang-format off
const std::vector<Shelf> kShelves{
    {"Harrow & Finch", "United Kingdom", "Fiction, Literature", "Study, top shelf", giltFrame, {
        {"The Salt|Merchant's|Daughter", "Eleanor Pellworth", 1962, 412, "Hardcover", "Very Good", 5, 18, 65, kNavy,
         Glyph::Ship, "Adventure, Romantic", "Left a ship and a debt, Isabel sails north to settle both."},
        {"A Winter|at Larkfield", "Eleanor Pellworth", 1967, 356, "Hardcover", "Good", 4, 12, 30, kWine, Glyph::Heart,
         "Romantic", "Snow shuts two feuding families into one country house until the thaw."},
        {"The Last|Cartographer", "Tobias Wrenfield", 1954, 528, "Hardcover", "Fine", 5, 45, 140, kForest, Glyph::Globe,
         "Adventure, Travel", "An old mapmaker sets out to find the island he once invented."},
        {"Letters from|the Orchard", "Maud Ellery", 1948, 124, "Hardcover", "Fair", 3, 6, 14, kBrown, Glyph::Leaf,
         "Poetry, Nature", "Sixty short poems, one for each tree that the poet planted."},
        {"The Marble|Senate", "Tobias Wrenfield", 1959, 610, "Hardcover", "Very Good", 4, 22, 48, kInk, Glyph::Bank,
         "Epic, War", "A clerk records the last year of a republic, and decides to alter the minutes."},
        {"The Tinker's|Almanac", "Maud Ellery", 1951, 208, "Hardcover", "Good", 4, 9, 26, kPurple, Glyph::Magic,
         "Tales, Fantasy", "Twelve tales that a travelling mender tells in exchange for supper."}}},
    {"Lantern Row", "Ireland", "Fiction", "Living room", risingMoon, {
        {"Death at|Low Tide", "Conrad Ashgrove", 1988, 284, "Paperback", "Good", 4, 4.5, 6, kTeal, Glyph::Anchor,
         "Crime, Mystery", "Inspector Quill has six hours before the sea takes back the scene of the crime."},
        {"The Ninth|Guest", "Conrad Ashgrove", 1991, 302, "Paperback", "Very Good", 5, 5, 9, kSlate, Glyph::Detective,
         "Crime, Mystery", "Eight were invited and nine sat down. Nobody can agree on who was the stranger.", "On loan"},
        {"One Piece|Missing", "Conrad Ashgrove", 1995, 318, "Paperback", "Fine", 3, 5, 5.5, kWine, Glyph::Puzzle,
         "Crime, Thriller", "A jigsaw arrives by post, a piece a day, and it shows Quill's own street."},
        {"Night Flight|to Lisbon", "Ines Carvalhal", 2003, 376, "Softcover", "As New", 4, 11, 12, kNavy, Glyph::Plane,
         "Thriller, Travel", "An interpreter overhears one sentence too many at thirty thousand feet."},
        {"The Hound|Next Door", "Philippa Marchbank", 2012, 240, "Paperback", "New", 3, 6, 8, kForest, Glyph::Paw,
         "Comedy, Mystery", "A retired judge and a borrowed beagle look into the village's vanishing marrows."},
        {"Red Ink", "Ines Carvalhal", 2009, 334, "Softcover", "Fine", 4, 10, 11, kRed, Glyph::Pencil,
         "Thriller, Legal", "A proofreader finds a confession hidden in the misprints of a contract."}}},
    {"Parallax Press", "United States", "Fiction, Adventures", "Bedroom", sunburst, {
        {"Slow Boat|to Andromeda", "Idris Vantongeren", 1974, 256, "Paperback", "Good", 5, 3, 24, kPurple, Glyph::Rocket,
         "Science Fiction, Adventure", "The ninetieth generation on board begins to doubt that there is an outside."},
        {"The Clockwork|Meridian", "Idris Vantongeren", 1979, 298, "Paperback", "Very Good", 4, 3.5, 18, kBrass, Glyph::Cog,
         "Science Fiction", "On a planet that must be wound by hand, the winders go on strike."},
        {"Storm|Harvest", "Noor Halvorsen", 2015, 448, "Hardcover", "As New", 4, 22, 24, kBlue, Glyph::Bolt,
         "Science Fiction, Thriller", "Lightning farmers chase the biggest storm of the century."},
        {"A Map of|Fallen Stars", "Noor Halvorsen", 2019, 502, "Hardcover", "New", 5, 27, 55, kNavy, Glyph::Star,
         "Fantasy, Epic", "Each fallen star is a door, and someone has started to lock them."},
        {"True North|Is Moving", "Felix Okonedo", 2021, 320, "Softcover", "New", 3, 12, 15, kRed, Glyph::Magnet,
         "Science Fiction, Comedy", "Every compass in the world begins to point at one shed in Ohio.", "For sale"},
        {"The Patient|Machine", "Felix Okonedo", 2023, 368, "Hardcover", "New", 4, 26, 26, kTeal, Glyph::Code,
         "Science Fiction", "A forgotten computer finishes its sum after four hundred years.", "On order"}}},
    {"Fieldnote Books", "Canada", "Lifestyle, Education", "Hall bookcase", paperBand, {
        {"Suppers for|Rainy Days", "Greta Lindqvarn", 2016, 272, "Hardcover", "Good", 5, 20, 29, kOrange, Glyph::Cutlery,
         "Reference, Health", "Ninety soups, stews and pies, sorted by how hard it is raining."},
        {"Kitchen|Chemistry", "Anil Devereux, Greta Lindqvarn", 2018, 224, "Softcover", "Fine", 4, 15, 19, kTeal,
         Glyph::Flask, "Scientific, Reference", "Why bread rises and custard curdles, in forty experiments you can eat."},
        {"Trees of the|Northern Woods", "Hazel Thornbury", 1998, 340, "Softcover", "Good", 4, 14, 19, kForest, Glyph::Leaf,
         "Nature, Reference", "A pocket guide to 180 trees by leaf, bark and winter twig."},
        {"Tracks in|the Snow", "Hazel Thornbury", 2004, 196, "Paperback", "Very Good", 5, 12, 17, kBlue, Glyph::Paw,
         "Nature, Animals", "How to read what the animals did while you were asleep."},
        {"Around the|World by|Ferry", "Samuel Oyelaran", 2011, 388, "Paperback", "Fine", 4, 10, 13, kNavy, Glyph::Ship,
         "Travel, Autobiography", "Two years and 214 crossings, none of them booked ahead."},
        {"How Cities|Were Built", "Anil Devereux", 2007, 456, "Hardcover", "As New", 3, 35, 38, kBrown, Glyph::Bank,
         "Reference, Scientific", "Five thousand years of walls, drains and market squares."},
        {"The Backyard|Astronomer", "Samuel Oyelaran", 2020, 184, "Softcover", "New", 5, 21, 21, kInk, Glyph::Star,
         "Scientific, Nature", "A year of clear nights with nothing but binoculars and a deckchair."}}},
};
// clang-format on

Shape titleLines(const Book& book)
{
    constexpr qreal kLineStep = 36, kLineHeight = 25, kMiddle = 96;
    const QStringList lines = QString(book.title).toUpper().split('|');
    Shape title = layers({});
    qreal top = kMiddle - (kLineStep * (lines.size() - 1) + kLineHeight) / 2;
    for (const QString& line : lines) {
        title = layers({title, lettering(line, {48, top, 214, kLineHeight}, kWhite)});
        top += kLineStep;
    }
    return title;
}

Shape cover(const Shelf& shelf, const Book& book)
{
    const QString authors = QString(book.author).toUpper().replace(", ", " & ");
    return layers({box({{}, kCoverSize}, book.colour), shelf.ground(book), box({0, 0, 10, 450}, kShade),
                   box({10, 0, 2, 450}, kGleam), titleLines(book), lettering(authors, {48, 390, 214, 13}, kWhite)});
}

const char* rarityOf(const Book& book)
{
    if (book.value >= 3 * book.price)
        return "Scarce";
    return book.value >= 2 * book.price ? "Uncommon" : "Common";
}

void addBook(Sample& sample, const Shelf& shelf, const Book& book, int number)
{
    sample.addItem({{"title", QString(book.title).replace('|', ' ')},
                    {"authors", book.author},
                    {"date", book.year},
                    {"id", QString::asprintf("LIB-%04d", number)},
                    {"pages", book.pages},
                    {"format", book.format},
                    {"condition", book.condition},
                    {"rating", book.rating},
                    {"price", book.price},
                    {"value", book.value},
                    {"genre", book.genres},
                    {"plot", book.plot},
                    {"stat", book.status},
                    {"publ", shelf.publisher},
                    {"country", shelf.country},
                    {"subj", shelf.subjects},
                    {"loc", shelf.location},
                    {"lang", "English"},
                    {"rar", rarityOf(book)}},
                   kCoverSize, cover(shelf, book));
}

} // namespace

void makeBookSample(const QString& dataFolder)
{
    Sample sample("Books", "Sample Books", kBooksDocType, "ctbook01.png", dataFolder);
    sample.addField({"gain",
                     "Gain",
                     FIELD_FORMULA,
                     {2, 67, 1, 3, 24},
                     {0, 80, 1, 3},
                     {ZONE_CENTER, 26},
                     {"f_value - f_price"},
                     sFieldDesc::Currency});
    sample.setColumns({{"thumb", 70},
                       {"title", 230},
                       {"authors", 160},
                       {"date", 70},
                       {"format", 95},
                       {"rating", 95},
                       {"value", 90},
                       {"gain", 80}});
    sample.hideInPreview({"code1", "code2", "series", "vol", "vloc", "edition", "psize", "length", "notes", "links"});

    int number = 0;
    for (const Shelf& shelf : kShelves) {
        for (const Book& book : shelf.books)
            addBook(sample, shelf, book, ++number);
    }
    sample.addFilter("Five stars", "rating", OP_EQUAL, "5");
    sample.addFilter("Hardcovers", "format", OP_EQUAL, "Hardcover");
    sample.save("publ");
}

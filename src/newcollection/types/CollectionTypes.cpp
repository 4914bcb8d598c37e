#include "newcollection/types/CollectionTypes.h"

#include "database/model/Document.h"

namespace {

constexpr const char* kSameCaption = nullptr;

// clang-format off
const QStringList kMaterials{"Ceramic", "Composite", "Glass", "Metal", "Plastic", "Wood"};
const QStringList kToyMaterials{"Ceramic", "Composite", "Fur", "Glass", "Metal", "Plastic", "Plush", "Textile", "Wood"};
const QStringList kWeaponMaterials{
    "Bronze", "Carbon steel", "Ceramics", "Copper", "Gold", "HC steel", "Iron", "Plastic", "Stainless steel", "Steel",
    "Titanium"};

QVector<sDocTypeItem> makeTypes()
{
    return {
        {44, "Empty Template", emptyTemplateFields},
        {20, "Models", genericFields, {
            {"media", "Material", kMaterials},
            {"type", "Custom"},
            {"genre", "Custom"},
            {"categ", kSameCaption, {"Bus", "Car", "Creature", "House", "Aircraft", "Robot", "Ship", "Tank", "Truck"}},
        }},
        {0, "Custom", genericFields},
        {41, "Simple Template", simpleTemplateFields},
        {1, "Watch", genericFields, {
            {"media", "Custom"},
            {"type", "Features", {"Alarm", "Calendar", "Chronograph", "Date", "FB Chronograph", "Moon phase", "Timer"}},
            {"genre", "Type", {"Analogue", "Digital", "Mechanical", "Electronic", "Diving 100m", "Diving 200m",
                "Diving 300m", "Diving 300+m", "Fashion", "Space", "Sport", "Water Res. 30m", "Water Res. 100m",
                "Water Res. 200m"}},
            {"categ", kSameCaption, {"Antique Watches", "Candle clock", "Clock", "Hand Watches", "Hourglass",
                "Pendulum clock", "Pocket Watches", "Sundial", "Timer", "Quartz clock", "Water clock"}}}},
        {2, "Wine", genericFields, {{"media", "Material"}, {"genre", "Custom"}}},
        {3, "Cars", genericFields, {
            {"media", "Engine", {"I3", "I4", "I6", "V6", "V8", "V10", "W10", "W12", "W16"}},
            {"type", "Tuning", {"Engine", "Body", "Interior", "Audio", "Video", "Internet", "Tires", "Suspension"}},
            {"genre", "Features", {"AWD", "FWD", "RWD", "Auto Tr", "Manual Tr", "ABS", "ESP"}},
            {"categ", "Classification", {"Microcar (A)", "Subcompact (B)", "Compact (C)", "Midsize (D)",
                "Entry level luxury (D)", "Fullsize (E)", "Midsize luxury (E)", "Fullsize luxury (F)", "Sports (S)",
                "Grand tourer (S)", "Supercar (S)", "Covertible (S)", "Roadster (S)", "Compact minivan (M)",
                "Minivan (M)", "Mini SUV (J)", "Compact SUV (J)", "Midsize SUV (J)", "Fullsize SUV (J)", "Mini pickup",
                "Midsize pickup", "Fullsize pickup", "Fullsize heavy duty pickup"}}}},
        {4, "Motorcycles", genericFields, {
            {"media", "Engine", {"C1", "I2", "I3", "I4", "I6", "V6"}},
            {"type", "Tuning", {"Engine", "Body", "Audio", "Video", "Internet", "Tires", "Suspension"}},
            {"genre", "Features", {"Auto Tr", "Manual Tr", "ABS"}},
            {"categ", "Classification", {"Cruiser", "Sportbike", "Dual Sport", "Off-road", "Scooter", "Moped"}}}},
        {5, "Insects", genericFields, {
            {"manufacturer", "Custom"},
            {"media", "Custom"},
            {"type", "Custom"},
            {"genre", "Custom"}}},
        {6, "Bottles & Cans", genericFields, {
            {"media", "Material", kMaterials},
            {"type", "Custom"},
            {"genre", "Custom"}}},
        {7, "Caps", genericFields, {{"media", "Custom"}, {"type", "Custom"}, {"genre", "Custom"}}},
        {8, "Cameras", genericFields, {
            {"media", kSameCaption, {"8mm", "9.5mm", "16mm", "35mm", "70mm", "Digital", "Polaroid"}},
            {"type", "Custom"},
            {"genre", "Custom"}}},
        {9, "Antiquariate", genericFields, {
            {"media", "Material", kMaterials},
            {"type", "Custom"},
            {"genre", "Custom"}}},
        {12, "Keys", genericFields, {{"media", "Material"}, {"genre", "Custom"}}},
        {10, "Cactuses and Succulents", genericFields, {
            {"manufacturer", "Custom"},
            {"media", "Family"},
            {"type", "Custom"},
            {"genre", "Environment"},
            {"categ", "Custom"}}},
        {11, "Plants", genericFields, {
            {"manufacturer", "Custom"},
            {"media", "Custom"},
            {"genre", "Environment"},
            {"categ", "Family"}}},
        {13, "Herbarium", genericFields, {
            {"manufacturer", "Custom"},
            {"media", "Custom"},
            {"genre", "Custom"},
            {"categ", "Family"}}},
        {14, "Canister", genericFields, {{"media", "Custom"}, {"type", "Custom"}, {"genre", "Custom"}}},
        {kBooksDocType, "Books", bookFields},
        {16, "Comics", genericFields, {
            {"media", "Format", kBookFormats},
            {"type", kSameCaption, {"For Dummies", "For Professionals", "Series", "Classic"}},
            {"genre", kSameCaption, kBookGenres}}},
        {17, "Ducks", genericFields, {{"media", "Material", kMaterials}, {"type", "Custom"}, {"genre", "Custom"}}},
        {18, "Gnomes", genericFields, {{"media", "Material"}, {"type", "Custom"}, {"genre", "Custom"}}},
        {19, "Rocks & Minerals", genericFields, {
            {"manufacturer", "Custom"},
            {"media", "Material"},
            {"type", "Custom"},
            {"genre", "Custom"},
            {"categ", kSameCaption, {"Gemstone", "Mineral", "Mineraloid", "Rock"}}}},
        {21, "Money", genericFields, {
            {"manufacturer", "Series"},
            {"media", "Custom"},
            {"type", "Custom"},
            {"genre", "Custom"},
            {"categ", "Denomination"}}},
        {22, "Coins", genericFields, {
            {"manufacturer", "Series"},
            {"media", "Material"},
            {"type", "Custom"},
            {"genre", "Custom"},
            {"categ", "Denomination"}}},
        {kStampsDocType, "Stamps", stampFields},
        {24, "Movies", genericFields, {
            {"media", kSameCaption, {"CD", "DV", "DVD", "DVD-RAM", "Film", "HDD", "Hi8", "SVHS", "Tape", "VHS"}},
            {"type", kSameCaption, {"Documentary", "Real story", "Entertainment", "For kids"}},
            {"genre", kSameCaption, {"Adventure", "Animals", "Animation", "Biography", "Comedy", "Coocking", "Crime",
                "Epic", "Fantasy", "Fiction", "Health", "Horror", "Legal", "Mystery", "Nature", "Poetry",
                "Psychological", "Reference", "Religious", "Romantic", "School", "Science Fiction", "Scientific",
                "Tales", "Thriller", "Travel", "War"}}}},
        {25, "Music", genericFields, {
            {"media", kSameCaption, {"CD", "Cassette", "DV", "DVD", "DVD-RAM", "HDD", "Hi8", "SVHS", "Tape", "VHS",
                "Vinyl"}},
            {"genre", kSameCaption, {"Pop", "Rock", "Dance", "Electronic", "Folk", "R&B", "Rap", "Classic"}},
            {"categ", "Artist"},
            {"title", "Album title"}}},
        {26, "Records", genericFields, {
            {"media", kSameCaption, {"16 inch", "12 inch", "10 inch", "7 inch", "5 inch"}},
            {"genre", kSameCaption, {"Pop", "Rock", "Dance", "Electronic", "Folk", "Classic"}},
            {"categ", "Artist"}}},
        {27, "Glass Marbles", genericFields, {{"media", "Custom"}, {"type", "Custom"}, {"genre", "Custom"}}},
        {28, "Medals", genericFields, {
            {"media", "Material", {"Aluminium", "Bronze", "Glass", "Gold", "Iron", "Lead", "Nickel", "Pewter",
                "Plastic", "Platinum", "Silver", "Zinc", "Wood"}},
            {"type", "Custom"},
            {"genre", "Features", {"Susp. Ring"}}}},
        {29, "Shells", genericFields, {
            {"manufacturer", "Custom"},
            {"media", "Species", {"Bivalves", "Gastropods", "Scaphopods", "Polyplacophorans", "Cephalopods"}},
            {"type", "Custom"},
            {"genre", "Features"},
            {"categ", "Shape"}}},
        {30, "Autographs", genericFields, {
            {"manufacturer", "Person or Group"},
            {"media", kSameCaption, {"Poster", "Book", "Magazine", "Paper", "Compact Disk", "Picture", "Photo",
                "Ball"}},
            {"type", "Custom"},
            {"genre", "Custom"}}},
        {31, "Snow Globes", genericFields, {{"media", "Custom"}, {"type", "Custom"}, {"genre", "Custom"}}},
        {32, "Guns", genericFields, {
            {"media", "Material", kWeaponMaterials},
            {"type", "Custom"},
            {"genre", "Custom"},
            {"categ", kSameCaption, {"Revolver", "Pistol", "Arquebus", "Blunderbuss", "Musket", "Lever action rifle",
                "Bolt action rifle", "Assault rifle", "Battle rifle", "Carbine", "Service rifle", "Sniper rifle",
                "Combat shotgun", "Semi-automatic shotgun", "Automatic shotgun", "Flamethrower", "Elephant gun",
                "Express rifle", "Shotgun", "Muzzleloader", "Breechloader"}}}},
        {33, "Cold weapons", genericFields, {
            {"media", "Material", kWeaponMaterials},
            {"type", "Custom"},
            {"genre", "Handle", {"Aluminum", "Inj.m. plastic", "Leather", "Micarta", "Plastic", "Rubber", "Steel",
                "Wood"}},
            {"categ", kSameCaption, {"Bayonet", "Combat knife", "Cutlass", "Dagger", "Dao", "Throwing knife",
                "Trench knife", "Sabre", "Scimitar", "Shamshir", "Shiv", "Sword", "Talwar"}}}},
        {34, "Barbie", genericFields, {{"media", "Material", kToyMaterials}, {"type", "Custom"}, {"genre", "Custom"}}},
        {35, "Bears", genericFields, {
            {"media", "Material", kToyMaterials},
            {"type", kSameCaption, {"Cuddly", "Soft"}},
            {"genre", "Custom"}}},
        {36, "Toys", genericFields, {
            {"media", "Material", kToyMaterials},
            {"type", kSameCaption, {"Cuddly", "Soft"}},
            {"genre", "Kind of Toy", {"Amigurumi", "Doll", "Pillow Pets", "Sock Monkeys", "Stuf.Animals", "Teddy Bear",
                "Webkinz"}}}},
        {37, "Painting", genericFields, {
            {"manufacturer", "Author"},
            {"media", kSameCaption, {"Acrylic", "Enamel", "Fresco", "Gouache", "Hot wax", "Ink", "Oil", "Pastel",
                "Spray", "Tempra", "Watercolor", "Water miscible oil"}},
            {"type", "Style", {"Western", "Modernism", "Impressionism", "Abstract", "Outsider art", "Photorealism",
                "Surrealism", "Far Eastern", "Islamic", "Indian", "African", "Contemporary Art"}},
            {"genre", "Idioms", {"Allegory", "Bodegon", "Body", "Figure", "Illustration", "Landscape", "Portrait",
                "Still life", "Veduta"}}}},
        {38, "Clothes and Things", genericFields, {{"media", "Material"}, {"genre", "Custom"}}},
        {39, "Sport Inventory", genericFields, {{"media", "Material"}, {"genre", "Custom"}}},
        {40, "Collectible Cards", genericFields, {
            {"media", "Material", {"Paperboard", "Thick paper", "Paper", "Cloth-like", "Plastic"}},
            {"genre", "Custom"},
            {"categ", kSameCaption, {"Artists", "Baseball", "Basketball", "Boxing", "Cigarette", "Football", "Golf",
                "Hockey", "Racing", "Tennis"}}}},
        {42, "Software", genericFields, {
            {"manufacturer", "Publisher"},
            {"media", kSameCaption, {"Box", "CD/DVD", "Download", "WebStore"}},
            {"type", kSameCaption, {"Commercial", "Freeware", "OpenSource", "Private", "Shareware"}},
            {"genre", "Platforms", {"Win XP 32", "Win XP 64", "Win Vista 32", "Win Vista 64", "Win 7 32", "Win 7 64",
                "Linux", "Mac OS 10.6", "Mac OS 10.7"}},
            {"categ", kSameCaption, {"Audio & Multimedia", "Business & Finance", "Communications", "Desktop",
                "Development", "Education", "Games & Entertainment", "Graphic Apps", "Home & Hobby", "Mobile Apps",
                "Network & Internet", "Security & Privacy", "System Utilities"}},
            {"id", "ID / Barcode"},
            {"rarity", "Serial number", {}, FIELD_STRING, 40},
            {"condition", "Version", {}, FIELD_STRING},
            {"defects", "Web Site", {}, FIELD_TEXT}}},
        {43, "Games", genericFields, {
            {"manufacturer", "Publisher"},
            {"media", kSameCaption, {"Box", "CD/DVD", "Download", "WebStore", "Cartridge"}},
            {"type", kSameCaption, {"Commercial", "Free"}},
            {"genre", kSameCaption, {"Action", "Adventure and RPG", "Arcade", "Cards", "Casino and Lottery", "Kids",
                "Other", "Puzzles", "Simulations", "Sports", "Strategy & War"}},
            {"categ", "Platforms", {"PC", "PS1/2", "PS3", "Xbox", "Xbox 360", "Nintendo DS", "Nintendo 3DS", "Wii",
                "PSP", "Mobile", "Sega"}},
            {"id", "ID / Barcode"},
            {"condition", "Version", {}, FIELD_STRING},
            {"defects", "Web Site", {}, FIELD_TEXT}}},
    };
}
// clang-format on

void applyChange(const FieldChange& change, FieldRow& row)
{
    if (change.caption != kSameCaption)
        row.caption = change.caption;
    row.values = change.values;
    if (change.type != FIELD_INVALID)
        row.type = change.type;
    if (change.width != 0)
        row.place.width = change.width;
}

} // namespace

const QVector<sDocTypeItem>& builtInTypes()
{
    static const QVector<sDocTypeItem> types = makeTypes();
    return types;
}

FieldSet fieldsOfType(int docType)
{
    const QVector<sDocTypeItem>& types = builtInTypes();
    const auto type = std::find_if(types.begin(), types.end(), [&](const auto& item) { return item.id == docType; });
    if (type == types.end())
        return genericFields();

    FieldSet rows = type->fieldSet();
    for (FieldRow& row : rows) {
        for (const FieldChange& change : type->changes) {
            if (qstrcmp(change.key, row.key) == 0)
                applyChange(change, row);
        }
    }
    return rows;
}

#pragma once

#include <QStringList>

// The choices that both the built-in collection types and the predefined fields offer. They are keys of the translation
// table, misspelt ones too, and items store a tag as its index: neither correct nor sort them.

[[nodiscard]] inline QStringList yearChoices(int first, int last)
{
    QStringList years;
    for (int year = first; year <= last; ++year)
        years.append(QString::number(year));
    return years;
}

// clang-format off
inline const QStringList kStatuses{"In collection", "On loan", "For sale", "Wanted", "On order", "Missed"};
inline const QStringList kColours{
    "White", "Yellow", "Fuchsia", "Red", "Silver", "Gray", "Olive", "Purple", "Maroon", "Aqua", "Lime", "Teal", "Green",
    "Blue", "Navy", "Black"};
inline const QStringList kConditions{"New", "Almost New", "Slightly used", "Used", "Poor", "Broken"};

inline const QStringList kCatalogues{
    "Brusden-White", "Edifil", "Facit", "Fischer", "Lamy", "Ma", "Michel", "Phila India-Manik", "Sacura", "Sassone",
    "Scott", "Stanley Gibbons", "Yang", "Yvert et Tellier", "Zumstein"};
inline const QStringList kStampMaterials{"Composite", "Gold", "Metallic Foil", "Paper", "Plastic", "Silver", "Wood"};
inline const QStringList kShapes{"Circular", "Oval", "Pentagonal", "Rectangular", "Rhomb", "Triangular"};
inline const QStringList kWatermarks{"Absent", "Present"};
inline const QStringList kStampThemes{
    "Animals", "Animation/Cartoons", "Art", "Architecture", "Awards/Medals", "Cinderellas", "Christmas/Holidays",
    "Cultural Heritages", "Coins", "Europa", "Fakes/Reproductions", "Famous People", "Flags/Coats of Arms", "Flowers",
    "Fruits/Vegetables", "Geography/Places", "Health/Medicine", "Military", "Music", "Nature", "Organizations",
    "Olympics", "Religion", "Sciences", "Space", "Sports", "Stamps", "Transport", "Trees", "World Errors"};
inline const QStringList kStampGrades{
    "MH-VG", "MH-F", "MH-VF", "MH-XF", "MNH-VG", "MNH-F", "MNH-VF", "MNH-XF", "USED-VG", "USED-F", "USED-VF", "USED-XF",
    "PB-UL", "PB-UR", "PB-LL", "PB-LR", "PB-UL-USED", "PB-UR-USED", "PB-LL-USED", "PB-LR-USED", "MINT-SHEET", "FDC",
    "COVER", "MINT-LP", "USED-LP"};

inline const QStringList kBookFormats{
    "Audio Book", "Brochure", "EBook", "Hardcover", "Kindle", "Magazine", "Paperback", "Mini Hardcover", "Softcover",
    "Turtleback"};
inline const QStringList kSubjects{
    "Fiction", "Adventures", "Animals", "Pets", "Humanities", "Fine arts", "History", "Law", "Literature",
    "Performing arts", "Philosophy", "Religion", "Spiritual", "Social sciences", "Anthropology", "Business",
    "Economics", "Communication", "Education", "Geography", "Linguistics", "Languages", "Political science",
    "Psychology", "Sociology", "Curricula", "Professional licensing", "Examinations", "Science", "Health", "Lifestyle",
    "Agriculture", "Military", "Food", "Recreational", "Survival", "Self improvement", "Trades", "Transportation",
    "Computers", "Computer hardware", "Computer networking", "Computer programming", "Computer science",
    "Computer software", "Console game programming", "Information technology", "Internet", "Open source", "Mathematics",
    "Elementary arithmetic", "Engineering", "Biomedical engineering", "Chemical engineering", "Civil engineering",
    "Electrical engineering", "Mechanical engineering", "Nuclear engineering", "Systems engineering"};
inline const QStringList kBookSeries{"For Dummies", "For Professionals", "Series", "Classic", "Millenium", "Vintage"};
inline const QStringList kPaperSizes{
    "15 x 12", "12 x 9 1/2", "9 x 6", "8 x 10", "7 3/8 x 5", "6 3/4 x 4", "6 1/2 x 4", "6 x 9", "3 7/8 x 2 13/16",
    "5 1/2 x 3 1/2", "3 x 2"};
inline const QStringList kRarities{"Common", "Average", "Uncommon", "Scarce", "Rare", "Impossible"};
inline const QStringList kBookGrades{"New", "As New", "Fine", "Very Good", "Good", "Fair", "Poor"};
// clang-format on

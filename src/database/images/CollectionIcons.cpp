#include "database/images/CollectionIcons.h"

#include "database/model/Document.h"
#include "support/PictureReading.h"

namespace {

// Its files are the word followed by 01, 02 and so on.
struct IconSet {
    int docType;
    const char* word;
    int count;
};

// In the order of the list of all icons.
constexpr IconSet kIconSets[] = {
    {1, "ctwatch", 8},
    {2, "ctwine", 5},
    {3, "ctcar", 5},
    {4, "ctmoto", 3},
    {5, "ctinsects", 5},
    {6, "ctbot", 4},
    {7, "ctcaps", 2},
    {8, "ctcam", 6},
    {9, "ctantiq", 7},
    {10, "ctcactus", 4},
    {11, "ctplant", 6},
    {13, "ctherb", 1},
    {12, "ctkeys", 2},
    {14, "ctcanister", 1},
    {kBooksDocType, "ctbook", 16},
    {16, "ctcomics", 3},
    {17, "ctduck", 3},
    {18, "ctgnome", 2},
    {19, "ctrock", 4},
    {20, "ctmodel", 10},
    {21, "ctmoney", 2},
    {22, "ctcoin", 4},
    {kStampsDocType, "ctstamp", 7},
    {24, "ctmovie", 3},
    {25, "ctmusic", 5},
    {26, "ctrecord", 5},
    {27, "ctmarble", 2},
    {28, "ctmedal", 3},
    {29, "ctshell", 6},
    {30, "ctsign", 2},
    {31, "ctglobe", 3},
    {32, "ctgun", 4},
    {33, "ctweapon", 4},
    {34, "ctbarbie", 2},
    {35, "ctbear", 3},
    {36, "cttoy", 3},
    {37, "ctpnt", 3},
    {38, "ctclt", 11},
    {39, "ctspi", 5},
    {40, "ctspc", 4},
    {42, "ctsoft", 6},
    {43, "ctgames", 11},
};

constexpr int kBookIconsAmongAll = 3;
constexpr int kSetsNotForTemplates = 2; // the last ones

QStringList fileNames(const IconSet& set)
{
    QStringList names;
    for (int number = 1; number <= set.count; ++number)
        names.append(QString::asprintf("%s%02d.png", set.word, number));
    return names;
}

QStringList namesOfSetsBefore(const IconSet* end)
{
    QStringList names;
    for (const IconSet* set = kIconSets; set != end; ++set)
        names += fileNames(*set).mid(0, set->docType == kBooksDocType ? kBookIconsAmongAll : set->count);
    return names;
}

} // namespace

QStringList collectionIconNames(int docType)
{
    for (const IconSet& set : kIconSets) {
        if (set.docType == docType)
            return fileNames(set);
    }
    return allCollectionIconNames();
}

QStringList allCollectionIconNames()
{
    return namesOfSetsBefore(std::end(kIconSets));
}

QStringList templateIconNames()
{
    return namesOfSetsBefore(std::end(kIconSets) - kSetsNotForTemplates);
}

QImage loadCollectionIcon(const QString& path)
{
    const QImage image = readBoundedPicture(path);
    return image.isNull() ? image : image.scaled(kCollectionIconSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

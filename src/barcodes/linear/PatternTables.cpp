#include "barcodes/linear/PatternTables.h"

#include "barcodes/linear/CodeSets.h"

#include <algorithm>

using namespace codeset;

namespace {

constexpr int kDigitCount = 10;

// ISO/IEC 15420, number set A. The right-hand set is its negative, and the even-parity set that one's mirror image.
constexpr const char* kEanOddBits[kDigitCount] = {"0001101", "0011001", "0010011", "0111101", "0100011",
                                                  "0110001", "0101111", "0111011", "0110111", "0001011"};
constexpr int kEanOutsideModules = 13;

constexpr const char* kPostnetBits[kDigitCount] = {"11000", "00011", "00101", "00110", "01001",
                                                   "01010", "01100", "10001", "10010", "10100"};

// ISO/IEC 15417: the widths of the bars and spaces of each value.
constexpr const char* kCode128Widths[kCode128Stop + 1] = {
    "212222", "222122", "222221", "121223", "121322", "131222", "122213",  "122312", "132212", "221213", // 0
    "221312", "231212", "112232", "122132", "122231", "113222", "123122",  "123221", "223211", "221132", // 10
    "221231", "213212", "223112", "312131", "311222", "321122", "321221",  "312212", "322112", "322211", // 20
    "212123", "212321", "232121", "111323", "131123", "131321", "112313",  "132113", "132311", "211313", // 30
    "231113", "231311", "112133", "112331", "132131", "113123", "113321",  "133121", "313121", "211331", // 40
    "231131", "213113", "213311", "213131", "311123", "311321", "331121",  "312113", "312311", "332111", // 50
    "314111", "221411", "431111", "111224", "111422", "121124", "121421",  "141122", "141221", "112214", // 60
    "112412", "122114", "122411", "142112", "142211", "241211", "221114",  "413111", "241112", "134111", // 70
    "111242", "121142", "121241", "114212", "124112", "124211", "411212",  "421112", "421211", "212141", // 80
    "214121", "412121", "111143", "111341", "131141", "114113", "114311",  "411113", "411311", "113141", // 90
    "114131", "311141", "411131", "211412", "211214", "211232", "2331112",                               // 100
};

// Further bytes that stand for runs of Code 128 values, as in the common barcode fonts.
struct Code128Alias {
    int firstKey;
    int firstValue;
    int count;
};
constexpr Code128Alias kCode128Aliases[] = {{' ', 0, 1}, {207, 102, 5}, {212, 0, 1}, {240, 95, 12}, {252, 0, 1}};

// AIM USS-93: the widths of the bars and spaces of each value.
constexpr const char* kCode93Widths[kCode93ValueCount] = {
    "131112", "111213", "111312", "111411", "121113", "121212", "121311", "111114", "131211", "141111", // 0
    "211113", "211212", "211311", "221112", "221211", "231111", "112113", "112212", "112311", "122112", // 10
    "132111", "111123", "111222", "111321", "121122", "131121", "212112", "212211", "211122", "211221", // 20
    "221121", "222111", "112122", "112221", "122121", "123111", "121131", "311112", "311211", "321111", // 30
    "112131", "113121", "211131", "121221", "312111", "311121", "122211",                               // 40
};
constexpr char kCode93ShiftLabels[] = "$%/+";

struct ElementRow {
    char key;
    const char* elements;
};

constexpr ElementRow kCodabarRows[] = {
    {'0', "NNNNNWW"}, {'1', "NNNNWWN"}, {'2', "NNNWNNW"}, {'3', "WWNNNNN"}, {'4', "NNWNNWN"},
    {'5', "WNNNNWN"}, {'6', "NWNNNNW"}, {'7', "NWNNWNN"}, {'8', "NWWNNNN"}, {'9', "WNNWNNN"},
    {'-', "NNNWWNN"}, {'$', "NNWWNNN"}, {':', "WNNNWNW"}, {'/', "WNWNNNW"}, {'.', "WNWNWNN"},
    {'+', "NNWNWNW"}, {'A', "NNWWNWN"}, {'B', "NWNWNNW"}, {'C', "NNNWNWW"}, {'D', "NNNWWWN"},
};

// ISO/IEC 16388.
constexpr ElementRow kCode39Rows[] = {
    {'0', "NNNWWNWNN"}, {'1', "WNNWNNNNW"}, {'2', "NNWWNNNNW"}, {'3', "WNWWNNNNN"}, {'4', "NNNWWNNNW"},
    {'5', "WNNWWNNNN"}, {'6', "NNWWWNNNN"}, {'7', "NNNWNNWNW"}, {'8', "WNNWNNWNN"}, {'9', "NNWWNNWNN"},
    {'A', "WNNNNWNNW"}, {'B', "NNWNNWNNW"}, {'C', "WNWNNWNNN"}, {'D', "NNNNWWNNW"}, {'E', "WNNNWWNNN"},
    {'F', "NNWNWWNNN"}, {'G', "NNNNNWWNW"}, {'H', "WNNNNWWNN"}, {'I', "NNWNNWWNN"}, {'J', "NNNNWWWNN"},
    {'K', "WNNNNNNWW"}, {'L', "NNWNNNNWW"}, {'M', "WNWNNNNWN"}, {'N', "NNNNWNNWW"}, {'O', "WNNNWNNWN"},
    {'P', "NNWNWNNWN"}, {'Q', "NNNNNNWWW"}, {'R', "WNNNNNWWN"}, {'S', "NNWNNNWWN"}, {'T', "NNNNWNWWN"},
    {'U', "WWNNNNNNW"}, {'V', "NWWNNNNNW"}, {'W', "WWWNNNNNN"}, {'X', "NWNNWNNNW"}, {'Y', "WWNNWNNNN"},
    {'Z', "NWWNWNNNN"}, {'-', "NWNNNNWNW"}, {'.', "WWNNNNWNN"}, {'$', "NWNWNWNNN"}, {'/', "NWNWNNNWN"},
    {'+', "NWNNNWNWN"}, {'%', "NNNWNWNWN"}, {'=', "NWWNNNWNN"}, {'*', "NWNNWNWNN"},
};

// Alternating bars and spaces, a bar first, each written as its number of modules.
QByteArray modulesFromWidths(const QByteArray& widths)
{
    QByteArray modules;
    for (int i = 0; i < widths.size(); ++i)
        modules.append(widths[i] - '0', char(i % 2 == 0));
    return modules;
}

sBarPattern guardPattern(const QByteArray& modules)
{
    return {modules, 0, true};
}

void fillEanUpc(BarPatternTable& table)
{
    table[kEanGuard] = guardPattern(modulesFromBits("101"));
    table[kEanCentreGuard] = guardPattern(modulesFromBits("01010"));
    table[kAddOnGap] = {modulesFromBits("0000000")};
    table[kAddOnGuard] = {modulesFromBits("1011")};
    table[kAddOnDelineator] = {modulesFromBits("01")};

    for (int digit = 0; digit < kDigitCount; ++digit) {
        const char label = char('0' + digit);
        const QByteArray odd = modulesFromBits(kEanOddBits[digit]);
        QByteArray right = odd;
        for (char& module : right)
            module ^= 1;
        QByteArray even = right;
        std::reverse(even.begin(), even.end());

        table[kEanOdd[digit]] = table[kAddOnOdd[digit]] = {odd, label};
        table[kEanEven[digit]] = table[kAddOnEven[digit]] = {even, label};
        table[kEanRight[digit]] = {right, label};
        table[kEanOutside[digit]] = {QByteArray(kEanOutsideModules, 0), label};
        table[kUpcFirst[digit]] = guardPattern(odd);
        table[kUpcCheck[digit]] = guardPattern(right);
    }
}

void fillMsi(BarPatternTable& table)
{
    table[kStart] = {modulesFromBits("110")};
    table[kStop] = {modulesFromBits("1001")};
    for (int digit = 0; digit < kDigitCount; ++digit) {
        const char key = char('0' + digit);
        QByteArray bits;
        for (const int weight : {8, 4, 2, 1})
            bits += (digit & weight) ? "110" : "100";
        table[key] = {modulesFromBits(bits), key};
    }
}

void fillPostnet(BarPatternTable& table)
{
    table[kStart] = table[kStop] = {modulesFromBits("1")};
    for (int digit = 0; digit < kDigitCount; ++digit)
        table[char('0' + digit)] = {modulesFromBits(kPostnetBits[digit])};
}

void fillCode128(BarPatternTable& table)
{
    for (int value = 0; value <= kCode128Stop; ++value) {
        // A function character among the data, as the one before a Latin-1 letter, prints nothing.
        const char key = code128Byte(value);
        const char label = value == 0                    ? ' '
                           : value < kCode128DataValues  ? key
                           : value == kCode128DataValues ? '\x7F'
                                                         : 0;
        table[key] = {modulesFromWidths(kCode128Widths[value]), label};
    }
    for (const Code128Alias& alias : kCode128Aliases) {
        for (int i = 0; i < alias.count; ++i) {
            const char key = char(alias.firstKey + i);
            table[key] = {modulesFromWidths(kCode128Widths[alias.firstValue + i]), key};
        }
    }
}

void fillCode93(BarPatternTable& table)
{
    for (int value = 0; value < kCode93ValueCount; ++value) {
        const char key = kCode93Values[value];
        const char label = value < kCode93DataValues ? key : kCode93ShiftLabels[value - kCode93DataValues];
        table[key] = {modulesFromWidths(kCode93Widths[value]), label};
    }
    table[kDataSpace] = table[' '];
    table[kStart] = {modulesFromWidths("111141")};
    table[kStop] = {modulesFromWidths("1111411")}; // with the termination bar
}

void fillCodabar(BarPatternTable& table)
{
    for (const ElementRow& row : kCodabarRows) {
        // A space is one module wider than a bar of its kind.
        QByteArray widths = QByteArray(row.elements).replace('N', '1').replace('W', '3');
        for (int space = 1; space < widths.size(); space += 2)
            ++widths.data()[space];
        table[row.key] = {modulesFromWidths(widths), row.key};
    }
}

void fillCode39(BarPatternTable& table)
{
    for (const ElementRow& row : kCode39Rows)
        table[row.key] = {modulesFromElements(row.elements), row.key};
    table[kDataSpace].label = table[kCode39StartStop].label = ' ';
}

BarcodeTables initBarcodeTables()
{
    BarcodeTables tables;
    fillEanUpc(tables.eanUpcPatterns);
    fillMsi(tables.msiPatterns);
    fillPostnet(tables.postnetPatterns);
    fillCode128(tables.code128Patterns);
    fillCode93(tables.code93Patterns);
    fillCodabar(tables.codabarPatterns);
    fillCode39(tables.code39Patterns);
    return tables;
}

} // namespace

const BarcodeTables& barcodeTables()
{
    static const BarcodeTables tables = initBarcodeTables();
    return tables;
}

QByteArray modulesFromBits(QByteArray bits)
{
    for (char& bit : bits)
        bit = char(bit == '1');
    return bits;
}

QByteArray modulesFromElements(QByteArray elements)
{
    return modulesFromWidths(elements.replace('N', '1').replace('W', '2'));
}

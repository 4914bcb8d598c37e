#include "barcodes/Symbologies.h"

#include <iterator>

namespace {

constexpr char kDigits[] = "0123456789";
constexpr char kCodabarSet[] = "0123456789-$:/.+";
constexpr char kCapitalsSet[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%";

// The smallest modules: a QR Code's 0.25 mm; the 0.264 mm of the smallest magnification of EAN and UPC (80 % of the
// nominal 0.33); Postnet's bars of 0.015 inch; and for the other linear codes, whose standards leave it to the
// application, the 0.19 mm that common scanners read.
constexpr double kQrModule = 0.25;
constexpr double kArticleModule = 0.264;
constexpr double kPostnetModule = 0.381;
constexpr double kLinearModule = 0.19;

// Quiet zones: four modules around a QR Code, ten beside most linear symbols and twelve beside MSI; EAN 13 has 11
// before and 7 after, EAN 8 7 on either side, UPC 9, and an add-on 5 after it.
//
// Lengths are those that scanners take at their usual settings: Codabar from four characters with its start and stop,
// Interleaved 2 of 5 from six digits, and Postnet as the five digits of a postcode, the nine of one with its four more,
// or the eleven of a delivery point.
constexpr char kCodabarTakes[] = "digits and - $ : / . +, at least 2 of them";
constexpr char kCode128Takes[] = "Western European letters, digits and signs";
constexpr char kCapitalsTakes[] = "digits, capital letters, space and - . $ / + %";
constexpr char kEan13Takes[] = "12 or 13 digits, or 13 and an add-on of 2 or 5";
constexpr char kUpcTakes[] = "11 or 12 digits, or 12 and an add-on of 2 or 5";
constexpr char kEan8Takes[] = "7 or 8 digits";
constexpr char kPairsTakes[] = "an even number of digits, at least 6";
constexpr char kDigitsTakes[] = "digits";
constexpr char kPostnetTakes[] = "5, 9 or 11 digits";

// By BarcodeType: QR Code, Codabar, Code 128, Code 39, Code 93, EAN 13, EAN 8, Interleaved 2 of 5, MSI, Postnet, UPC.
// clang-format off
constexpr SymbologyRule kRules[] = {
    // set                 characters    fewest even   lengths        checked  quiet zones  module          takes  name / sample
    {CharacterSet::Any,    nullptr,      1, false, {},                0,  4,  4,  4, kQrModule,      "", "QR Code", "CuratorixSuite"},
    {CharacterSet::Listed, kCodabarSet,  2, false, {},                0, 10, 10, 10, kLinearModule,  kCodabarTakes, "Codabar", "40156"},
    {CharacterSet::Latin1, nullptr,      1, false, {},                0, 10, 10, 10, kLinearModule,  kCode128Takes, "Code 128", "Sample"},
    {CharacterSet::Listed, kCapitalsSet, 1, false, {},                0, 10, 10, 10, kLinearModule,  kCapitalsTakes, "Code 39", "SAMPLE"},
    {CharacterSet::Listed, kCapitalsSet, 1, false, {},                0, 10, 10, 10, kLinearModule,  kCapitalsTakes, "Code 93", "SAMPLE"},
    {CharacterSet::Digits, kDigits,      1, false, {12, 13, 15, 18}, 12, 11,  7,  5, kArticleModule, kEan13Takes, "EAN 13", "400638133393"},
    {CharacterSet::Digits, kDigits,      1, false, {7, 8},            7,  7,  7,  7, kArticleModule, kEan8Takes, "EAN 8", "9638507"},
    {CharacterSet::Digits, kDigits,      6, true,  {},                0, 10, 10, 10, kLinearModule,  kPairsTakes, "Interleaved 2 of 5", "123456"},
    {CharacterSet::Digits, kDigits,      1, false, {},                0, 12, 12, 12, kLinearModule,  kDigitsTakes, "MSI", "1234567"},
    {CharacterSet::Digits, kDigits,      1, false, {5, 9, 11},        0, 10, 10, 10, kPostnetModule, kPostnetTakes, "Postnet", "55555"},
    {CharacterSet::Digits, kDigits,      1, false, {11, 12, 14, 17}, 11,  9,  9,  5, kArticleModule, kUpcTakes, "UPC", "03600029145"},
};
// clang-format on

} // namespace

const SymbologyRule* symbologyRule(BarcodeType type)
{
    const auto index = qint64(type);
    return index >= 0 && index < qint64(std::size(kRules)) ? &kRules[index] : nullptr;
}

#include "barcodes/linear/Encoders.h"

#include "barcodes/Symbologies.h"
#include "barcodes/linear/CodeSets.h"
#include "barcodes/linear/PatternTables.h"

#include <QVector>

#include <algorithm>
#include <string_view>

using namespace codeset;

namespace {

constexpr int kCode128Modulus = 103;
constexpr int kCode93FirstCheckWeights = 20;
constexpr int kCode93SecondCheckWeights = 15;

constexpr const char* kInterleavedElements[] = {"NNWWN", "WNNNW", "NWNNW", "WWNNN", "NNWNW",
                                                "WNWNN", "NWWNN", "NNNWW", "WNNWN", "NWNWN"};
constexpr int kInterleavedElementCount = 5;

constexpr char kEan8Placeholder[] = "0005000";
constexpr int kShortAddOn = 2;
constexpr int kLongAddOn = 5;

// 'A' names the odd-parity set and 'B' the even-parity set.
constexpr const char* kEan13Parities[] = {"AAAAAA", "AABABB", "AABBAB", "AABBBA", "ABAABB",
                                          "ABBAAB", "ABBBAA", "ABABAB", "ABABBA", "ABBABA"};
constexpr const char* kShortAddOnParities[] = {"AA", "AB", "BA", "BB"};
constexpr const char* kLongAddOnParities[] = {"BBAAA", "BABAA", "BAABA", "BAAAB", "ABBAA",
                                              "AABBA", "AAABB", "ABABA", "ABAAB", "AABAB"};

// A symbol that is too long is refused whole: cut short, it would scan as another value.
EncodeStatus deliver(const QByteArray& text, const QByteArray& built, QByteArray& symbol)
{
    if (text.isEmpty() || built.size() > kMaxSymbolLength)
        return EncodeStatus::Refused;
    symbol = built;
    return EncodeStatus::Ok;
}

template <typename Predicate>
QByteArray keepIf(const QByteArray& text, Predicate wanted)
{
    QByteArray kept;
    std::copy_if(text.begin(), text.end(), std::back_inserter(kept), wanted);
    return kept;
}

QByteArray keepOnly(const QByteArray& text, std::string_view allowed)
{
    return keepIf(text, [allowed](char byte) { return allowed.find(byte) != allowed.npos; });
}

QByteArray digitsOf(const QByteArray& text)
{
    return keepOnly(text, "0123456789");
}

// What a symbology carries as itself, which is all that its encoder keeps of a text.
QByteArray keepCarried(const QByteArray& text, BarcodeType type)
{
    return keepOnly(text, symbologyRule(type)->characters);
}

// Of an article number, before its check digit.
int checkedDigits(BarcodeType type)
{
    return symbologyRule(type)->checkedDigits;
}

// QByteArray::toUpper() would take the bytes of a UTF-8 sequence for Latin-1 letters.
QByteArray asciiUpper(QByteArray text)
{
    for (char& byte : text) {
        if (byte >= 'a' && byte <= 'z')
            byte = char(byte - 'a' + 'A');
    }
    return text;
}

int valueOf(char digit)
{
    return digit - '0';
}

// Adds up term(digit, place), where the last digit has place 1.
template <typename Term>
qint64 sumFromRight(const QByteArray& digits, Term term)
{
    qint64 sum = 0;
    for (int i = 0; i < digits.size(); ++i)
        sum += term(valueOf(digits[i]), digits.size() - i);
    return sum;
}

char mod10CheckDigit(qint64 sum)
{
    return char('0' + (10 - sum % 10) % 10);
}

char msiCheckDigit(const QByteArray& digits)
{
    return mod10CheckDigit(sumFromRight(digits, [](int digit, int place) {
        const int product = place % 2 ? 2 * digit : digit;
        return product / 10 + product % 10;
    }));
}

char postnetCheckDigit(const QByteArray& digits)
{
    return mod10CheckDigit(sumFromRight(digits, [](int digit, int) { return digit; }));
}

char eanCheckDigit(const QByteArray& digits)
{
    return eanCheckDigitOf(digits);
}

// The weights run from 1 to `maxWeight` and start again, from the last character to the first.
char code93Check(const QByteArray& characters, int maxWeight)
{
    int sum = 0;
    for (int i = 0; i < characters.size(); ++i) {
        const int value = int(std::string_view(kCode93Values).find(characters[characters.size() - 1 - i]));
        sum = (sum + value * (i % maxWeight + 1)) % kCode93ValueCount;
    }
    return kCode93Values[sum];
}

QByteArray inSet(QByteArray digits, const char* set)
{
    for (char& digit : digits)
        digit = set[valueOf(digit)];
    return digits;
}

QByteArray inParitySets(QByteArray digits, const char* parities, const char* oddSet, const char* evenSet)
{
    for (char& digit : digits)
        digit = (*parities++ == 'A' ? oddSet : evenSet)[valueOf(digit)];
    return digits;
}

QByteArray betweenGuards(const QByteArray& leftHalf, const QByteArray& rightHalf)
{
    return kEanGuard + leftHalf + kEanCentreGuard + rightHalf + kEanGuard;
}

struct ArticleNumber {
    QByteArray digits; // the check digit is the last
    QByteArray addOn;
};

// Only the number of digits tells whether a check digit and an add-on were typed.
ArticleNumber readArticleNumber(const QByteArray& text, int mainLength)
{
    const QByteArray typed = digitsOf(text);
    ArticleNumber number{QByteArray(mainLength, '0'), {}};
    for (const int addOnLength : {0, kShortAddOn, kLongAddOn}) {
        const int typedCheckDigits = typed.size() - mainLength - addOnLength;
        if (typedCheckDigits == 0 || typedCheckDigits == 1)
            number = {typed.left(mainLength), typed.right(addOnLength)};
    }
    number.digits += eanCheckDigit(number.digits);
    return number;
}

const char* addOnParities(const QByteArray& digits)
{
    if (digits.size() == kShortAddOn)
        return kShortAddOnParities[digits.toInt() % 4];
    const qint64 sum = sumFromRight(digits, [](int digit, int place) { return digit * (place % 2 ? 3 : 9); });
    return kLongAddOnParities[sum % 10];
}

QByteArray addOnText(const QByteArray& digits)
{
    QByteArray result;
    for (const char character : inParitySets(digits, addOnParities(digits), kAddOnOdd, kAddOnEven))
        result.append(result.isEmpty() ? kAddOnGuard : kAddOnDelineator).append(character);
    return result;
}

} // namespace

char eanCheckDigitOf(const QByteArray& digits)
{
    return mod10CheckDigit(sumFromRight(digits, [](int digit, int place) { return place % 2 ? 3 * digit : digit; }));
}

EncodeStatus encodeCodabar(const QByteArray& text, QByteArray& symbol)
{
    return deliver(text, kCodabarStart + keepCarried(text, BarcodeType::Codabar) + kCodabarStop, symbol);
}

EncodeStatus encodeCode39(const QByteArray& text, QByteArray& symbol)
{
    // Neither its stop character nor the byte that stands for a space is carried as itself.
    QByteArray data = keepCarried(asciiUpper(text), BarcodeType::Code39);
    data.replace(' ', kDataSpace);
    return deliver(text, kCode39StartStop + data + kCode39StartStop, symbol);
}

EncodeStatus encodeCode93(const QByteArray& text, QByteArray& symbol)
{
    QByteArray data = keepCarried(asciiUpper(text), BarcodeType::Code93);
    const char firstCheck = code93Check(data, kCode93FirstCheckWeights);
    const char secondCheck = code93Check(data + firstCheck, kCode93SecondCheckWeights);
    data.replace(' ', kDataSpace);
    return deliver(text, kStart + data + firstCheck + secondCheck + kStop, symbol);
}

EncodeStatus encodeCode128B(const QByteArray& text, QByteArray& symbol)
{
    QVector<int> values;
    for (const char byte : text) {
        if (!isCode128Character(uchar(byte)))
            continue;
        const int low = uchar(byte) & 0x7F;
        if (uchar(byte) & 0x80)
            values.append(kCode128ExtendNext);
        values.append(low - ' ');
    }
    QByteArray built(1, code128Byte(kCode128StartB));
    qint64 check = kCode128StartB;
    for (int i = 0; i < values.size(); ++i) {
        built += code128Byte(values[i]);
        check = (check + qint64(values[i]) * (i + 1)) % kCode128Modulus;
    }
    return deliver(values.isEmpty() ? QByteArray() : text, built + code128Byte(int(check)) + code128Byte(kCode128Stop),
                   symbol);
}

EncodeStatus encodeInterleaved2of5(const QByteArray& text, QByteArray& symbol)
{
    QByteArray digits = digitsOf(text);
    if (digits.size() % 2)
        digits.prepend('0');

    QByteArray elements = "NNNN";
    for (int pair = 0; pair < digits.size(); pair += 2) {
        const char* bars = kInterleavedElements[valueOf(digits.at(pair))];
        const char* spaces = kInterleavedElements[valueOf(digits.at(pair + 1))];
        for (int i = 0; i < kInterleavedElementCount; ++i)
            elements.append(bars[i]).append(spaces[i]);
    }
    return deliver(text, modulesFromElements(elements + "WNN"), symbol);
}

EncodeStatus encodeMsi(const QByteArray& text, QByteArray& symbol)
{
    const QByteArray digits = digitsOf(text);
    return deliver(text, kStart + digits + msiCheckDigit(digits) + kStop, symbol);
}

EncodeStatus encodePostnet(const QByteArray& text, QByteArray& symbol)
{
    const QByteArray digits = digitsOf(text);
    return deliver(text, kStart + digits + postnetCheckDigit(digits) + kStop, symbol);
}

EncodeStatus encodeEan13(const QByteArray& text, QByteArray& symbol)
{
    const auto [digits, addOn] = readArticleNumber(text, checkedDigits(BarcodeType::Ean13));
    const int half = digits.size() / 2;

    // The first digit has no bars: it is told by the parities of the left half.
    const int first = valueOf(digits[0]);
    const QByteArray left = inParitySets(digits.mid(1, half), kEan13Parities[first], kEanOdd, kEanEven);
    QByteArray built = kEanOutside[first] + betweenGuards(left, inSet(digits.right(half), kEanRight));
    if (!addOn.isEmpty())
        built += kAddOnGap + addOnText(addOn);
    return deliver(text, built, symbol);
}

EncodeStatus encodeEan8(const QByteArray& text, QByteArray& symbol)
{
    QByteArray digits = digitsOf(text).left(checkedDigits(BarcodeType::Ean8));
    if (digits.size() < checkedDigits(BarcodeType::Ean8))
        digits = kEan8Placeholder;
    digits += eanCheckDigit(digits);

    const int half = digits.size() / 2;
    return deliver(text, betweenGuards(inSet(digits.left(half), kEanOdd), inSet(digits.right(half), kEanRight)),
                   symbol);
}

EncodeStatus encodeUpcA(const QByteArray& text, QByteArray& symbol)
{
    const auto [digits, addOn] = readArticleNumber(text, checkedDigits(BarcodeType::Upc));
    const int half = digits.size() / 2;
    const int first = valueOf(digits.front());
    const int check = valueOf(digits.back());

    const QByteArray left = kUpcFirst[first] + inSet(digits.mid(1, half - 1), kEanOdd);
    const QByteArray right = inSet(digits.mid(half, half - 1), kEanRight) + kUpcCheck[check];
    QByteArray built = kEanOutside[first] + betweenGuards(left, right) + kEanOutside[check];
    if (!addOn.isEmpty())
        built += addOnText(addOn);
    return deliver(text, built, symbol);
}

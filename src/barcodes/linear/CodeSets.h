#pragma once

// The bytes that symbol texts are made of: the encoders write them and the pattern tables are keyed by them.
// Where a string is given, the byte at index v stands for the value or digit v.
namespace codeset {

// Start and stop of Code 93, MSI and Postnet.
constexpr char kStart = '(';
constexpr char kStop = ')';

// A space in the data of Code 39 and Code 93.
constexpr char kDataSpace = '=';

constexpr char kCodabarData[] = "0123456789-$:/.+";
constexpr char kCodabarStart = 'A';
constexpr char kCodabarStop = 'B';

constexpr char kCode39StartStop = '*';

// The last four are the shift characters, which occur only as check characters.
constexpr char kCode93Values[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%!#&@";
constexpr int kCode93DataValues = 43;
constexpr int kCode93ValueCount = 47;

constexpr int kCode128DataValues = 95; // code set B: the printable ASCII characters
constexpr int kCode128StartB = 104;
constexpr int kCode128Stop = 106;
constexpr int kCode128ExtendNext = 100; // function character 4 of code set B: the next character is 128 higher

constexpr char code128Byte(int value)
{
    constexpr int kSpaceByte = 194;
    constexpr int kFunctionOffset = 100;
    if (value == 0)
        return char(kSpaceByte);
    return char(value < kCode128DataValues ? value + ' ' : value + kFunctionOffset);
}

constexpr char kEanGuard = '(';
constexpr char kEanCentreGuard = '*';
constexpr char kEanOdd[] = "0123456789";
constexpr char kEanEven[] = "ABCDEFGHIJ";
constexpr char kEanRight[] = "KLMNOPQRST";
constexpr char kEanOutside[] = "UVWXYuvwxy"; // printed beside the symbol, without bars
constexpr char kUpcFirst[] = "abcdefghij";   // odd parity, as long as the guards
constexpr char kUpcCheck[] = "klmnopqrst";   // right-hand set, as long as the guards

constexpr char kAddOnGap = ' ';
constexpr char kAddOnGuard = '+';
constexpr char kAddOnDelineator = '!';
constexpr char kAddOnOdd[] = "\"#$%&,./:;";
constexpr char kAddOnEven[] = "z=?@[\\]_{}";

} // namespace codeset

#include "barcodes/BarcodeImage.h"

#include "barcodes/linear/Encoders.h"
#include "barcodes/linear/Renderers.h"
#include "barcodes/qr/QrEncoder.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr int kQrModulePixels = 10;
constexpr int kLinearModulePixels = kOwnModulePixels;
// The quiet zones of the symbologies' standards: four modules around a QR Code, ten beside most linear symbols, and
// twelve beside an MSI one.
constexpr int kQrQuietZone = 4;
constexpr int kLinearQuietZone = 10;
constexpr int kMsiQuietZone = 12;

struct Symbology {
    BarcodeEncoder encode;
    QImage (*render)(const QByteArray& symbol, const QColor& barColor, const BarGeometry& geometry);
};

// By BarcodeType. Interleaved 2 of 5 prints the digits of the text, not of its symbol.
constexpr Symbology kSymbologies[] = {
    {nullptr, nullptr}, // QR Code
    {encodeCodabar, renderCodabarBarcode},
    {encodeCode128B, renderCode128Barcode},
    {encodeCode39, renderCode39Barcode},
    {encodeCode93, renderCode93Barcode},
    {encodeEan13, renderEanUpcBarcode},
    {encodeEan8, renderEanUpcBarcode},
    {encodeInterleaved2of5, nullptr},
    {encodeMsi, renderMsiBarcode},
    {encodePostnet, renderPostnetBarcode},
    {encodeUpcA, renderEanUpcBarcode},
};

bool isKnown(BarcodeType type)
{
    return int(type) >= 0 && size_t(type) < std::size(kSymbologies);
}

constexpr double kQrSmallestModule = 0.25;
constexpr double kArticleSmallestModule = 0.264; // 80 % of the nominal 0.33 mm
constexpr double kPostnetSmallestModule = 0.381; // 0.015 inch
constexpr double kLinearSmallestModule = 0.19;

// The characters that a symbology of a few characters takes as data.
constexpr char kCode39Characters[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%";
constexpr char kCodabarCharacters[] = "0123456789-$:/.+";

// An article number as typed: digits, grouped by spaces or hyphens.
struct TypedNumber {
    QByteArray digits;
    bool plain = false; // nothing but digits and grouping
};

TypedNumber typedNumber(const QString& text)
{
    TypedNumber number{{}, true};
    for (const QChar character : text) {
        if (character >= '0' && character <= '9')
            number.digits += char(character.unicode());
        else if (character != ' ' && character != '-')
            number.plain = false;
    }
    return number;
}

// Of the main digits, `checked` of which go before the check digit, and of the lengths that take an add-on.
Carriage articleCarriage(const QString& text, int checked, std::initializer_list<int> lengths)
{
    const TypedNumber number = typedNumber(text);
    if (!number.plain || std::find(lengths.begin(), lengths.end(), number.digits.size()) == lengths.end())
        return {CarryFault::Characters, {}};
    // 12 or 13 digits of EAN 13 take 0, 2 or 5 of add-on; a typed check digit follows the main digits.
    const int addOn = number.digits.size() - checked >= 5 ? 5 : number.digits.size() - checked >= 2 ? 2 : 0;
    if (number.digits.size() - addOn == checked + 1) {
        const char right = eanCheckDigitOf(number.digits.left(checked));
        if (number.digits.at(checked) != right)
            return {CarryFault::CheckDigit, QChar::fromLatin1(right)};
    }
    return {};
}

bool onlyOf(const QString& text, const char* characters)
{
    return std::all_of(text.begin(), text.end(), [characters](QChar character) {
        return character.unicode() < 128 && character.unicode() > 0 && std::strchr(characters, character.toLatin1());
    });
}

// Code 128 carries Latin-1: its code set B holds the printable ASCII characters and DEL, and a function character
// before one of them adds 128 to it.
bool isCode128Character(QChar character)
{
    const ushort code = character.unicode();
    return code <= 0xFF && (code & 0x7F) >= ' ';
}

} // namespace

Carriage carriageOf(const QString& text, BarcodeType type)
{
    const auto takes = [](bool carried) { return carried ? Carriage{} : Carriage{CarryFault::Characters, {}}; };
    switch (type) {
    case BarcodeType::QrCode:
        return {};
    case BarcodeType::Codabar:
        return takes(onlyOf(text, kCodabarCharacters));
    case BarcodeType::Code128:
        return takes(std::all_of(text.begin(), text.end(), isCode128Character));
    case BarcodeType::Code39:
    case BarcodeType::Code93:
        return takes(onlyOf(text, kCode39Characters));
    case BarcodeType::Ean13:
        return articleCarriage(text, 12, {12, 13, 14, 15, 17, 18});
    case BarcodeType::Ean8:
        return articleCarriage(text, 7, {7, 8});
    case BarcodeType::Upc:
        return articleCarriage(text, 11, {11, 12, 13, 14, 16, 17});
    case BarcodeType::Interleaved2of5:
        return takes(onlyOf(text, "0123456789") && text.size() % 2 == 0);
    case BarcodeType::Msi:
    case BarcodeType::Postnet:
        return takes(onlyOf(text, "0123456789"));
    }
    return {};
}

double smallestModuleMillimetres(BarcodeType type)
{
    switch (type) {
    case BarcodeType::QrCode:
        return kQrSmallestModule;
    case BarcodeType::Ean13:
    case BarcodeType::Ean8:
    case BarcodeType::Upc:
        return kArticleSmallestModule;
    case BarcodeType::Postnet:
        return kPostnetSmallestModule;
    default:
        return kLinearSmallestModule;
    }
}

BarcodeSymbol::BarcodeSymbol(const QString& text, BarcodeType type) : m_text(text), m_type(type)
{
    if (!isKnown(type) || text.isEmpty())
        return;
    m_carriage = carriageOf(text, type);
    if (type == BarcodeType::QrCode) {
        CQrEncoder encoder;
        if (!encoder.encode(qr::Level::L, CQrEncoder::kSmallestVersion, true, CQrEncoder::kBestMask, text.toUtf8())) {
            m_carriage = {CarryFault::TooLong, {}};
            return;
        }
        m_qrSymbol = encoder.symbol();
        m_modules = m_qrSymbol.size();
        return;
    }
    // Code 128 takes Latin-1 in one byte each; the others take ASCII alone, which is the same in UTF-8.
    const QByteArray bytes =
        type == BarcodeType::Code128 && m_carriage.fault == CarryFault::None ? text.toLatin1() : text.toUtf8();
    if (kSymbologies[int(type)].encode(bytes, m_symbol) != EncodeStatus::Ok) {
        if (m_carriage.fault == CarryFault::None)
            m_carriage = {CarryFault::TooLong, {}};
        return;
    }
    m_modules = 1; // not null while it is measured
    m_modules = image(1, 1, Qt::black).width();
}

int BarcodeSymbol::quietZone() const
{
    switch (m_type) {
    case BarcodeType::QrCode:
        return kQrQuietZone;
    case BarcodeType::Msi:
        return kMsiQuietZone;
    default:
        return kLinearQuietZone;
    }
}

int BarcodeSymbol::naturalHeight(int modulePixels) const
{
    switch (m_type) {
    case BarcodeType::QrCode:
        return m_modules * modulePixels;
    case BarcodeType::Interleaved2of5:
        return kInterleavedPictureHeight * modulePixels / kOwnModulePixels;
    case BarcodeType::Postnet:
        return kPostnetPictureHeight * modulePixels / kOwnModulePixels;
    default:
        return kOwnPictureHeight * modulePixels / kOwnModulePixels;
    }
}

QImage BarcodeSymbol::image(int modulePixels, int height, const QColor& color) const
{
    if (isNull() || modulePixels < 1)
        return {};
    if (m_type == BarcodeType::QrCode)
        return qr::symbolImage(m_qrSymbol, color, modulePixels);
    const BarGeometry geometry{modulePixels, height};
    if (m_type == BarcodeType::Interleaved2of5)
        return renderInterleaved2of5Barcode(m_symbol, m_text, color, geometry);
    return kSymbologies[int(m_type)].render(m_symbol, color, geometry);
}

QImage barcodeImage(const QString& text, BarcodeType type, const QColor& color)
{
    return BarcodeSymbol(text, type)
        .image(type == BarcodeType::QrCode ? kQrModulePixels : kLinearModulePixels, 0, color);
}

QImage qrCodeImage(const QString& text, const QColor& color)
{
    return barcodeImage(text, BarcodeType::QrCode, color);
}

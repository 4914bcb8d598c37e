#include "barcodes/BarcodeImage.h"

#include "barcodes/linear/Encoders.h"
#include "barcodes/linear/Renderers.h"
#include "barcodes/qr/QrEncoder.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr int kQrModulePixels = 10;
constexpr int kLinearModulePixels = kOwnModulePixels;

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

bool takesCharacter(const SymbologyRule& rule, ushort code)
{
    switch (rule.set) {
    case CharacterSet::Any:
        return true;
    case CharacterSet::Latin1:
        return isCode128Character(code);
    case CharacterSet::Listed:
    case CharacterSet::Digits:
        return code > 0 && code < 128 && std::strchr(rule.characters, char(code));
    }
    return false;
}

// The columns from the first to the last of the bars in the lowest row of `picture`, which every bar reaches.
std::pair<int, int> barsOf(const QImage& picture)
{
    const int row = picture.height() - 1;
    int first = -1;
    int last = -1;
    for (int x = 0; x < picture.width(); ++x) {
        if (qGray(picture.pixel(x, row)) < 128) {
            first = first < 0 ? x : first;
            last = x;
        }
    }
    return first < 0 ? std::pair(0, picture.width() - 1) : std::pair(first, last);
}

} // namespace

Carriage carriageOf(const QString& text, BarcodeType type)
{
    const SymbologyRule* rule = symbologyRule(type);
    if (!rule || text.isEmpty())
        return {}; // an empty text has no code to carry it
    const Carriage refused{CarryFault::Characters, {}, rule->takes};
    QByteArray kept;
    for (const QChar character : text) {
        const ushort code = character.unicode();
        if (rule->set == CharacterSet::Digits && (code == ' ' || code == '-'))
            continue; // grouping
        if (!takesCharacter(*rule, code))
            return refused;
        kept += char(code);
    }
    const int count = rule->set == CharacterSet::Any ? text.size() : kept.size();
    const auto* lengthsEnd = std::find(std::begin(rule->lengths), std::end(rule->lengths), 0);
    if (count < rule->shortest || (rule->evenCount && count % 2) ||
        (lengthsEnd != std::begin(rule->lengths) &&
         std::find(std::begin(rule->lengths), lengthsEnd, count) == lengthsEnd))
        return refused;
    const int checked = rule->checkedDigits;
    if (checked > 0 && count > checked) {
        const char right = eanCheckDigitOf(kept.left(checked));
        if (kept.at(checked) != right)
            return {CarryFault::CheckDigit, QChar::fromLatin1(right)};
        return {CarryFault::None, {}, nullptr, count - checked - 1};
    }
    return {};
}

double smallestModuleMillimetres(BarcodeType type)
{
    const SymbologyRule* rule = symbologyRule(type);
    return rule ? rule->smallestModule : 0;
}

BarcodeSymbol::BarcodeSymbol(const QString& text, BarcodeType type) : m_text(text), m_type(type)
{
    const SymbologyRule* rule = symbologyRule(type);
    if (!rule || text.isEmpty())
        return;
    m_carriage = carriageOf(text, type);
    if (m_carriage.fault != CarryFault::None)
        return; // bars of another value would look like the code
    m_zoneBefore = rule->zoneBefore;
    m_zoneAfter = rule->zoneAfter;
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
    const QByteArray bytes = type == BarcodeType::Code128 ? text.toLatin1() : text.toUtf8();
    if (kSymbologies[int(type)].encode(bytes, m_symbol) != EncodeStatus::Ok) {
        m_carriage = {CarryFault::TooLong, {}};
        return;
    }
    // The picture of one pixel a module, two high, so that no printed character is in it.
    m_modules = 1; // not null while it is measured
    const QImage picture = linearPicture(1, 2, Qt::black, false);
    const auto [first, last] = barsOf(picture);
    const int after = m_carriage.addOnDigits > 0 ? rule->zoneAfterAddOn : rule->zoneAfter;
    m_croppedModules = qMax(0, first - rule->zoneBefore);
    m_modules = picture.width() - m_croppedModules;
    m_zoneBefore = qMax(0, rule->zoneBefore - (first - m_croppedModules));
    m_zoneAfter = qMax(0, after - (picture.width() - 1 - last));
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
    const QImage picture = linearPicture(modulePixels, height, color, false);
    const int cropped = m_croppedModules * modulePixels;
    return cropped ? picture.copy(cropped, 0, picture.width() - cropped, picture.height()) : picture;
}

QImage BarcodeSymbol::ownPicture(const QColor& color) const
{
    if (isNull())
        return {};
    if (m_type == BarcodeType::QrCode)
        return qr::symbolImage(m_qrSymbol, color, kQrModulePixels);
    return linearPicture(kLinearModulePixels, 0, color, true);
}

QImage BarcodeSymbol::linearPicture(int modulePixels, int height, const QColor& color, bool margin) const
{
    const BarGeometry geometry{modulePixels, height, margin};
    if (m_type == BarcodeType::Interleaved2of5)
        return renderInterleaved2of5Barcode(m_symbol, m_text, color, geometry);
    return kSymbologies[int(m_type)].render(m_symbol, color, geometry);
}

QImage barcodeImage(const QString& text, BarcodeType type, const QColor& color)
{
    return BarcodeSymbol(text, type).ownPicture(color);
}

QImage qrCodeImage(const QString& text, const QColor& color)
{
    return barcodeImage(text, BarcodeType::QrCode, color);
}

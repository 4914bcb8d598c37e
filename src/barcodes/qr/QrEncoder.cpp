#include "barcodes/qr/QrEncoder.h"

#include "barcodes/qr/Codewords.h"
#include "barcodes/qr/Segments.h"

#include <algorithm>
#include <array>
#include <optional>

namespace {

// That many digits fill version 40 at level L; nothing longer needs looking at.
constexpr int kMaxTextLength = 7089;

// The versions of a group have count indicators of the same widths, and so the same bit stream.
constexpr std::array<int, 3> kLastVersionOfGroup = {9, 26, qr::kMaxVersion};

struct Fit {
    int version;
    qr::BitStream data;
};

// The first version from `lowest` on that holds the text.
std::optional<Fit> pickVersion(qr::Level level, int lowest, const QByteArray& text)
{
    int version = lowest;
    for (int group = 0; group < int(kLastVersionOfGroup.size()); ++group) {
        if (version > kLastVersionOfGroup[group])
            continue;
        const qr::BitStream data = qr::packSegments(text, group);
        for (; version <= kLastVersionOfGroup[group]; ++version) {
            if (data.bytes().size() <= qr::blockLayout(version, level).dataCodewords)
                return Fit{version, data};
        }
    }
    return std::nullopt;
}

// The first of those with the lowest penalty.
int bestMask(qr::Symbol symbol)
{
    std::array<int, qr::kMaskCount> scores{};
    for (int pattern = 0; pattern < qr::kMaskCount; ++pattern) {
        symbol.applyMask(pattern);
        scores[pattern] = symbol.scoreMask();
    }
    return int(std::min_element(scores.begin(), scores.end()) - scores.begin());
}

} // namespace

bool CQrEncoder::encode(qr::Level level, int version, bool autoExtend, int maskPattern, const QByteArray& text)
{
    Q_ASSERT(maskPattern >= kBestMask && maskPattern < qr::kMaskCount);
    if (text.isEmpty() || text.size() > kMaxTextLength)
        return false;

    const std::optional<Fit> fit = pickVersion(level, std::max(version, 1), text);
    if (!fit || (version != kSmallestVersion && fit->version != version && !autoExtend))
        return false;

    m_version = fit->version;
    buildSymbol(level, maskPattern, qr::finalCodewords(fit->data, qr::blockLayout(m_version, level)));
    return true;
}

void CQrEncoder::buildSymbol(qr::Level level, int maskPattern, const QByteArray& codewords)
{
    m_symbol = qr::Symbol(m_version, level, codewords);
    m_maskPattern = maskPattern == kBestMask ? bestMask(m_symbol) : maskPattern;
    m_symbol.applyMask(m_maskPattern);
}

QImage CQrEncoder::toImage(const QColor& color, int modulePixels) const
{
    return qr::symbolImage(m_symbol, color, modulePixels);
}

QImage qr::symbolImage(const Symbol& symbol, const QColor& color, int modulePixels)
{
    QImage image(symbol.size(), symbol.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (symbol.isDark(x, y))
                image.setPixel(x, y, color.rgb());
        }
    }
    return image.scaled(image.size() * modulePixels, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

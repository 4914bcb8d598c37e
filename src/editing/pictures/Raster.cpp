#include "editing/pictures/Raster.h"

#include "support/Parallel.h"

#include <algorithm>
#include <array>

namespace {

constexpr QImage::Format kFormat = QImage::Format_ARGB32;
constexpr QRgb kOpaque = 0xFF000000;
constexpr int kChannelMax = 255;
constexpr int kMidGrey = 127;

// Hue is counted in 1/256 degree, saturation from 0 to 256.
constexpr int kUnit = 256;
constexpr int kFullCircle = 360 * kUnit;
constexpr int kSectorDegrees = 60;

using ChannelTable = std::array<uchar, kChannelMax + 1>;

// QImage answers a failed allocation with a null image.
bool adopt(QImage result, const sRasterBuffer& source, sRasterBuffer& target)
{
    if (result.isNull())
        return source.isEmpty();
    target.pixels = std::move(result);
    return true;
}

template <typename PixelFunction>
bool mapPixels(const sRasterBuffer& source, sRasterBuffer& target, PixelFunction map)
{
    QImage result(source.size(), kFormat);
    if (!result.isNull()) {
        // scanLine() is not for several threads.
        auto* const out = reinterpret_cast<QRgb*>(result.bits());
        const auto* const in = reinterpret_cast<const QRgb*>(source.pixels.constBits());
        const qsizetype width = source.width();
        parallelFor(0, source.height(), workerThreadCount(source.height()),
                    [&](int y, int) { std::transform(in + y * width, in + (y + 1) * width, out + y * width, map); });
    }
    return adopt(std::move(result), source, target);
}

template <typename ChannelFunction>
ChannelTable tableOf(ChannelFunction map)
{
    ChannelTable table{};
    for (int i = 0; i <= kChannelMax; ++i)
        table[i] = uchar(qBound(0, map(i), kChannelMax));
    return table;
}

bool mapChannels(const ChannelTable& red, const ChannelTable& green, const ChannelTable& blue,
                 const sRasterBuffer& source, sRasterBuffer& target)
{
    return mapPixels(source, target, [&](QRgb pixel) {
        return qRgba(red[qRed(pixel)], green[qGreen(pixel)], blue[qBlue(pixel)], qAlpha(pixel));
    });
}

struct Hsv {
    int hue;
    int saturation;
    int value;
};

Hsv toHsv(QRgb pixel)
{
    const int red = qRed(pixel);
    const int green = qGreen(pixel);
    const int blue = qBlue(pixel);
    const int largest = std::max({red, green, blue});
    const int spread = largest - std::min({red, green, blue});
    if (spread == 0)
        return {0, 0, largest};

    int sectors = 0;
    if (largest == red)
        sectors = (green - blue) * kUnit / spread;
    else if (largest == green)
        sectors = (blue - red) * kUnit / spread + 2 * kUnit;
    else
        sectors = (red - green) * kUnit / spread + 4 * kUnit;
    return {sectors * kSectorDegrees, spread * kUnit / largest, largest};
}

// The hue may lie outside the circle, and the value above 255.
QRgb toRgb(Hsv color, int alpha)
{
    const int sectors = (color.hue % kFullCircle + kFullCircle) % kFullCircle / kSectorDegrees;
    const int fraction = sectors % kUnit;
    const auto level = [&](int part) {
        return std::min((kUnit - color.saturation * part / kUnit) * color.value / kUnit, kChannelMax);
    };
    const int high = level(0);
    const int low = level(kUnit);
    const int falling = level(fraction);
    const int rising = level(kUnit - fraction);

    switch (sectors / kUnit) {
    case 0:
        return qRgba(high, rising, low, alpha);
    case 1:
        return qRgba(falling, high, low, alpha);
    case 2:
        return qRgba(low, high, rising, alpha);
    case 3:
        return qRgba(low, falling, high, alpha);
    case 4:
        return qRgba(rising, low, high, alpha);
    default:
        return qRgba(high, low, falling, alpha);
    }
}

} // namespace

bool sRasterBuffer::allocate(int width, int height)
{
    if (width <= 0 || height <= 0)
        return true;
    QImage fresh(width, height, kFormat);
    if (fresh.isNull())
        return false;
    fresh.fill(Qt::white);
    pixels = std::move(fresh);
    return true;
}

bool sRasterBuffer::fromImage(const QImage& image)
{
    if (image.isNull())
        return true;
    // The copy has no padding between its rows, whatever memory the image wraps.
    const sRasterBuffer converted{image.format() == kFormat ? image.copy() : image.convertToFormat(kFormat)};
    return !converted.isEmpty() && mapPixels(converted, *this, [](QRgb pixel) { return pixel | kOpaque; });
}

void sRasterBuffer::copyFrom(const sRasterBuffer& source)
{
    if (!source.isEmpty())
        pixels = source.pixels;
}

bool adjustRgb(int blueFactor, int greenFactor, int redFactor, const sRasterBuffer& source, sRasterBuffer& target)
{
    const auto scaled = [](int factor) { return tableOf([factor](int level) { return level * factor / 100; }); };
    return mapChannels(scaled(redFactor), scaled(greenFactor), scaled(blueFactor), source, target);
}

bool adjustHsv(int hue, int saturationFactor, int valueFactor, bool colorize, const sRasterBuffer& source,
               sRasterBuffer& target)
{
    const int saturationMultiplier = saturationFactor * kUnit / 100;
    const int valueMultiplier = valueFactor * kUnit / 100;
    return mapPixels(source, target, [=](QRgb pixel) {
        const Hsv old = toHsv(pixel);
        return toRgb({(colorize ? 0 : old.hue) + hue * kUnit,
                      std::min(old.saturation * saturationMultiplier / kUnit, kUnit),
                      old.value * valueMultiplier / kUnit},
                     qAlpha(pixel));
    });
}

bool adjustBrightnessContrast(int brightness, int contrastFactor, const sRasterBuffer& source, sRasterBuffer& target)
{
    const ChannelTable table = tableOf(
        [=](int level) { return (level + brightness - kMidGrey) * contrastFactor / kNeutralContrast + kMidGrey; });
    return mapChannels(table, table, table, source, target);
}

bool flipHorizontal(const sRasterBuffer& source, sRasterBuffer& target)
{
    return adopt(source.pixels.mirrored(true, false), source, target);
}

bool flipVertical(const sRasterBuffer& source, sRasterBuffer& target)
{
    return adopt(source.pixels.mirrored(false, true), source, target);
}

bool rotate90(const sRasterBuffer& source, sRasterBuffer& target, bool clockwise)
{
    // Qt does a quarter turn by moving pixels, tile by tile, without resampling.
    return adopt(source.pixels.transformed(QTransform().rotate(clockwise ? 90 : -90)), source, target);
}

void copyRect(int x, int y, sRasterBuffer& target, const sRasterBuffer& source)
{
    const int columns = std::min(target.width(), source.width() - x);
    const int rows = std::min(target.height(), source.height() - y);
    if (x < 0 || y < 0 || columns <= 0)
        return;
    for (int row = 0; row < rows; ++row) {
        std::copy_n(reinterpret_cast<const QRgb*>(source.pixels.constScanLine(y + row)) + x, columns,
                    reinterpret_cast<QRgb*>(target.pixels.scanLine(row)));
    }
}

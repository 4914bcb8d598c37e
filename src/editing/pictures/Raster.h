#pragma once

#include <QImage>

// The opaque pixels that the image editor works on. Copies share them until one is written to.
//
// Whatever returns a bool here returns false when memory ran out, and has then changed nothing.
struct sRasterBuffer {
    QImage pixels; // ARGB32, or null

    [[nodiscard]] int width() const { return pixels.width(); }
    [[nodiscard]] int height() const { return pixels.height(); }
    [[nodiscard]] QSize size() const { return pixels.size(); }
    [[nodiscard]] bool isEmpty() const { return pixels.isNull(); }

    // These three do nothing when given no pixels. A newly allocated buffer is white.
    [[nodiscard]] bool allocate(int width, int height);
    [[nodiscard]] bool fromImage(const QImage& image);
    void copyFrom(const sRasterBuffer& source);

    [[nodiscard]] QImage toImage() const { return pixels; }
};

// The operations size the target themselves, and it may be the source.

// The factors are percentages.
[[nodiscard]] bool adjustRgb(int blueFactor, int greenFactor, int redFactor, const sRasterBuffer& source,
                             sRasterBuffer& target);
// Turns the hue by `hue` degrees or, with `colorize`, sets it. The factors are percentages.
[[nodiscard]] bool adjustHsv(int hue, int saturationFactor, int valueFactor, bool colorize, const sRasterBuffer& source,
                             sRasterBuffer& target);

constexpr int kNeutralContrast = 200;
[[nodiscard]] bool adjustBrightnessContrast(int brightness, int contrastFactor, const sRasterBuffer& source,
                                            sRasterBuffer& target);

[[nodiscard]] bool flipHorizontal(const sRasterBuffer& source, sRasterBuffer& target);
[[nodiscard]] bool flipVertical(const sRasterBuffer& source, sRasterBuffer& target);
[[nodiscard]] bool rotate90(const sRasterBuffer& source, sRasterBuffer& target, bool clockwise);

// Fills a target that the caller has allocated from (x, y) of another buffer. What the source does not cover stays.
void copyRect(int x, int y, sRasterBuffer& target, const sRasterBuffer& source);

// Any bytes may come as a JPEG or a PNG. What is kept of one is a picture of its format within them, without what a
// camera or an editor wrote beside it, that shows the same picture; and keeping it again changes nothing.

#include "fuzz/Fuzzer.h"
#include "support/CameraJpeg.h"
#include "support/JpegMetadata.h"
#include "support/PictureMetadata.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>

namespace {

constexpr int kMostPixels = 1 << 22; // so that a run decodes quickly

struct Walker {
    const char* format;
    std::optional<QByteArray> (*strip)(const QByteArray&);
    bool (*isWhole)(const QByteArray&);
};

const Walker kWalkers[] = {
    {"jpeg", jpegWithoutMetadata,
     [](const QByteArray& kept) { return kept.startsWith("\xFF\xD8") && kept.endsWith("\xFF\xD9"); }},
    // The end chunk is kept as it comes, even with data that it should not have.
    {"png", pngWithoutMetadata,
     [](const QByteArray& kept) { return kept.startsWith("\x89PNG\r\n\x1a\n") && kept.contains("IEND"); }},
};

QImage decoded(const QByteArray& bytes, const char* format)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    const QSize size = reader.size();
    if (!size.isValid() || qint64(size.width()) * size.height() > kMostPixels)
        return {};
    return reader.read();
}

QImage pattern()
{
    QImage image(24, 16, QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgba(x * 10, y * 15, (x + y) * 6, 255 - x * 5));
    }
    return image;
}

} // namespace

QList<QByteArray> fuzzSeeds()
{
    const QImage opaque = pattern().convertToFormat(QImage::Format_RGB32); // as a JPEG holds it
    const CameraJpeg camera(opaque);
    const CameraPng edited(pattern());
    return {camera.file, camera.plain, CameraJpeg(opaque, 6, true).file, edited.file, edited.plain};
}

void fuzzOne(const QByteArray& input)
{
    for (const Walker& walker : kWalkers) {
        const std::optional<QByteArray> kept = walker.strip(input);
        if (!kept)
            continue;
        if (kept->size() > input.size() || !walker.isWhole(*kept))
            qFatal("What was kept is not a %s within the input", walker.format);
        // Metadata left behind would go the second time.
        if (walker.strip(*kept) != kept)
            qFatal("Keeping it again changed it");
        const QImage before = decoded(input, walker.format);
        if (!before.isNull() && decoded(*kept, walker.format).convertToFormat(before.format()) != before)
            qFatal("What was kept shows another picture");
    }
}

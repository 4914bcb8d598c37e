// Any bytes may come as a PNG. What is kept of one is a PNG within them without the editor's chunks, that shows the
// same picture, and keeping it again changes nothing.

#include "fuzz/Fuzzer.h"
#include "support/CameraJpeg.h"
#include "support/PictureMetadata.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>

namespace {

constexpr int kMostPixels = 1 << 22; // so that a run decodes quickly

QImage decoded(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "png");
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
    const CameraPng edited(pattern());
    return {edited.file, edited.plain};
}

void fuzzOne(const QByteArray& input)
{
    const std::optional<QByteArray> kept = pngWithoutMetadata(input);
    if (!kept)
        return;
    // The end chunk is kept as it comes, even with data that it should not have.
    if (kept->size() > input.size() || !kept->startsWith("\x89PNG\r\n\x1a\n") || !kept->contains("IEND"))
        qFatal("What was kept is not a PNG within the input");
    if (pngWithoutMetadata(*kept) != kept)
        qFatal("Keeping it again changed it");
    const QImage before = decoded(input);
    if (!before.isNull() && decoded(*kept).convertToFormat(before.format()) != before)
        qFatal("What was kept shows another picture");
}

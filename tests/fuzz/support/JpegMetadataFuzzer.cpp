// Any bytes may come as a JPEG. What is kept of one is a JPEG without the camera's segments, that shows the same
// picture, and keeping it again changes nothing.

#include "fuzz/Fuzzer.h"
#include "support/CameraJpeg.h"
#include "support/JpegMetadata.h"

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
    QImageReader reader(&buffer, "jpeg");
    const QSize size = reader.size();
    if (!size.isValid() || qint64(size.width()) * size.height() > kMostPixels)
        return {};
    return reader.read();
}

QImage pattern()
{
    QImage image(24, 16, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x * 10, y * 15, (x + y) * 6));
    }
    return image;
}

} // namespace

QList<QByteArray> fuzzSeeds()
{
    const CameraJpeg camera(pattern());
    return {camera.file, camera.plain, CameraJpeg(pattern(), 6, true).file};
}

void fuzzOne(const QByteArray& input)
{
    const std::optional<QByteArray> kept = jpegWithoutMetadata(input);
    if (!kept)
        return;
    if (kept->size() > input.size() || !kept->startsWith("\xFF\xD8") || !kept->endsWith("\xFF\xD9"))
        qFatal("What was kept is not a JPEG within the input");
    // A segment of the camera's left behind would go the second time.
    if (jpegWithoutMetadata(*kept) != kept)
        qFatal("Keeping it again changed it");
    const QImage before = decoded(input);
    if (!before.isNull() && decoded(*kept) != before)
        qFatal("What was kept shows another picture");
}

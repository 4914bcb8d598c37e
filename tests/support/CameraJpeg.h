#pragma once

#include <QByteArray>
#include <QImage>

// A small picture of smooth colours, which tells a copy of it from any other.
[[nodiscard]] QImage colourPattern();

// A JPEG as a camera and a photo editor leave it: after the JFIF header, an EXIF block with the orientation and a GPS
// position, an XMP packet, a comment, and a second picture appended behind the end, as phones append their previews.
struct CameraJpeg {
    explicit CameraJpeg(const QImage& picture, quint8 orientation = 1, bool progressive = false);

    QByteArray plain; // the same picture as the encoder wrote it, with nothing of the camera's
    QByteArray file;  // with all of the camera's; the position is 47° 22' 30.12" N, 8° 32' 10.50" E
};

// A PNG as a photo editor leaves it: after the header, a comment (tEXt), an XMP packet with the position (iTXt) and an
// EXIF block with it (eXIf), and a second picture appended behind the end.
struct CameraPng {
    explicit CameraPng(const QImage& picture);

    QByteArray plain; // the same picture as the encoder wrote it, with nothing of the editor's
    QByteArray file;  // with all of the editor's, each chunk with its check sum
};

// Whether the bytes carry anything of the camera's: EXIF, the position, XMP, the comment or the appended picture, as
// they stand or as texts that a reader finds in them.
[[nodiscard]] bool carriesCameraData(const QByteArray& bytes);

// A JPEG photo of about `bytes`, without anything of a camera's: noise, which the encoder cannot make smaller.
[[nodiscard]] QByteArray noisyJpeg(qint64 bytes);

#pragma once

#include <QByteArray>
#include <QImage>

#include <optional>

// The same PNG without what a camera or an editor wrote beside the picture: its texts (tEXt, zTXt and iTXt, where XMP
// with the place of taking is kept) and its EXIF block (eXIf). Every other chunk stays byte for byte, its check sum
// included; what follows the end of the picture goes. Nothing when the bytes are not a PNG whose chunks can be
// followed to its end.
[[nodiscard]] std::optional<QByteArray> pngWithoutMetadata(const QByteArray& png);

// A picture as it may leave the collection: a JPEG or PNG without its metadata, as above. Any other picture that can be
// decoded, and one whose bytes cannot be followed to their end (a JPEG cut short still shows), is made anew from its
// pixels, as a PNG when it was one and as a JPEG otherwise, so that nothing of it leaves unread. Nothing for bytes
// that are no picture.
[[nodiscard]] std::optional<QByteArray> pictureWithoutMetadata(const QByteArray& picture);

// The same pixels, with their colours and resolution, without the texts that a reader found beside them, such as a
// comment or an XMP packet with the place of taking, which the encoders would write back. It shares the pixels of
// `image`, and lives no longer.
[[nodiscard]] QImage imageWithoutTexts(const QImage& image);

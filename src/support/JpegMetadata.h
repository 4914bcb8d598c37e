#pragma once

#include <QByteArray>

#include <optional>

// The same JPEG without what a camera or an editor wrote beside the picture: EXIF (with the place of taking), XMP,
// IPTC, comments, embedded thumbnails and appended pictures. What decoding needs stays byte for byte: the JFIF header,
// the colour profile, Adobe's colour transform, the tables, the frame and the scans. Nothing when the bytes are not a
// JPEG whose segments can be followed to its end.
[[nodiscard]] std::optional<QByteArray> jpegWithoutMetadata(const QByteArray& jpeg);

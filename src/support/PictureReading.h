#pragma once

#include <QImage>
#include <QSize>

class QFile;
class QIODevice;

// The one way to read a picture that came from outside: a user's file, a download, a file in a collection's folder.
// The size in its header is looked at before anything is decoded, so that a small file that declares a huge picture
// cannot exhaust the memory.

// The most that decoding one picture may take. It leaves room for a 100-megapixel photo in a format that must be
// decoded whole, at four bytes a pixel.
constexpr qint64 kMostDecodedPictureBytes = qint64(400) << 20;

// The picture, turned upright and fitted inside `box` with its aspect ratio kept; it is never enlarged, and an empty
// box keeps its own size. A JPEG is decoded no larger than the box needs. Null when the picture cannot be read, when
// its header gives no size, or when decoding it would take more than `kMostDecodedPictureBytes`.
[[nodiscard]] QImage readBoundedPicture(const QString& path, QSize box = {});
// Opens a picture file to read without waiting on it: a FIFO, device, socket or folder in its place is refused, since
// it would block the program or never end. A link is followed, as a picture may be kept elsewhere on purpose.
[[nodiscard]] bool openPictureFile(const QString& path, QFile& file);
// The size that the picture's header gives, or an empty one, read as readBoundedPicture() reads.
[[nodiscard]] QSize pictureSizeOf(const QString& path);
// `format`, when known, spares trying every reader on the content.
[[nodiscard]] QImage readBoundedPicture(QIODevice* device, QSize box = {}, const char* format = nullptr);

#pragma once

#include <QImage>
#include <QSize>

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
// `format`, when known, spares trying every reader on the content.
[[nodiscard]] QImage readBoundedPicture(QIODevice* device, QSize box = {}, const char* format = nullptr);

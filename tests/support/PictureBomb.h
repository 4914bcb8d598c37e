#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>

// A PNG file that is small on the disk and declares a huge picture: a black square of one bit a pixel, which every
// reader turns into 32 bits a pixel as soon as it scales it. Written row by row, so making it takes little memory.
[[nodiscard]] QByteArray pictureBomb(QSize size);

// The same, written to a file.
void putPictureBomb(const QString& path, QSize size);

// The process's peak of resident memory since the object was made, in megabytes.
class PeakMemory
{
public:
    PeakMemory();
    [[nodiscard]] int megabytes() const;
};
